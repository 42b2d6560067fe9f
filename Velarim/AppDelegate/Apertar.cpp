// Pressing a hidden item for the person: once the expanded bar has laid it out again, the item is
// pressed through Accessibility, and the bar collapses again when the item's menu has closed. Each
// step first checks that no newer expand took over.

#include <algorithm>
#include <cmath>

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/JanelasDaBarra.h"

namespace velarim {

using namespace plataforma;

namespace {

// How often an open menu is looked for, and how long a menu that never shows is waited for.
constexpr double intervaloComMenu = 0.5;
constexpr double intervaloSemMenu = 0.25;
constexpr long checagensSemMenu = 8;
// About five minutes of an open menu; past that it no longer holds the collapse back.
constexpr long checagensComMenu = 599;

// The process's windows on the screen below the bar: what a press may open hangs there.
std::vector<long> foraDaBarra(int processo) {
    auto janelas = windowList().copyWindowInfo(true);
    if (!janelas) return {};
    return JanelasDaBarra::doProcessoForaDaBarra(*janelas, processo, systemStatusBar().thickness());
}

// Whatever the pressed item opened is up: its app's menu above the status items, or any window of
// it below the bar that was not there before the press (a popover, a panel, at whatever level).
bool algoDoAppAberto(int processo, const std::vector<long>& jaNaTela) {
    auto janelas = windowList().copyWindowInfo(true);
    if (!janelas) return false;
    if (JanelasDaBarra::algumaDoProcessoAcima(*janelas, processo, windowList().statusWindowLevel()))
        return true;
    for (long numero :
         JanelasDaBarra::doProcessoForaDaBarra(*janelas, processo, systemStatusBar().thickness()))
        if (std::find(jaNaTela.begin(), jaNaTela.end(), numero) == jaNaTela.end()) return true;
    return false;
}

// Whether one of the status-item windows on screen spans the item.
bool naTela(const ItemDaBarra& item) {
    for (const auto& trecho : AppDelegate::itensDaBarra())
        if (std::abs(trecho.lowerBound - item.quadro.minX()) < 1 &&
            std::abs(trecho.upperBound - item.quadro.maxX()) < 1)
            return true;
    return false;
}

}  // namespace

void AppDelegate::apertarQuandoAparecer(const std::string& chave, long tentativa, bool reesconder,
                                        std::optional<long> pedido) {
    const long p = pedido.value_or(pedidoDeMostrar);
    mainRunLoop().after(
        modo_->paraApertar().espera,
        weakly(shared_from_this(), [chave, tentativa, reesconder, p](AppDelegate& app) {
            if (p != app.pedidoDeMostrar) return;
            ItensDaBarra::descobrir(
                ItensDaBarra::Para::apertar,
                weakly(app.shared_from_this(), [chave, tentativa, reesconder, p](
                                                   AppDelegate& dono, const std::vector<ItemDaBarra>& itens) {
                    dono.apertarEntre(itens, chave, tentativa, reesconder, p);
                }));
        }));
}

void AppDelegate::apertarEntre(const std::vector<ItemDaBarra>& itens, const std::string& chave,
                               long tentativa, bool reesconder, long p) {
    if (p != pedidoDeMostrar) return;
    auto item = acharEntre(itens, chave);
    // An app switched off in the list keeps its items, with no window on screen, until the menu
    // bar's agent has applied the give-back: pressed only once it shows.
    if (item && modo_->paraApertar().soNaTela && !naTela(*item)) item.reset();
    if (item) {
        const int processo = item->app->processIdentifier();
        auto jaNaTela = foraDaBarra(processo);
        ItensDaBarra::apertar(*item, weakly(shared_from_this(), [chave, reesconder, p, processo, jaNaTela](
                                                                    AppDelegate& dono, bool aceito) {
            diario().log("segunda barra apertou %{public}s: %{public}s", chave, aceito ? "ok" : "recusado");
            dono.recolherQuandoOMenuFechar(processo, 0, reesconder, false, p, jaNaTela);
        }));
        return;
    }
    if (tentativa < modo_->paraApertar().olhadas) {
        apertarQuandoAparecer(chave, tentativa + 1, reesconder, p);
        return;
    }
    diario().log("segunda barra: %{public}s sumiu da barra", chave);
    recolher();
}

void AppDelegate::recolherQuandoOMenuFechar(int processo, long tentativa, bool sempre, bool menuVisto,
                                            long pedido, std::vector<long> jaNaTela) {
    if (pedido != pedidoDeMostrar) return;
    auto deNovo = [&](double espera, bool visto) {
        mainRunLoop().after(espera, weakly(shared_from_this(), [=](AppDelegate& app) {
                                app.recolherQuandoOMenuFechar(processo, tentativa + 1, sempre, visto, pedido,
                                                              jaNaTela);
                            }));
    };
    const bool aberto = algoDoAppAberto(processo, jaNaTela) || algumMenuAberto();
    if (aberto && tentativa <= checagensComMenu) return deNovo(intervaloComMenu, true);
    if (!aberto && tentativa < checagensSemMenu && !menuVisto) return deNovo(intervaloSemMenu, false);
    if (recolhido && !sempre) return;
    diario().log("recolhendo depois do clique: menu %{public}s", menuVisto ? "visto" : "não apareceu");
    recolher();
}

}  // namespace velarim
