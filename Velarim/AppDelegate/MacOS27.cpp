// The list mode of macOS 27: the wide divider hides nothing there, so a collapse switches the apps
// left of the arrow to not allowed in the system's list of apps allowed in the menu bar, and hides
// the system's own icons there through their settings. What was hidden is remembered in the
// defaults before it is written to the system, so that an end of the process at any moment leaves
// nothing hidden that a later expand or quit cannot give back.

#include <algorithm>
#include <map>

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/Diario.h"
#include "Velarim/IconesDoSistema.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/Permissoes.h"
#include "VelarimCore/AppsParaEsconder.h"
#include "VelarimCore/ListaDaBarra.h"
#include "VelarimCore/SistemaParaEsconder.h"

namespace velarim {

using namespace plataforma;

namespace {

constexpr auto chaveDosEscondidos = "escondidosNoMacOS27";
constexpr auto identificadorFixo = "com.velarim.Quandri";
// The system lays the bar out again a moment after a change; the rounds follow it that long.
constexpr double intervaloEntreRodadas = 0.8;
constexpr long ultimaRodada = 4;

std::vector<std::string> guardados() {
    return standardUserDefaults().stringArrayForKey(chaveDosEscondidos).value_or(std::vector<std::string>{});
}

void guardar(const std::vector<std::string>& ids) {
    PropertyList::Array lista(ids.begin(), ids.end());
    standardUserDefaults().setObject(chaveDosEscondidos, PropertyList(std::move(lista)));
}

bool tem(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string juntar(const std::vector<std::string>& partes, const char* entre) {
    std::string texto;
    for (const auto& parte : partes) texto += (texto.empty() ? "" : entre) + parte;
    return texto;
}

std::map<std::string, bool> todosCom(const std::vector<std::string>& ids, bool valor) {
    std::map<std::string, bool> pedidos;
    for (const auto& id : ids) pedidos[id] = valor;
    return pedidos;
}

// Whether hiding the app through the list would switch its row: it has one, not off already.
bool seriaEscondido(const PropertyList::Array& lista, const std::string& id) {
    auto i = ListaDaBarra::indice(id, CentralDeControle::executavel(id), lista);
    if (!i || !lista[static_cast<std::size_t>(*i)].dictionary()) return false;
    const auto* permitido = lista[static_cast<std::size_t>(*i)].find("isAllowed");
    return !(permitido && permitido->boolean() == false);
}

// "nuvem@120-142": the last part of the app's identifier and the item's span, as the log shows it.
std::string visto(const Barra::ItemDoApp& item) {
    std::string app = "?";
    if (item.app)
        app = item.app->substr(item.app->rfind('.') == std::string::npos ? 0 : item.app->rfind('.') + 1);
    return app + "@" + std::to_string(static_cast<long>(item.inicio)) + "-" +
           std::to_string(static_cast<long>(item.fim));
}

}  // namespace

void AppDelegate::recolherNoMacOS27(long rodada) {
    if (rodada == 0) ++rodadaDeRecolher;
    const long pedido = rodadaDeRecolher;
    if (timer) timer->invalidate();

    CentralDeControle::abrirMarcador();
    if (!CentralDeControle::lerArquivo()) {
        pedirAcessoNoMacOS27();
        return;
    }
    if (!privacy().accessibilityTrusted()) {
        Permissoes::pedir(Permissoes::Tipo::acessibilidade);
        return;
    }
    auto meuApp = mainBundle().bundleIdentifier();
    if (meuApp.empty()) meuApp = identificadorFixo;

    const auto itens = ItensDaBarra::todos();
    const int eu = processInfo().processIdentifier();
    std::optional<CGFloat> divisaX;
    for (const auto& item : itens) {
        if (item.app && item.app->processIdentifier() == eu) {
            divisaX = item.quadro.minX();
            break;
        }
    }
    const auto antes = guardados();
    auto agenda = [&](auto condicao) {
        mainRunLoop().after(intervaloEntreRodadas,
                            weakly(shared_from_this(), [rodada, pedido, condicao](AppDelegate& app) {
                                if (app.rodadaDeRecolher != pedido || !condicao(app)) return;
                                app.recolherNoMacOS27(rodada + 1);
                            }));
    };
    if (!divisaX && antes.empty() && IconesDoSistema::escondidos().empty()) {
        diario().log("recolher no macOS 27: não achei a divisa (rodada %{public}ld)", rodada);
        if (rodada >= ultimaRodada) {
            programarRecolher();
            return;
        }
        agenda([](AppDelegate& app) { return !app.recolhido; });
        return;
    }

    std::vector<Barra::ItemDoApp> planos;
    for (const auto& item : itens) {
        if (!(item.quadro.width() > 0)) continue;
        std::optional<std::string> app;
        if (item.app) app = item.app->bundleIdentifier();
        planos.push_back({app, item.quadro.minX(), item.quadro.maxX(), item.extra});
    }
    auto emOrdem = planos;
    std::stable_sort(emOrdem.begin(), emOrdem.end(),
                     [](const auto& a, const auto& b) { return a.inicio < b.inicio; });
    std::vector<std::string> vistos;
    for (const auto& item : emOrdem) vistos.push_back(visto(item));
    diario().log("recolher no macOS 27 vê: %{public}s | sem resposta: %{public}s", juntar(vistos, " "),
                 juntar(ItensDaBarra::semResposta(), ", "));

    const auto sistemaAgora = IconesDoSistema::esconder(Barra::sistemaParaEsconder(planos, divisaX));

    auto pedidos = antes;
    for (const auto& id : Barra::appsParaEsconder(planos, divisaX, meuApp))
        if (!tem(pedidos, id)) pedidos.push_back(id);
    diario().log("recolher no macOS 27: divisa x=%{public}s, esconder %{public}s", textoOuNil(divisaX),
                 juntar(pedidos, ", "));

    // Remembered before the list is written: the apps whose rows this write may switch off. One the
    // write then leaves allowed is given back as allowed, which changes nothing.
    auto lembrados = antes;
    if (auto lida = CentralDeControle::lerLista()) {
        for (const auto& id : pedidos)
            if (!tem(lembrados, id) && seriaEscondido(lida->lista, id)) lembrados.push_back(id);
    }
    if (lembrados != antes) guardar(lembrados);

    const auto mudados = CentralDeControle::permitir(todosCom(pedidos, false));
    std::vector<std::string> ficam;
    for (const auto& id : pedidos)
        if (tem(antes, id) || tem(mudados, id)) ficam.push_back(id);
    guardar(ficam);

    recolhido = true;
    abertoPeloMouse = false;
    atualizarSeta();

    // Nothing changed: the bar has nothing left to settle.
    if (mudados.empty() && sistemaAgora.empty()) return;
    if (rodada >= ultimaRodada) return;
    agenda([](AppDelegate& app) { return app.recolhido; });
}

void AppDelegate::devolverNoMacOS27() {
    // Pending rounds of a collapse give up.
    ++rodadaDeRecolher;
    IconesDoSistema::devolver();
    const auto ids = guardados();
    if (ids.empty()) return;
    if (!CentralDeControle::lerLista()) {
        diario().log("não deu para ler a lista ao devolver: seguem guardados %{public}s", juntar(ids, ", "));
        return;
    }
    CentralDeControle::permitir(todosCom(ids, true));
    // A write that did not reach the disk leaves those rows off: they stay remembered for the next
    // expand or quit.
    std::vector<std::string> ficam;
    auto conferida = CentralDeControle::lerLista();
    for (const auto& id : ids)
        if (!conferida || CentralDeControle::estado(conferida->lista, id) == "escondido") ficam.push_back(id);
    guardar(ficam);
}

void AppDelegate::pedirAcessoNoMacOS27() {
    sharedApplication().activateIgnoringOtherApps();
    const Alert explicacao{
        .messageText = texto("Falta uma autorização para esconder os apps"),
        .informativeText = texto(
            "No macOS 27, o Quandri esconde os apps pela lista \"Permitir na barra de menus\" do Mac. Para "
            "isso, o Mac pede que você autorize uma vez.\n\nNa próxima janela, o item certo já vem marcado: "
            "é só clicar em Permitir."),
        .buttons = {texto("Continuar"), texto("Agora não")},
    };
    if (explicacao.runModal() == alertFirstButtonReturn) CentralDeControle::pedirAcesso();
}

void AppDelegate::liberarCentral() { CentralDeControle::pedirAcesso(); }

}  // namespace velarim
