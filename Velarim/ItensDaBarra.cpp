#include "Velarim/ItensDaBarra.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Plataforma/ProcessWide.h"
#include "Velarim/Diario.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;

std::string ItemDaBarra::chave() const {
    const auto doApp = app->bundleIdentifier();
    const std::string dono = doApp ? *doApp : std::to_string(app->processIdentifier());
    return dono + "#" + titulo + "#" + std::to_string(ordem);
}

namespace ItensDaBarra {

namespace {

ProcessWide<std::vector<std::string>> calados;

// What is kept of one running app between discoveries: its extras bar's element, and the first
// child's identifier of each item read, by index and title (it names a system icon and does not
// change). Kept until the app quits or the element answers that it is gone.
struct Lembrado {
    AXUIElementRef barra;
    std::map<std::pair<long, std::string>, std::optional<std::string>> extras;
    // The system's uptime when the app last said it has no extras bar (most background agents):
    // it is asked again only a while later.
    std::optional<double> semBarraEm;
};

// How long an app without an extras bar is taken at its word.
constexpr double esperaSemBarra = 5;
ProcessWide<std::map<int, Lembrado>> lembrados;

// Read in one round trip per item; the order is what lerItem expects.
const std::vector<std::string> atributosDoItem = {"AXPosition",    "AXSize",       "AXTitle",
                                                  "AXDescription", "AXIdentifier", "AXChildren"};

// The path extension of a bundle's location: "appex" for ".../Widget.appex" and ".../Widget.appex/".
std::string_view extensao(std::string_view caminho) {
    while (!caminho.empty() && caminho.back() == '/') caminho.remove_suffix(1);
    auto nome = caminho.substr(caminho.rfind('/') + 1);
    auto ponto = nome.rfind('.');
    if (ponto == std::string_view::npos || ponto == 0) return {};
    return nome.substr(ponto + 1);
}

bool leDaBarra(const RunningApplication& app) {
    if (app.processIdentifier() < 1) return false;
    // An app extension runs as its own process, but its items are its host app's.
    if (auto local = app.bundleURL(); local && extensao(*local) == "appex") return false;
    if (app.activationPolicy() != ActivationPolicy::prohibited) return true;
    const auto identificador = app.bundleIdentifier();
    return identificador &&
           std::find(agentesDaBarra.begin(), agentesDaBarra.end(), *identificador) != agentesDaBarra.end();
}

bool calou(AXError erro) {
    return erro == AXError::apiDisabled || erro == AXError::notImplemented || erro == AXError::cannotComplete;
}

// Each element read gets the short timeout: a Mac sets it on that element alone, and the ones read
// from it would otherwise wait the default 6 s on a hung app.
void comPressa(const AXUIElement& elemento) {
    accessibility().setMessagingTimeout(elemento, esperaPorLeitura);
}

std::optional<std::string> extraDe(const AXAttributeResult& filhos) {
    const auto* lista = filhos.as<std::vector<AXUIElementRef>>();
    if (!lista || lista->empty() || !lista->front()) return std::nullopt;
    comPressa(*lista->front());
    auto identificador = accessibility().copyAttributeValue(*lista->front(), "AXIdentifier");
    if (const auto* texto = identificador.as<std::string>()) return *texto;
    return std::nullopt;
}

std::optional<ItemDaBarra> lerItem(const AXUIElementRef& filho,
                                   const std::shared_ptr<RunningApplication>& app, long ordem,
                                   Lembrado& lembrado) {
    if (!filho) return std::nullopt;
    comPressa(*filho);
    auto lidos = accessibility().copyMultipleAttributeValues(*filho, atributosDoItem);
    if (lidos.error != AXError::success || lidos.values.size() != atributosDoItem.size()) return std::nullopt;
    const auto& v = lidos.values;
    const auto* posicao = v[0].as<Point>();
    const auto* tamanho = v[1].as<Size>();
    if (!posicao || !tamanho) return std::nullopt;
    // Another app's answer: a frame that is no number could be neither sorted nor compared.
    if (!std::isfinite(posicao->x) || !std::isfinite(posicao->y) || !std::isfinite(tamanho->width) ||
        !std::isfinite(tamanho->height))
        return std::nullopt;
    ItemDaBarra item;
    item.elemento = filho;
    item.app = app;
    // An empty title is a title: the description is only for items that have none.
    if (const auto* titulo = v[2].as<std::string>())
        item.titulo = *titulo;
    else if (const auto* descricao = v[3].as<std::string>())
        item.titulo = *descricao;
    item.quadro = Rect{*posicao, *tamanho};
    if (const auto* identificador = v[4].as<std::string>()) item.identificador = *identificador;
    const std::pair chave{ordem, item.titulo};
    if (auto visto = lembrado.extras.find(chave); visto != lembrado.extras.end()) {
        item.extra = visto->second;
    } else {
        item.extra = extraDe(v[5]);
        lembrado.extras.emplace(chave, item.extra);
    }
    item.ordem = ordem;
    return item;
}

void anotarCalado(const RunningApplication& app, AXError erro, std::vector<std::string>& semResposta) {
    if (calou(erro))
        semResposta.push_back(app.bundleIdentifier().value_or("?") + "(" +
                              std::to_string(static_cast<int>(erro)) + ")");
}

// The app's extras bar: the one kept from an earlier discovery, else read from the app's element.
AXUIElementRef barraDe(const RunningApplication& app, Lembrado& lembrado,
                       std::vector<std::string>& semResposta) {
    if (lembrado.barra) return lembrado.barra;
    const double agora = processInfo().systemUptime();
    if (lembrado.semBarraEm && agora - *lembrado.semBarraEm < esperaSemBarra) return nullptr;
    lembrado.semBarraEm.reset();
    auto elemento = accessibility().createApplication(app.processIdentifier());
    comPressa(*elemento);
    auto barra = accessibility().copyAttributeValue(*elemento, "AXExtrasMenuBar");
    if (!barra.ok()) {
        if (barra.error == AXError::noValue) lembrado.semBarraEm = agora;
        anotarCalado(app, barra.error, semResposta);
        return nullptr;
    }
    const auto* extras = barra.as<AXUIElementRef>();
    if (!extras || !*extras) return nullptr;
    comPressa(**extras);
    lembrado.barra = *extras;
    return lembrado.barra;
}

void lerApp(const std::shared_ptr<RunningApplication>& app, Lembrado& lembrado,
            std::vector<ItemDaBarra>& itens, std::vector<std::string>& semResposta) {
    const bool lembrada = lembrado.barra != nullptr;
    auto extras = barraDe(*app, lembrado, semResposta);
    if (!extras) return;
    auto filhos = accessibility().copyAttributeValue(*extras, "AXChildren");
    if (lembrada && !filhos.ok()) {
        if (filhos.error != AXError::invalidUIElement) {
            anotarCalado(*app, filhos.error, semResposta);
            return;
        }
        // The app made its bar again: read it afresh.
        lembrado = Lembrado{};
        return lerApp(app, lembrado, itens, semResposta);
    }
    const auto* lista = filhos.as<std::vector<AXUIElementRef>>();
    if (!lista) return;
    for (std::size_t i = 0; i < lista->size(); ++i)
        if (auto item = lerItem((*lista)[i], app, static_cast<long>(i), lembrado))
            itens.push_back(std::move(*item));
}

// The running apps whose items are read: every other app but extensions and background processes
// other than the bar's agents. This app's own elements would be answered by its own main thread:
// the app knows its items from their windows instead.
std::vector<std::shared_ptr<RunningApplication>> appsDaBarra() {
    std::vector<std::shared_ptr<RunningApplication>> apps;
    const int eu = processInfo().processIdentifier();
    for (auto& app : sharedWorkspace().runningApplications())
        if (app && app->processIdentifier() != eu && leDaBarra(*app)) apps.push_back(std::move(app));
    return apps;
}

// The reading itself, on the calling thread; what is kept of apps that quit is let go.
std::vector<ItemDaBarra> ler(const std::vector<std::shared_ptr<RunningApplication>>& apps,
                             std::map<int, Lembrado>& lembrancas, std::vector<std::string>& semResposta) {
    std::erase_if(lembrancas, [&](const auto& par) {
        return std::none_of(apps.begin(), apps.end(),
                            [&](const auto& app) { return app->processIdentifier() == par.first; });
    });
    std::vector<ItemDaBarra> itens;
    for (const auto& app : apps) lerApp(app, lembrancas[app->processIdentifier()], itens, semResposta);
    std::stable_sort(itens.begin(), itens.end(), [](const ItemDaBarra& a, const ItemDaBarra& b) {
        return a.quadro.minX() < b.quadro.minX();
    });
    return itens;
}

struct Pedido {
    Para para;
    std::function<void(const std::vector<ItemDaBarra>&)> aoTerminar;
};

// One discovery at a time: the requests it answers, and those that wait for the next one.
struct Fila {
    bool rodando = false;
    std::vector<Pedido> atuais;
    std::vector<Pedido> proximos;
};
ProcessWide<Fila> fila;

void comecar() {
    auto& f = *fila;
    f.rodando = true;
    f.atuais = std::move(f.proximos);
    f.proximos.clear();
    struct Resultado {
        std::vector<ItemDaBarra> itens;
        std::vector<std::string> semResposta;
    };
    auto resultado = std::make_shared<Resultado>();
    // Taken here, on the main thread; only the work touches what is kept between discoveries, and
    // one discovery runs at a time.
    backgroundQueue().async(
        [apps = appsDaBarra(), resultado, lembrancas = &*lembrados] {
            resultado->itens = ler(apps, *lembrancas, resultado->semResposta);
        },
        [resultado] {
            auto& agora = *fila;
            *calados = std::move(resultado->semResposta);
            auto atendidos = std::move(agora.atuais);
            agora.atuais.clear();
            agora.rodando = false;
            for (auto& pedido : atendidos)
                if (pedido.aoTerminar) pedido.aoTerminar(resultado->itens);
            if (!fila->rodando && !fila->proximos.empty()) comecar();
        });
}

}  // namespace

std::vector<std::string>& semResposta() { return *calados; }

std::vector<ItemDaBarra> todos() {
    if (!privacy().accessibilityTrusted()) return {};
    calados->clear();
    return ler(appsDaBarra(), *lembrados, *calados);
}

void descobrir(Para para, std::function<void(const std::vector<ItemDaBarra>&)> aoTerminar) {
    if (!privacy().accessibilityTrusted()) {
        mainRunLoop().async([aoTerminar = std::move(aoTerminar)] {
            if (aoTerminar) aoTerminar({});
        });
        return;
    }
    auto& f = *fila;
    // A newer request supersedes an older one of the same purpose, waiting or being answered.
    auto mesmo = [para](const Pedido& pedido) { return pedido.para == para; };
    std::erase_if(f.atuais, mesmo);
    std::erase_if(f.proximos, mesmo);
    f.proximos.push_back({para, std::move(aoTerminar)});
    if (!f.rodando) comecar();
}

std::vector<ItemDaBarra> escondidos(std::optional<CGFloat> barrinhaX) {
    return escondidos(todos(), barrinhaX);
}

std::vector<ItemDaBarra> escondidos(std::vector<ItemDaBarra> itens, std::optional<CGFloat> barrinhaX) {
    std::vector<ClosedRange<CGFloat>> trechos;
    trechos.reserve(itens.size());
    for (const auto& item : itens) trechos.push_back({item.quadro.minX(), item.quadro.maxX()});
    std::vector<ItemDaBarra> escondidos;
    for (long i : Barra::indicesEscondidos(trechos, barrinhaX))
        escondidos.push_back(std::move(itens[static_cast<std::size_t>(i)]));
    return escondidos;
}

namespace {

// The log's whole points; a frame from another app may be far larger than a long.
long inteiro(CGFloat valor) { return static_cast<long>(std::clamp(valor, -9e18, 9e18)); }

}  // namespace

void apertar(const ItemDaBarra& item, std::function<void(bool)> aoTerminar) {
    auto aceito = std::make_shared<bool>(false);
    backgroundQueue().async(
        [elemento = item.elemento, aceito] {
            if (!elemento) return;
            auto erro = accessibility().performAction(*elemento, "AXPress");
            *aceito = erro == AXError::success || erro == AXError::cannotComplete;
        },
        [aceito, aoTerminar = std::move(aoTerminar)] {
            if (aoTerminar) aoTerminar(*aceito);
        });
}

void anotarNoDiario() {
    descobrir(Para::diagnostico, [](const std::vector<ItemDaBarra>& itens) {
        diario().log("diagnóstico: %{public}ld ícones vistos pela Acessibilidade",
                     static_cast<long>(itens.size()));
        for (const auto& item : itens)
            diario().log(
                "ícone x=%{public}ld largura=%{public}ld app=%{public}s título=%{public}s id=%{public}s",
                inteiro(item.quadro.minX()), inteiro(item.quadro.width()),
                item.app->bundleIdentifier().value_or("?"), item.titulo, item.identificador);
    });
}

}  // namespace ItensDaBarra

}  // namespace velarim
