// Keeping the divider glued just left of the arrow, and following the arrow when the user moves it.
//
// The system places a status item by the position stored under its autosave name when the item is
// created. So the divider is glued by re-creating it under a fresh name whose position has just
// been written a little left of the arrow's, and checking where it landed.

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Tessela/PosicaoNaBarra.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"
#include "Velarim/IconesDaBarra.h"
#include "Velarim/ItensDaBarra.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;

namespace {

constexpr auto prefixoDaBarrinha = "Velarim.barrinha.";
constexpr auto chaveDoNumero = "barrinhaNumero";
constexpr double intervaloEntreRodadas = 0.35;
// At login the system may take seconds to lay new items out; past this much waiting in one run,
// the bar is taken to place nothing and the run ends.
constexpr double esperaMaximaPeloLugar = 10;

// The item's window, when it is on screen: visible and laid out (a window not yet placed sits at
// the origin).
const Window* janelaNaTela(const StatusItem* item) {
    if (!item) return nullptr;
    auto* botao = item->button();
    if (!botao) return nullptr;
    auto* janela = botao->window();
    if (!janela || !janela->isVisible()) return nullptr;
    if (janela->frame().origin == Point{0, 0}) return nullptr;
    return janela;
}

// The item's window is still at the origin: the system has not laid it out yet.
bool aindaSemLugar(const StatusItem* item) {
    if (!item || !item->button() || !item->button()->window()) return false;
    return item->button()->window()->frame().origin == Point{0, 0};
}

}  // namespace

void AppDelegate::depoisDeColar(Acao acao) {
    if (esperandoColar) {
        esperandoColar->push_back(std::move(acao));
        return;
    }
    if (barrinha && estaColada()) {
        acao();
        return;
    }
    esperandoColar = std::vector<Acao>{std::move(acao)};
    tentarColar(0);
}

void AppDelegate::tentarColar(long rodada, long esperas) {
    // An item not laid out yet says nothing about the gap: such a round waits for the bar instead
    // of counting as failed and trying a wider gap.
    bool semLugar = barrinha && (aindaSemLugar(botao.get()) || aindaSemLugar(barrinha.get()));
    if (semLugar && static_cast<double>(esperas) * intervaloEntreRodadas < esperaMaximaPeloLugar) {
        if (esperas == 0) diario().log("esperando a barra pôr a seta e a barrinha no lugar");
        mainRunLoop().after(intervaloEntreRodadas,
                            weakly(shared_from_this(), [rodada, esperas](AppDelegate& app) {
                                app.tentarColar(rodada, esperas + 1);
                            }));
        return;
    }

    auto p = posicaoGuardadaDaSeta();
    bool terminar = false;
    if (semLugar) {
        diario().log("desisti de esperar a barra pôr a seta e a barrinha no lugar");
        terminar = true;
    } else if (!p) {
        if (barrinha) {
            terminar = true;
        } else {
            criarBarrinha(std::nullopt);
        }
    } else if (barrinha && estaColada()) {
        terminar = true;
    } else if (rodada >= static_cast<long>(Barra::folgas.size())) {
        terminar = true;
    } else {
        criarBarrinha(*p + Barra::folgas[static_cast<std::size_t>(rodada)]);
    }

    if (!terminar) {
        mainRunLoop().after(intervaloEntreRodadas,
                            weakly(shared_from_this(), [rodada, esperas](AppDelegate& app) {
                                app.tentarColar(rodada + 1, esperas);
                            }));
        return;
    }

    if (!estaColada()) {
        std::optional<Rect> quadro;
        if (barrinha && barrinha->button() && barrinha->button()->window()) {
            quadro = barrinha->button()->window()->frame();
        }
        diario().log("não consegui colar a barrinha na divisa: divisa x=%{public}s barrinha %{public}s",
                     textoOuNil(posicao(botao.get())), textoDoQuadro(quadro));
    }
    auto acoes = esperandoColar.value_or(std::vector<Acao>{});
    esperandoColar.reset();
    for (auto& acao : acoes) acao();
}

void AppDelegate::criarBarrinha(std::optional<double> posicaoDaBarrinha) {
    auto& padroes = standardUserDefaults();
    auto anterior = padroes.integerForKey(chaveDoNumero);
    if (barrinha) {
        auto nomeAntigo = barrinha->autosaveName();
        systemStatusBar().removeStatusItem(*barrinha);
        padroes.removeObjectForKey(tessela::PosicaoNaBarra::chave(nomeAntigo));
        barrinha.reset();
    } else if (anterior > 0) {
        // The last generation of an earlier run went with its process, but the system keeps its
        // position; without this, one more stale key would stay in the defaults at every launch.
        padroes.removeObjectForKey(
            tessela::PosicaoNaBarra::chave(prefixoDaBarrinha + std::to_string(anterior)));
    }
    auto numero = anterior + 1;
    padroes.setInteger(chaveDoNumero, numero);
    auto nome = prefixoDaBarrinha + std::to_string(numero);
    // Written before the item exists, so the system places the new item there.
    if (posicaoDaBarrinha) padroes.setDouble(tessela::PosicaoNaBarra::chave(nome), *posicaoDaBarrinha);
    diario().log("colando a barrinha %{public}s em %{public}s (divisa %{public}s)", nome,
                 textoOuNil(posicaoDaBarrinha), textoOuNil(posicaoGuardadaDaSeta()));

    barrinha = systemStatusBar().statusItem(recolhido ? Barra::larguraRecolhida : Barra::larguraAberta);
    barrinha->setAutosaveName(nome);
    barrinha->button()->setImage(recolhido ? nullptr : imagemDaBarrinha());
    ligarAoClique(*barrinha);
    avisarOVigia(*barrinha);
}

bool AppDelegate::estaColada() const {
    auto* seta = janelaNaTela(botao.get());
    auto* divisoria = janelaNaTela(barrinha.get());
    if (!seta || !divisoria) return false;
    return Barra::colada(divisoria->frame().maxX(), seta->frame().minX());
}

std::optional<CGFloat> AppDelegate::posicao(const StatusItem* item) const {
    auto* janela = janelaNaTela(item);
    if (!janela) return std::nullopt;
    return janela->frame().minX();
}

std::optional<ClosedRange<CGFloat>> AppDelegate::trechoDaSeta() {
    // Always the arrow's own window: the app's own element, read through Accessibility from the
    // main thread, is answered by this very thread, which cannot answer while it waits.
    if (auto* janela = janelaNaTela(botao.get())) {
        const ClosedRange<CGFloat> trecho{janela->frame().minX(), janela->frame().maxX()};
        if (macOS27) setaMedida = Medida{trecho, processInfo().systemUptime()};
        return trecho;
    }
    // In list mode the last span seen serves while the window is off the screen.
    if (macOS27 && setaMedida) return setaMedida->trecho;
    return std::nullopt;
}

void AppDelegate::atualizarSeta() {
    auto descricao = recolhido ? texto("Mostrar ícones escondidos") : texto("Esconder ícones");
    const auto& pdf = recolhido ? IconesDaBarra::quandriRecolhida() : IconesDaBarra::quandriAberta();
    botao->button()->setImage(IconesDaBarra::imagem(pdf, 1, descricao));
}

void AppDelegate::talvezASetaMudou() {
    if (macOS27 || trocandoASeta) return;
    auto guardada = posicaoGuardadaDaSeta();
    if (guardada == setaVista) return;
    setaVista = guardada;
    diario().log("divisa arrastada para %{public}s; colando a barrinha", textoOuNil(guardada));
    if (recolhido) {
        recolher();
    } else {
        depoisDeColar([] {});
    }
}

void AppDelegate::porPertoDoRelogio() {
    diario().log("pondo a divisa perto do relógio");
    bool estavaRecolhido = recolhido;
    segunda.fechar();
    abrir();
    // Removing the arrow deletes its key and writing the new place sets it, each change announced
    // at once; neither is the person's drag, so the observer must not glue in between.
    trocandoASeta = true;
    setaVista = Barra::posicaoPertoDoRelogio;
    systemStatusBar().removeStatusItem(*botao);
    standardUserDefaults().setDouble(tessela::PosicaoNaBarra::chave(nomeDoBotao),
                                     Barra::posicaoPertoDoRelogio);
    criarBotao();
    trocandoASeta = false;
    atualizarSeta();
    mainRunLoop().after(intervaloEntreRodadas,
                        weakly(shared_from_this(), [estavaRecolhido](AppDelegate& app) {
                            if (estavaRecolhido) {
                                app.recolher();
                            } else if (!app.macOS27) {
                                app.depoisDeColar([] {});
                            }
                        }));
}

}  // namespace velarim
