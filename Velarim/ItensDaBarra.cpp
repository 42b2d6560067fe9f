#include "Velarim/ItensDaBarra.h"

#include <algorithm>
#include <cmath>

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
                                   const std::shared_ptr<RunningApplication>& app, long ordem) {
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
    item.extra = extraDe(v[5]);
    item.ordem = ordem;
    return item;
}

void lerApp(const std::shared_ptr<RunningApplication>& app, std::vector<ItemDaBarra>& itens) {
    auto& ax = accessibility();
    auto elemento = ax.createApplication(app->processIdentifier());
    comPressa(*elemento);
    auto barra = ax.copyAttributeValue(*elemento, "AXExtrasMenuBar");
    if (!barra.ok()) {
        if (calou(barra.error))
            calados->push_back(app->bundleIdentifier().value_or("?") + "(" +
                               std::to_string(static_cast<int>(barra.error)) + ")");
        return;
    }
    const auto* extras = barra.as<AXUIElementRef>();
    if (!extras || !*extras) return;
    comPressa(**extras);
    auto filhos = ax.copyAttributeValue(**extras, "AXChildren");
    const auto* lista = filhos.as<std::vector<AXUIElementRef>>();
    if (!lista) return;
    for (std::size_t i = 0; i < lista->size(); ++i)
        if (auto item = lerItem((*lista)[i], app, static_cast<long>(i))) itens.push_back(std::move(*item));
}

}  // namespace

std::vector<std::string>& semResposta() { return *calados; }

std::vector<ItemDaBarra> todos() {
    if (!privacy().accessibilityTrusted()) return {};
    calados->clear();
    std::vector<ItemDaBarra> itens;
    // This app's own elements would be answered by its own main thread, which a read from it
    // blocks until the timeout runs out: the app knows its items from their windows instead.
    const int eu = processInfo().processIdentifier();
    for (const auto& app : sharedWorkspace().runningApplications())
        if (app && app->processIdentifier() != eu && leDaBarra(*app)) lerApp(app, itens);
    std::stable_sort(itens.begin(), itens.end(), [](const ItemDaBarra& a, const ItemDaBarra& b) {
        return a.quadro.minX() < b.quadro.minX();
    });
    return itens;
}

std::vector<ItemDaBarra> escondidos(std::optional<CGFloat> barrinhaX) {
    auto itens = todos();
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
    auto itens = todos();
    diario().log("diagnóstico: %{public}ld ícones vistos pela Acessibilidade",
                 static_cast<long>(itens.size()));
    for (const auto& item : itens)
        diario().log("ícone x=%{public}ld largura=%{public}ld app=%{public}s título=%{public}s id=%{public}s",
                     inteiro(item.quadro.minX()), inteiro(item.quadro.width()),
                     item.app->bundleIdentifier().value_or("?"), item.titulo, item.identificador);
}

}  // namespace ItensDaBarra

}  // namespace velarim
