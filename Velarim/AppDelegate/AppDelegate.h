#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Application.h"
#include "Plataforma/Image.h"
#include "Plataforma/Menu.h"
#include "Plataforma/Notifications.h"
#include "Plataforma/RunLoop.h"
#include "Plataforma/Screens.h"
#include "Plataforma/Signals.h"
#include "Plataforma/StatusBar.h"
#include "Plataforma/Valores/Geometry.h"
#include "Tessela/Idioma.h"
#include "Velarim/AppDelegate/ModoDeRecolher.h"
#include "Velarim/AtalhoDeMostrar.h"
#include "Velarim/GravadorDeAtalho.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/SegundaBarra.h"
#include "Velarim/VigiaDoMouse.h"
#include "VelarimCore/Preferencias.h"

namespace velarim {

// The one object that owns the app's state and runs its flows. Its operations are spread over the
// files of this folder by concern: start-up and quit (Inicio.cpp), collapsing and expanding
// (Recolher.cpp), the arrow (Seta.cpp) and the arrow put in sight (SetaAVista.cpp), the status menu
// (Menu.cpp) and its actions (MenuAcoes.cpp), the shortcut (Atalho.cpp), the mouse (Mouse.cpp), the
// second bar (SegundaBarraFluxo.cpp), pressing an item (Apertar.cpp) and what the window list tells
// of the menu bar (ConsultasDaBarra.cpp). How the icons are hidden is the mode's, chosen at start-up
// (ModoDeRecolher.h): the divider's (ModoDaBarrinha) or the list's of macOS 27 (ModoDaLista).
class AppDelegate : public plataforma::ApplicationDelegate, public std::enable_shared_from_this<AppDelegate> {
public:
    AppDelegate();

    // Start-up and quit.
    void applicationDidFinishLaunching() override;
    // The launch after the single-instance check and the offer to move: from the crash check on.
    void seguirAbertura();
    void applicationWillTerminate() override;
    bool applicationShouldHandleReopen(bool hasVisibleWindows) override;
    void criarBotao();
    void sair();

    // Collapsing and expanding.
    void clicouNoBotao();
    void alternar();
    void recolher();
    void abrir();
    void programarRecolher();
    // A pending auto-collapse starts its delay over: the timer waited while a menu or an alert of
    // the app was up, and would otherwise run out at once.
    void restartarRecolherPendente();

    // The arrow and the app's other items.
    // The item's window, when it is on screen: visible and laid out (a window not yet placed sits at
    // the origin).
    static const plataforma::Window* janelaNaTela(const plataforma::StatusItem* item);
    // The left x of the item's window on screen.
    static std::optional<plataforma::CGFloat> posicao(const plataforma::StatusItem* item);
    std::optional<plataforma::ClosedRange<plataforma::CGFloat>> trechoDaSeta();
    // The arrow's window frame and its screen (the main one when the window tells none).
    struct OndeEstaASeta {
        plataforma::Rect quadro;
        plataforma::Screen tela;
    };
    std::optional<OndeEstaASeta> ondeEstaASeta() const;
    void atualizarSeta();
    void talvezASetaMudou();
    void porPertoDoRelogio();
    // The stored arrow position, when it is a number.
    static std::optional<double> posicaoGuardadaDaSeta();
    // Both items act on left and right mouse-up, through clicouNoBotao.
    void ligarAoClique(plataforma::StatusItem& item);
    // Both items tell the watcher when the pointer comes onto them and leaves them.
    void avisarOVigia(plataforma::StatusItem& item);
    // Once the arrow is laid out, puts it in sight next to the system's icons when it is not
    // (SetaAVista.cpp); tentativa counts the times it was created again for that.
    void porASetaAVista(long tentativa, long esperas);
    // The arrow is on a screen, wholly, and clear of its notch.
    bool setaAVista() const;
    // The stored position just left of the system's icons that end the bar, as Accessibility sees it.
    std::optional<double> posicaoAoLadoDoSistema() const;

    // The status menu and the actions behind its items.
    std::shared_ptr<plataforma::Menu> montarMenu();
    void menuDidClose(plataforma::Menu& menu);
    void escolheuTempo(plataforma::MenuItem& item);
    void alternarSegunda();
    void alternarPassar();
    void alternarRolar();
    void alternarIniciar();
    void trocarIdioma(tessela::Idioma idioma);
    void explicar();
    void liberarPermissao(plataforma::MenuItem& item);
    void liberarCentral();

    // The shortcut that shows and hides the icons (Atalho.cpp): a press does what a click on the
    // arrow does, or opens and closes the second bar when that is in use; the menu's row opens the
    // recorder.
    void apertouOAtalho();
    void gravarAtalho();
    // The menu row's title with the combination, "Off", or why the one kept does not work.
    std::shared_ptr<plataforma::MenuItem> itemDoAtalho();

    // The mouse over the menu bar.
    void mouseParouNosIcones();
    void mouseSaiuDaBarra();
    void mouseRolouNosIcones();
    void mouseClicouNaBarra();
    void mouseArrastouNaBarra();
    // The screen under the pointer, the first of the list on a shared border; absent before the
    // watcher exists or when no screen holds the pointer.
    std::optional<plataforma::Screen> telaDoMouse() const;

    // The second bar, below the menu bar: the hidden icons, as the mode shows them.
    void mostrarSegundaBarra();
    void clicouNaSegundaBarra(const std::string& chave);
    // Presses the item of the key once the bar has laid it out (Apertar.cpp), then collapses the
    // bar when its menu closes. pedido: the expand it belongs to, the current one when absent.
    void apertarQuandoAparecer(const std::string& chave, long tentativa, bool reesconder,
                               std::optional<long> pedido);
    // The same, once the bar's items were discovered.
    void apertarEntre(const std::vector<ItemDaBarra>& itens, const std::string& chave, long tentativa,
                      bool reesconder, long pedido);
    // sempre: collapse at the end even when the bar is collapsed already.
    // jaNaTela: the numbers of the app's windows below the bar before the press, which are not its.
    void recolherQuandoOMenuFechar(int processo, long tentativa, bool sempre, bool menuVisto, long pedido,
                                   std::vector<long> jaNaTela = {});

    // What the window list tells of the menu bar: the spans of the status-item windows, in
    // window-list order, and whether a pop-up menu of any app is open on screen.
    static std::vector<plataforma::ClosedRange<plataforma::CGFloat>> itensDaBarra();
    static bool algumMenuAberto();
    // An item of some app found again by its key, "app:" and a bundle identifier, or "sistema:" and
    // a system icon's name; never one that takes no room.
    static std::optional<ItemDaBarra> acharNaBarra(const std::string& chave);
    // The same among items a discovery found.
    static std::optional<ItemDaBarra> acharEntre(std::vector<ItemDaBarra> itens, const std::string& chave);

    // The state both modes share, in the order the app declares it.
    std::shared_ptr<plataforma::StatusItem> botao;
    Preferencias prefs;
    std::shared_ptr<plataforma::Timer> timer;
    bool recolhido = false;
    std::shared_ptr<VigiaDoMouse> vigia;
    bool abertoPeloMouse = false;
    SegundaBarra segunda;
    const std::shared_ptr<plataforma::SignalSource> pedidoDeFechar;
    long pedidoDeMostrar = 0;
    std::optional<double> setaVista;
    // Set while the app itself replaces the arrow, whose key changes are then no drag.
    bool trocandoASeta = false;
    // This copy is opening its copy in Applications and quits once it has opened.
    bool mudandoDeLugar = false;
    AtalhoDeMostrar atalho;
    GravadorDeAtalho gravador;

private:
    // The arrow's autosave name; the system keeps its place under it.
    static constexpr auto nomeDoBotao = "Velarim.botao";

    // The app's own defaults domain, absent when the bundle has no identifier.
    static std::optional<std::string> dominioDoApp();
    // The launch's mouse watcher, with the strip counted as part of the bar and the arrow's span.
    void vigiarOMouse();
    // The second bar's click and look, from the delegate.
    void ligarASegundaBarra();
    std::unique_ptr<ModoDeRecolher> modo_;
    plataforma::ObserverToken observadorDePadroes_;
};

}  // namespace velarim
