// The list mode's collapse, its follow-up rounds and the give-back, and what the rest of the app
// asks of the mode.

#include "Velarim/AppDelegate/ModoDaLista.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/Diario.h"
#include "Velarim/EscondidosNoMacOS27.h"
#include "Velarim/IconesDoSistema.h"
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
// How often the app's end looks at the bar while it waits for its give-backs to show.
constexpr double intervaloAoSair = 0.1;
// A given-back app's item shows once its agent has laid the bar out again.
constexpr double esperaPeloLugar = 0.4;
constexpr long olhadasPeloItem = 8;
// The bar lays the items out again after a drag.
constexpr double esperaDepoisDoArraste = 0.6;
// A later launch collapses once the bar has settled.
constexpr double esperaParaRecolherAoAbrir = 1.5;

// A write whose check fell due: the bar has had its moment to show it.
bool jaConferida(const AgentesConferidos::Escrita& escrita) {
    return now().timeIntervalSince(escrita.quando) > esperaDaConferencia;
}

bool tem(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether hiding the app through the list would switch its row: it has one, not off already.
bool seriaEscondido(const std::optional<CentralDeControle::Linha>& linha) {
    return linha && linha->estado() != CentralDeControle::EstadoDaLinha::escondido;
}

// "nuvem@120-142": the last part of the app's identifier and the item's span, as the log shows it.
std::string visto(const Barra::ItemDoApp& item) {
    std::string app = "?";
    if (item.app)
        app = item.app->substr(item.app->rfind('.') == std::string::npos ? 0 : item.app->rfind('.') + 1);
    return app + "@" + std::to_string(static_cast<long>(item.inicio)) + "-" +
           std::to_string(static_cast<long>(item.fim));
}

// The items that take room, as the core's plans read them.
std::vector<Barra::ItemDoApp> planosDe(const std::vector<ItemDaBarra>& itens) {
    std::vector<Barra::ItemDoApp> planos;
    for (const auto& item : itens) {
        if (!(item.quadro.width() > 0)) continue;
        std::optional<std::string> app;
        if (item.app) app = item.app->bundleIdentifier();
        planos.push_back({app, item.quadro.minX(), item.quadro.maxX(), item.extra});
    }
    return planos;
}

void anotarVistos(std::vector<Barra::ItemDoApp> planos) {
    std::stable_sort(planos.begin(), planos.end(),
                     [](const auto& a, const auto& b) { return a.inicio < b.inicio; });
    std::vector<std::string> vistos;
    for (const auto& item : planos) vistos.push_back(visto(item));
    diario().log("recolher no macOS 27 vê: %{public}s | sem resposta: %{public}s", juntar(vistos, " "),
                 juntar(ItensDaBarra::semResposta(), ", "));
}

}  // namespace

void ModoDaLista::aoAbrir(bool primeiroUso) {
    mainRunLoop().after(2, [] { CentralDeControle::anotarNoDiario(); });
    // A run that ended abruptly may have left apps or icons hidden while the bar starts expanded:
    // they are given back first, and a collapse hides them again.
    if (!EscondidosNoMacOS27::ids().empty() || !IconesDoSistema::escondidos().empty()) {
        diario().log("devolvendo o que ficou escondido da última vez");
        CentralDeControle::abrirMarcador();
        devolverTudo();
    }
    if (primeiroUso) return;
    CentralDeControle::abrirMarcador();
    if (CentralDeControle::lerArquivo())
        mainRunLoop().after(esperaParaRecolherAoAbrir, enquantoOAppViver(app_, [this] { app_.recolher(); }));
}

void ModoDaLista::recolherNaRodada(long rodada) {
    if (rodada == 0) ++rodadaDeRecolher_;
    const long pedido = rodadaDeRecolher_;
    if (app_.timer) app_.timer->invalidate();

    CentralDeControle::abrirMarcador();
    if (!CentralDeControle::lerArquivo()) {
        pedirAcesso();
        return;
    }
    if (!privacy().accessibilityTrusted()) {
        Permissoes::pedir(Permissoes::Tipo::acessibilidade);
        return;
    }
    ItensDaBarra::descobrir(
        ItensDaBarra::Para::recolherNaLista,
        enquantoOAppViver(app_, [this, rodada, pedido](const std::vector<ItemDaBarra>& itens) {
            // A newer collapse, or an expand, took over while the items were read.
            if (rodadaDeRecolher_ != pedido) return;
            recolherCom(itens, rodada, pedido);
        }));
}

void ModoDaLista::recolherCom(const std::vector<ItemDaBarra>& itens, long rodada, long pedido) {
    auto meuApp = mainBundle().bundleIdentifier();
    if (meuApp.empty()) meuApp = identificadorFixo;

    // The app's own first item is the arrow: its window tells where it is.
    std::optional<CGFloat> divisaX;
    if (auto seta = app_.trechoDaSeta()) divisaX = seta->lowerBound;
    const auto antes = EscondidosNoMacOS27::ids();
    if (!divisaX && antes.empty() && IconesDoSistema::escondidos().empty()) {
        diario().log("recolher no macOS 27: não achei a divisa (rodada %{public}ld)", rodada);
        if (rodada >= ultimaRodada) {
            app_.programarRecolher();
            return;
        }
        proximaRodada(rodada, pedido, false);
        return;
    }

    const auto planos = planosDe(itens);
    anotarVistos(planos);

    auto daCentral = AgentesConferidos::dosIcones(true);
    const auto sistemaAgora = IconesDoSistema::esconder(Barra::sistemaParaEsconder(planos, divisaX));
    if (!sistemaAgora.empty()) conferirDepois(std::move(daCentral));

    auto pedidos = antes;
    for (const auto& id : Barra::appsParaEsconder(planos, divisaX, meuApp))
        if (!tem(pedidos, id)) pedidos.push_back(id);
    diario().log("recolher no macOS 27: divisa x=%{public}s, esconder %{public}s", textoOuNil(divisaX),
                 juntar(pedidos, ", "));
    const auto mudados = esconderApps(pedidos, antes);

    app_.recolhido = true;
    app_.abertoPeloMouse = false;
    app_.atualizarSeta();

    // Nothing changed: the bar has nothing left to settle.
    if (mudados.empty() && sistemaAgora.empty()) return;
    if (rodada >= ultimaRodada) return;
    proximaRodada(rodada, pedido, true);
}

std::vector<std::string> ModoDaLista::esconderApps(const std::vector<std::string>& pedidos,
                                                   const std::vector<std::string>& antes) {
    std::optional<AgentesConferidos::Escrita> daBarra;
    auto mudanca = CentralDeControle::mudar([&](const PropertyList::Array& lista) {
        // Remembered before the list is written: the apps whose rows this write may switch off, each
        // with its row as the write finds it, repaired. One the write then leaves as it was is given
        // back as it was, which changes nothing.
        auto lembrados = antes;
        for (const auto& id : pedidos) {
            if (tem(lembrados, id)) continue;
            auto linha = CentralDeControle::linha(lista, id);
            if (!seriaEscondido(linha)) continue;
            EscondidosNoMacOS27::anotarLinha(id, *linha);
            lembrados.push_back(id);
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
        daBarra = AgentesConferidos::daLista(pedidos, true);
        return trocas;
    });
    if (!mudanca.lida) diario().log("lista: não deu para ler a lista");
    if (!mudanca.mudados.empty() && daBarra) conferirDepois(std::move(*daBarra));
    std::vector<std::string> ficam;
    for (const auto& id : pedidos)
        if (tem(antes, id) || tem(mudanca.mudados, id)) ficam.push_back(id);
    EscondidosNoMacOS27::guardar(ficam);
    return mudanca.mudados;
}

void ModoDaLista::proximaRodada(long rodada, long pedido, bool recolhido) {
    mainRunLoop().after(intervaloEntreRodadas, enquantoOAppViver(app_, [this, rodada, pedido, recolhido] {
                            if (rodadaDeRecolher_ != pedido || app_.recolhido != recolhido) return;
                            recolherNaRodada(rodada + 1);
                        }));
}

void ModoDaLista::devolver() {
    devolverTudo();
    conferirAntesDeSair();
}

void ModoDaLista::devolverTudo() {
    // Pending rounds of a collapse give up.
    ++rodadaDeRecolher_;
    auto daCentral = AgentesConferidos::dosIcones(false);
    if (!IconesDoSistema::escondidos().empty()) {
        IconesDoSistema::devolver();
        conferirDepois(std::move(daCentral));
    }
    const auto ids = EscondidosNoMacOS27::ids();
    if (ids.empty()) return;
    // Each row goes back as it was found, by the row itself: the app may have quit or moved since,
    // or its entry been repaired, and its own route no longer reach the row it was hidden through.
    std::vector<CentralDeControle::Troca> trocas;
    for (const auto& id : ids) trocas.push_back(EscondidosNoMacOS27::devolucao(id));
    std::optional<AgentesConferidos::Escrita> daBarra;
    auto mudanca = CentralDeControle::mudar([&](const PropertyList::Array&) {
        daBarra = AgentesConferidos::daLista(ids, false);
        return trocas;
    });
    if (!mudanca.lida) {
        diario().log("não deu para ler a lista ao devolver: seguem guardados %{public}s", juntar(ids, ", "));
        return;
    }
    if (!mudanca.mudados.empty()) conferirDepois(std::move(*daBarra));
    // A write that did not reach the disk leaves those rows off: they stay remembered for the next
    // expand or quit. Checked on the disk: a daemon whose write failed may serve the rows as asked
    // from memory.
    auto conferida = CentralDeControle::noDiscoDepoisDe(mudanca);
    std::vector<std::string> ficam;
    for (const auto& troca : trocas)
        if (!conferida || EscondidosNoMacOS27::aindaEscondido(conferida->lista, troca))
            ficam.push_back(troca.id);
    EscondidosNoMacOS27::guardar(ficam);
}

void ModoDaLista::aoReabrir(const std::function<bool()>& reabrir) {
    // The quit that ends this process gives back what it hid.
    reabrir();
}

ModoDeRecolher::NoMenu ModoDaLista::noMenu() {
    NoMenu noMenu{
        .escondidos = static_cast<long>(escondidosAbertos().size() + IconesDoSistema::escondidos().size()),
        .faltaALista = false,
        .divisaPertoDoRelogio = false};
    CentralDeControle::abrirMarcador();
    noMenu.faltaALista = !CentralDeControle::lerArquivo();
    return noMenu;
}

std::optional<ClosedRange<CGFloat>> ModoDaLista::trechoDaSeta(std::optional<ClosedRange<CGFloat>> naJanela) {
    if (naJanela) setaMedida_ = naJanela;
    return setaMedida_;
}

void ModoDaLista::depoisDeArrastar() {
    // A drag in the bar can bring hidden apps back; collapse again if still collapsed.
    if (!app_.recolhido) return;
    mainRunLoop().after(esperaDepoisDoArraste, enquantoOAppViver(app_, [this] {
                            if (app_.recolhido) app_.recolher();
                        }));
}

ModoDeRecolher::ParaApertar ModoDaLista::paraApertar() const {
    return {esperaPeloLugar, olhadasPeloItem, true};
}

// A write the agent missed is seen on the bar a moment later: the agent is ended once, so that it
// reads the write as it starts again. A newer collapse or expand meanwhile makes the check moot.
void ModoDaLista::conferirDepois(AgentesConferidos::Escrita escrita) {
    const long pedido = rodadaDeRecolher_;
    std::erase_if(devolucoes_, jaConferida);
    if (!escrita.tira) devolucoes_.push_back(escrita);
    mainRunLoop().after(esperaDaConferencia,
                        enquantoOAppViver(app_, [this, pedido, escrita = std::move(escrita)] {
                            if (rodadaDeRecolher_ == pedido) AgentesConferidos::conferir(escrita);
                        }));
}

void ModoDaLista::conferirAntesDeSair() {
    auto devidas = std::move(devolucoes_);
    devolucoes_.clear();
    std::erase_if(devidas, jaConferida);
    if (devidas.empty()) return;
    // Nothing else of the app's starts meanwhile: no collapse, round or press.
    if (app_.timer) app_.timer->invalidate();
    ++rodadaDeRecolher_;
    ++app_.pedidoDeMostrar;
    // It goes as soon as the bar shows every give-back, at the latest when their check falls due.
    double falta = 0;
    for (const auto& escrita : devidas)
        falta = std::max(falta, esperaDaConferencia - now().timeIntervalSince(escrita.quando));
    const int passos = static_cast<int>(std::ceil(falta / intervaloAoSair));
    for (int passo = 0;; ++passo) {
        std::erase_if(devidas, [](const auto& escrita) { return !AgentesConferidos::naoAplicada(escrita); });
        if (devidas.empty()) return;
        if (passo == passos) break;
        mainRunLoop().runFor(falta / passos);
    }
    // An agent ended by one check is not running, or started since, for the next: ended once.
    for (const auto& escrita : devidas) AgentesConferidos::conferir(escrita);
}

void ModoDaLista::pedirAcesso() {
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

}  // namespace velarim
