#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Screens.h"
#include "Velarim/AgentesConferidos.h"
#include "Velarim/AppDelegate/ModoDeRecolher.h"
#include "Velarim/ItensDaBarra.h"

namespace velarim {

// The list mode of macOS 27, where the long divider hides nothing: a collapse switches the apps left
// of the arrow to not allowed in the system's list of apps allowed in the menu bar, and hides the
// system's own icons there through their settings (ModoDaLista.cpp). What was hidden is remembered in
// the defaults before it is written to the system, so that an end of the process at any moment
// leaves nothing hidden that a later expand or quit cannot give back. Hidden apps are not drawn at
// all, so the second bar shows them by their icons (ModoDaListaSegundaBarra.cpp).
class ModoDaLista final : public ModoDeRecolher {
public:
    explicit ModoDaLista(AppDelegate& app) : app_(app) {}

    void aoAbrir(bool primeiroUso) override;
    void recolher() override { recolherNaRodada(0); }
    void abrir() override { devolverTudo(); }
    // The app quits: everything is given back, and the app waits for the bar to show it.
    void devolver() override;
    void aoReabrir(const std::function<bool()>& reabrir) override;
    NoMenu noMenu() override;
    std::optional<plataforma::ClosedRange<plataforma::CGFloat>> trechoDaSeta(
        std::optional<plataforma::ClosedRange<plataforma::CGFloat>> naJanela) override;
    void seguirASeta() override {}
    void padroesMudaram() override {}
    void depoisDeArrastar() override;
    void mostrarSegundaBarra() override;
    void clicouNaSegundaBarra(const std::string& chave) override;
    bool cliqueSoFechaASegundaBarra() const override { return false; }
    ParaApertar paraApertar() const override;

private:
    // One round of a collapse; a request is round 0, and the bar is followed for a few more while it
    // settles.
    void recolherNaRodada(long rodada);
    // The round once the bar's items were discovered.
    void recolherCom(const std::vector<ItemDaBarra>& itens, long rodada, long pedido);
    // The apps to hide through the list, those hidden before first; the ones it switched off are
    // kept on record.
    std::vector<std::string> esconderApps(const std::vector<std::string>& pedidos,
                                          const std::vector<std::string>& antes);
    // Round `rodada + 1` of the same request, a moment later, if the bar is then still collapsed or
    // expanded as `recolhido` says.
    void proximaRodada(long rodada, long pedido, bool recolhido);
    // Every app and icon on record given back, each write checked a moment later.
    void devolverTudo();
    void conferirDepois(AgentesConferidos::Escrita escrita);
    // The app is ending: the checks of its latest give-backs would fall due after it has gone, so it
    // waits for the bar to show them, at most the rest of their moment, and makes them then.
    void conferirAntesDeSair();
    // Explains why the open panel comes, then opens it if the person goes on.
    void pedirAcesso();
    // The apps on record as hidden through the list that are running, in recorded order.
    static std::vector<std::string> escondidosAbertos();
    // The strip of the apps and icons hidden through the list, on the screen under the pointer.
    void mostrarNaTela(const plataforma::Screen& tela, plataforma::CGFloat xReserva);

    AppDelegate& app_;
    // The number of the current collapse request: a new collapse, expand or quit moves it on, and
    // the pending rounds of the older one give up.
    long rodadaDeRecolher_ = 0;
    // The arrow's last span seen on the screen: it serves while the window is off it.
    std::optional<plataforma::ClosedRange<plataforma::CGFloat>> setaMedida_;
    // The give-backs checked lately or still to be: the app's end makes those still due.
    std::vector<AgentesConferidos::Escrita> devolucoes_;
};

}  // namespace velarim
