#pragma once

// The stage of every scenario: the real app on the simulated Mac's built-in desktop, and the words
// of the person at the machine.

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Simulador/Legenda.h"
#include "Velarim/Principal.h"

namespace cenarios {

using plataforma::simulada::SimulatedMac;

inline constexpr auto identificadorDoApp = "com.velarim.Quandri";
inline constexpr auto chaveDaSeta = "NSStatusItem Preferred Position Velarim.botao";
// Between the last app and the system's items, where a person keeps the arrow.
inline constexpr double xAntesDoSpotlight = 1250;

inline constexpr auto barraAberta =
    "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes │ ›› Spotlight Wi-Fi "
    "Bateria Central 09:00";
inline constexpr auto barraRecolhida = "‹‹ Spotlight Wi-Fi Bateria Central 09:00";

class Cenario : public ::testing::Test {
protected:
    Cenario() : Cenario(opcoes()) {}
    // A machine made otherwise than the default one (another bundle path, another desktop, ...).
    explicit Cenario(SimulatedMac::Options opcoesDoMac, plataforma::simulada::BuiltInDesktopOptions mesa = {})
        : mac(std::move(opcoesDoMac)), escopo(mac.platform()) {
        plataforma::simulada::installBuiltInDesktop(mac, mesa);
        mac.privacyGrants().setAccessibilityTrusted(true);
        mac.privacyGrants().setScreenCaptureAllowed(true);
    }

    static SimulatedMac::Options opcoes() { return {}; }

    // Opens the app and lets it finish launching.
    void abrirOApp() {
        mac.launch(velarim::principal);
        mac.runUntilIdle();
    }
    void esperar(double segundos) { mac.advance(segundos); }
    // The moment a person takes to look after a click: the bar lays its items out again meanwhile.
    void umMomento() { esperar(0.5); }
    // A first launch, then the person puts the arrow before the system's items, as the tip says.
    void primeiroUsoComASetaNoLugar() {
        abrirOApp();
        esperar(1);
        ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", xAntesDoSpotlight));
        esperar(1);
    }
    void fecharOApp() {
        mac.quitApp();
        mac.runUntilIdle();
    }
    // A later launch: the arrow before the system's items, and the bar collapsed.
    void recolhidoNumaNovaAbertura() {
        primeiroUsoComASetaNoLugar();
        fecharOApp();
        abrirOApp();
        esperar(2);
        ASSERT_EQ(barra(), barraRecolhida);
    }

    // The process of another app of the desktop, by its owner; 0 when it is not running.
    int processoDe(std::string_view dono) const {
        for (const auto& outro : mac.otherApps())
            if (outro.owner == dono) return outro.processIdentifier;
        return 0;
    }
    // That app's own menu is up: a window of its process on screen at the pop-up menu level.
    static bool menuDoAppAberto(int processo) {
        const auto janelas = plataforma::windowList().copyWindowInfo(true);
        if (!janelas) return false;
        for (const auto& j : *janelas) {
            const auto camada = j.find("kCGWindowLayer");
            const auto dono = j.find("kCGWindowOwnerPID");
            if (camada && dono && camada->integer() == 101 && dono->integer() == processo) return true;
        }
        return false;
    }

    // A right click on the arrow, whichever way it points; in the menu the person does what the
    // plan says. The click returns once the menu has closed; this returns how it closed.
    const plataforma::simulada::MenuRecord& usarOMenu(
        const std::function<void(plataforma::simulada::MenuSession&)>& plano) {
        const auto antes = mac.menusShown().size();
        plano(mac.person().inNextMenu());
        if (!mac.person().rightClick("Esconder ícones")) mac.person().rightClick("Mostrar ícones escondidos");
        mac.runUntilIdle();
        EXPECT_EQ(mac.menusShown().size(), antes + 1) << "no menu opened";
        static const plataforma::simulada::MenuRecord nenhum;
        return mac.menusShown().size() > antes ? mac.menusShown().back() : nenhum;
    }
    // Opens the menu and closes it again; the menu as it was shown.
    std::shared_ptr<plataforma::Menu> abrirOMenu() {
        return usarOMenu([](auto& sessao) { sessao.dismiss(); }).menu;
    }
    // Chooses an item of the status menu, through submenus; true when it was there to choose.
    template <typename... Titulos>
    bool escolherNoMenu(const Titulos&... titulos) {
        const auto& registro = usarOMenu([&](auto& sessao) { sessao.choose(titulos...); });
        return registro.missed.empty() && registro.closedBy.rfind("choose ", 0) == 0;
    }

    // What the menu bar shows, left to right.
    std::string barra() const { return mac.menuBarText(quandri_sim::legenda()); }
    // The arrow shows, whichever way it points: the app is up.
    bool temASeta() const {
        return barra().find("››") != std::string::npos || barra().find("‹‹") != std::string::npos;
    }
    // The arrow shows the collapsed bar's symbol. It turns the moment the bar collapses or expands;
    // the items move a moment later, once the bar lays them out again.
    bool setaRecolhida() const { return barra().find("‹‹") != std::string::npos; }
    // The person rests on the collapsed arrow: with the second bar on, it opens under it.
    void repousarNaSeta() {
        const auto seta =
            mac.findItem("Mostrar ícones escondidos").value_or(plataforma::simulada::StatusItemInfo{}).frame;
        mac.person().movePointer({seta.midX(), seta.midY()}, 0.2);
        mac.person().rest(0.5);
    }
    // The second bar's panels on the screen, at the status items' level: the strip takes the mouse,
    // the balloon over it lets the mouse through.
    plataforma::simulada::SimulatedWindow* faixa() { return painelDaSegundaBarra(false); }
    plataforma::simulada::SimulatedWindow* balao() { return painelDaSegundaBarra(true); }
    bool faixaNaTela() { return faixa() != nullptr; }
    plataforma::simulada::SimulatedWindow* painelDaSegundaBarra(bool balao) {
        if (!mac.appWindows()) return nullptr;
        for (auto* janela : mac.appWindows()->shownWindows())
            if (janela->level == plataforma::statusWindowLevel && janela->ignoresMouseEvents == balao)
                return janela;
        return nullptr;
    }
    // The kit's log lines, of every run, in order.
    std::vector<std::string> diarioDoKit() const { return mac.log().texts("com.velarim.Tessela", "tessela"); }
    // The app's log lines of its latest run, in order.
    std::vector<std::string> diario() const {
        std::vector<std::string> linhas;
        std::size_t inicio = mac.runs().empty() ? 0 : mac.runs().back().firstLogEntry;
        for (const auto& entrada : mac.log().between(inicio)) {
            if (entrada.subsystem == identificadorDoApp && entrada.category == "barra")
                linhas.push_back(entrada.text);
        }
        return linhas;
    }
    long quantasVezes(const std::string& linha) const {
        long n = 0;
        for (const auto& l : diario()) n += l == linha;
        return n;
    }
    long quantasComecam(const std::string& inicio) const {
        long n = 0;
        for (const auto& l : diario()) n += l.rfind(inicio, 0) == 0;
        return n;
    }

    SimulatedMac mac;
    plataforma::PlatformScope escopo;
};

}  // namespace cenarios
