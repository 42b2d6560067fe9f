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
#include "Velarim/AgentesConferidos.h"
#include "Velarim/AtalhoDeMostrar.h"
#include "Velarim/GravadorDeAtalho.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/SegundaBarra.h"
#include "Velarim/VigiaDoMouse.h"
#include "VelarimCore/Preferencias.h"

namespace velarim {

// The one object that owns the app's state and runs its flows. Its operations are spread over the
// files of this folder by concern: start-up and quit (Inicio.cpp), collapsing (Recolher.cpp),
// gluing the divider (Colar.cpp), the arrow put in sight (SetaAVista.cpp), the status menu (Menu.cpp) and its
// actions (MenuAcoes.cpp), the shortcut (Atalho.cpp), the mouse (Mouse.cpp), the second bar
// (SegundaBarraFluxo.cpp), the list mode (MacOS27.cpp) and what the window list tells of the menu bar
// (ConsultasDaBarra.cpp).
class AppDelegate : public plataforma::ApplicationDelegate, public std::enable_shared_from_this<AppDelegate> {
public:
    using Acao = std::function<void()>;

    struct Medida {
        plataforma::ClosedRange<plataforma::CGFloat> trecho;
        // The system's uptime when measured: its age must not follow the date and time setting.
        double quando;
    };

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
    // pedido: the number of the collapse request the attempt belongs to.
    void recolherAgora(long tentativa, long pedido);
    void abrir();
    void programarRecolher();
    // A pending auto-collapse starts its delay over: the timer waited while a menu or an alert of
    // the app was up, and would otherwise run out at once.
    void restartarRecolherPendente();
    void avisarLadoErrado();
    std::shared_ptr<plataforma::Image> imagemDaBarrinha() const;

    // Gluing the divider to the arrow, and following the arrow.
    void depoisDeColar(Acao acao);
    // esperas: the rounds of this run spent waiting for the bar to lay the items out.
    void tentarColar(long rodada, long esperas = 0);
    void criarBarrinha(std::optional<double> posicao);
    bool estaColada() const;
    std::optional<plataforma::CGFloat> posicao(const plataforma::StatusItem* item) const;
    std::optional<plataforma::ClosedRange<plataforma::CGFloat>> trechoDaSeta();
    void atualizarSeta();
    void talvezASetaMudou();
    void porPertoDoRelogio();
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

    // The second bar.
    void fotografarVisiveis();
    void fotografarEntre(std::vector<ItemDaBarra> itens);
    // Opens the second bar with pictures of the hidden icons, below the menu bar, once the divider
    // is glued.
    void mostrarSegundaBarra();
    // Opens it now, right-aligned under the arrow on the arrow's screen; without a window or a
    // screen for the arrow, expands in place instead.
    void mostrarSegundaBarraAgora();
    // The strip of the hidden ones among the items a discovery found.
    void mostrarSegundaBarraCom(const std::vector<ItemDaBarra>& itens);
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

    // The list mode of macOS 27.
    void recolherNoMacOS27(long rodada);
    // The collapse's round once the bar's items were discovered.
    void recolherNoMacOS27Com(const std::vector<ItemDaBarra>& itens, long rodada, long pedido);
    void devolverNoMacOS27();
    void conferirDepois(AgentesConferidos::Escrita escrita);
    // Explains why the open panel comes, then opens it if the person goes on.
    void pedirAcessoNoMacOS27();
    // The second bar of the apps hidden through the list, on the screen under the pointer.
    void mostrarSegundaBarraNoMacOS27(const plataforma::Screen& tela, plataforma::CGFloat xReserva);
    void mostrarSoUmNoMacOS27(const std::string& chave);

    // What the window list and the workspace tell of the menu bar: the spans of the status-item
    // windows, in window-list order; whether a pop-up menu of any app is open on screen; and the
    // apps hidden in list mode that are running, in stored order.
    static std::vector<plataforma::ClosedRange<plataforma::CGFloat>> itensDaBarra();
    static bool algumMenuAberto();
    std::vector<std::string> escondidosAbertos() const;
    // An item of some app found again by its key, "app:" and a bundle identifier, or "sistema:" and
    // a system icon's name; never one that takes no room.
    static std::optional<ItemDaBarra> acharNaBarra(const std::string& chave);
    // The same among items a discovery found.
    static std::optional<ItemDaBarra> acharEntre(std::vector<ItemDaBarra> itens, const std::string& chave);

    // The state, in the order the app declares it.
    std::shared_ptr<plataforma::StatusItem> botao;
    std::shared_ptr<plataforma::StatusItem> barrinha;
    Preferencias prefs;
    std::shared_ptr<plataforma::Timer> timer;
    bool recolhido = false;
    std::shared_ptr<VigiaDoMouse> vigia;
    bool abertoPeloMouse = false;
    SegundaBarra segunda;
    const bool macOS27;
    const std::shared_ptr<plataforma::SignalSource> pedidoDeFechar;
    long pedidoDeMostrar = 0;
    // Counter of collapse requests; a newer one ends the retries of the older ones.
    long pedidoDeRecolher = 0;
    std::optional<double> setaVista;
    std::optional<std::vector<Acao>> esperandoColar;
    std::optional<Medida> setaMedida;
    long rodadaDeRecolher = 0;
    // Set while the app itself replaces the arrow, whose key changes are then no drag.
    bool trocandoASeta = false;
    // This copy is opening its copy in Applications and quits once it has opened.
    bool mudandoDeLugar = false;
    AtalhoDeMostrar atalho;
    GravadorDeAtalho gravador;

private:
    // The arrow's autosave name; the system keeps its place under it.
    static constexpr auto nomeDoBotao = "Velarim.botao";

    // The stored arrow position, when it is a number.
    static std::optional<double> posicaoGuardadaDaSeta();
    // The app's own defaults domain, absent when the bundle has no identifier.
    static std::optional<std::string> dominioDoApp();
    // Both items act on left and right mouse-up, through clicouNoBotao.
    void ligarAoClique(plataforma::StatusItem& item);
    // Both items tell the watcher when the pointer comes onto them and leaves them.
    void avisarOVigia(plataforma::StatusItem& item);
    plataforma::ObserverToken observadorDePadroes_;
};

}  // namespace velarim
