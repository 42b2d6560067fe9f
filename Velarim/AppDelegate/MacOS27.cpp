// The list mode of macOS 27: the wide divider hides nothing there, so a collapse switches the apps
// left of the arrow to not allowed in the system's list of apps allowed in the menu bar, and hides
// the system's own icons there through their settings. What was hidden is remembered in the
// defaults before it is written to the system, so that an end of the process at any moment leaves
// nothing hidden that a later expand or quit cannot give back.

#include <algorithm>

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AgentesConferidos.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/Diario.h"
#include "Velarim/EscondidosNoMacOS27.h"
#include "Velarim/IconesDoSistema.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/Permissoes.h"
#include "VelarimCore/AppsParaEsconder.h"
#include "VelarimCore/ListaDaBarra.h"
#include "VelarimCore/SistemaParaEsconder.h"

namespace velarim {

using namespace plataforma;

namespace {

constexpr auto identificadorFixo = "com.velarim.Quandri";
// The system lays the bar out again a moment after a change; the rounds follow it that long.
constexpr double intervaloEntreRodadas = 0.8;
constexpr long ultimaRodada = 4;
// An agent that applies a write does so at once; this long after it, the bar shows whether it did.
constexpr double esperaDaConferencia = 0.8;

bool tem(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether hiding the app through the list would switch its row: it has one, not off already.
bool seriaEscondido(const std::optional<CentralDeControle::Linha>& linha) {
    return linha && !(linha->isAllowed && linha->isAllowed->boolean() == false);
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
    ItensDaBarra::descobrir(
        ItensDaBarra::Para::recolherNaLista,
        weakly(shared_from_this(), [rodada, pedido](AppDelegate& app, const std::vector<ItemDaBarra>& itens) {
            // A newer collapse, or an expand, took over while the items were read.
            if (app.rodadaDeRecolher != pedido) return;
            app.recolherNoMacOS27Com(itens, rodada, pedido);
        }));
}

void AppDelegate::recolherNoMacOS27Com(const std::vector<ItemDaBarra>& itens, long rodada, long pedido) {
    auto meuApp = mainBundle().bundleIdentifier();
    if (meuApp.empty()) meuApp = identificadorFixo;

    // The app's own first item is the arrow: its window tells where it is.
    std::optional<CGFloat> divisaX;
    if (auto seta = trechoDaSeta()) divisaX = seta->lowerBound;
    const auto antes = EscondidosNoMacOS27::ids();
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

    auto daCentral = AgentesConferidos::dosIcones(true);
    const auto sistemaAgora = IconesDoSistema::esconder(Barra::sistemaParaEsconder(planos, divisaX));
    if (!sistemaAgora.empty()) conferirDepois(std::move(daCentral));

    auto pedidos = antes;
    for (const auto& id : Barra::appsParaEsconder(planos, divisaX, meuApp))
        if (!tem(pedidos, id)) pedidos.push_back(id);
    diario().log("recolher no macOS 27: divisa x=%{public}s, esconder %{public}s", textoOuNil(divisaX),
                 juntar(pedidos, ", "));

    // Remembered before the list is written: the apps whose rows this write may switch off, each
    // with its row as the write will find it once repaired. One the write then leaves as it was is
    // given back as it was, which changes nothing.
    auto lembrados = antes;
    if (auto lida = CentralDeControle::lerLista()) {
        CentralDeControle::consertar(lida->lista);
        for (const auto& id : pedidos) {
            if (tem(lembrados, id)) continue;
            auto linha = CentralDeControle::linha(lida->lista, id);
            if (!seriaEscondido(linha)) continue;
            EscondidosNoMacOS27::anotarLinha(id, *linha);
            lembrados.push_back(id);
        }
    }
    if (lembrados != antes) EscondidosNoMacOS27::guardar(lembrados);

    // An app already on record is asked for again through the row noted for it, so that a route of
    // its that now reaches another row does not switch that one off unnoted.
    std::vector<CentralDeControle::Troca> trocas;
    for (const auto& id : pedidos) {
        auto troca =
            tem(antes, id) ? EscondidosNoMacOS27::devolucao(id) : CentralDeControle::Troca{id, {}, {}};
        troca.isAllowed = PropertyList(false);
        trocas.push_back(std::move(troca));
    }
    auto daBarra = AgentesConferidos::daLista(pedidos, true);
    const auto mudados = CentralDeControle::trocar(trocas);
    if (!mudados.empty()) conferirDepois(std::move(daBarra));
    std::vector<std::string> ficam;
    for (const auto& id : pedidos)
        if (tem(antes, id) || tem(mudados, id)) ficam.push_back(id);
    EscondidosNoMacOS27::guardar(ficam);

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
    auto daCentral = AgentesConferidos::dosIcones(false);
    if (!IconesDoSistema::escondidos().empty()) {
        IconesDoSistema::devolver();
        conferirDepois(std::move(daCentral));
    }
    const auto ids = EscondidosNoMacOS27::ids();
    if (ids.empty()) return;
    if (!CentralDeControle::lerLista()) {
        diario().log("não deu para ler a lista ao devolver: seguem guardados %{public}s", juntar(ids, ", "));
        return;
    }
    // Each row goes back as it was found, by the row itself: the app may have quit or moved since,
    // or its entry been repaired, and its own route no longer reach the row it was hidden through.
    std::vector<CentralDeControle::Troca> trocas;
    for (const auto& id : ids) trocas.push_back(EscondidosNoMacOS27::devolucao(id));
    auto daBarra = AgentesConferidos::daLista(ids, false);
    if (!CentralDeControle::trocar(trocas).empty()) conferirDepois(std::move(daBarra));
    // A write that did not reach the disk leaves those rows off: they stay remembered for the next
    // expand or quit.
    std::vector<std::string> ficam;
    // Checked on the disk: a daemon whose write failed may serve the rows as asked from memory.
    auto conferida = CentralDeControle::lerListaNoDisco();
    for (const auto& troca : trocas)
        if (!conferida || EscondidosNoMacOS27::aindaEscondido(conferida->lista, troca))
            ficam.push_back(troca.id);
    EscondidosNoMacOS27::guardar(ficam);
}

// A write the agent missed is seen on the bar a moment later: the agent is ended once, so that it
// reads the write as it starts again. A newer collapse or expand meanwhile makes the check moot.
void AppDelegate::conferirDepois(AgentesConferidos::Escrita escrita) {
    const long pedido = rodadaDeRecolher;
    mainRunLoop().after(esperaDaConferencia,
                        weakly(shared_from_this(), [pedido, escrita = std::move(escrita)](AppDelegate& app) {
                            if (app.rodadaDeRecolher == pedido) AgentesConferidos::conferir(escrita);
                        }));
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
