/*
 * Runs the simulated Mac live in an X11 window. Each turn of the loop advances the virtual clock
 * by the wall time that passed, draws the screen, waits for input or the next due task, and
 * handles at most one gesture. A gesture's pixel position becomes a global point, then goes to the
 * open menu, panel or alert, or to the simulated person. Menus, alerts and panels block their
 * caller: the hooks set in the constructor run the same loop nested, until the menu closes or a
 * click or key writes the answer through resposta_ or painel_. Closing the window sets fechada_,
 * which ends every nested loop in turn.
 */
#include "Simulador/ModoJanela.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <poll.h>
#include <utility>

#include "Plataforma/Events.h"
#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Simulada/Windows/OpenPanelWindow.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"
#include "Plataforma/Valores/KeyCodes.h"
#include "Plataforma/Views.h"
#include "Simulador/Ponteiro.h"
#include "Simulador/Restaurar.h"
#include "Velarim/AppDelegate/AppDelegate.h"

namespace quandri_sim {

using plataforma::Point;
using plataforma::Rect;

namespace {

// The log lines the strip keeps.
constexpr std::size_t linhasGuardadas = 200;
// The simulation's drawing: two pixels a point, as on a Retina screen.
constexpr double escalaDoDesenho = 2;

// The window shows this one screen, so pixel positions, the picture's height and the printed
// places are all measured from its frame. Alerts and panels are centred on mainScreen() instead.
std::optional<plataforma::Screen> telaDaBarra(Maquina& maquina) {
    return maquina.mac().screens().originScreen();
}

// A key of the window as the Mac's keyboard has it, by X's name or character: BackSpace is the
// Mac's delete, Delete its forward delete.
std::optional<std::uint16_t> teclaDoMac(std::string tecla) {
    // X's names are turned into the ones given to parseKeyCombination; Prior and Next are X's
    // names for Page Up and Page Down. Other names pass unchanged.
    if (tecla == "BackSpace")
        tecla = "delete";
    else if (tecla == "Delete")
        tecla = "forwarddelete";
    else if (tecla == "Prior")
        tecla = "pageup";
    else if (tecla == "Next")
        tecla = "pagedown";
    auto combinacao = plataforma::parseKeyCombination(tecla);
    // Only a bare key is accepted, since the modifiers held come separately with the gesture. A
    // name that does not parse, or that parses with modifiers of its own, gives nothing and the
    // key press is dropped.
    if (!combinacao || combinacao->carbonModifiers != 0) return std::nullopt;
    return combinacao->keyCode;
}

// Super, Alt and Meta on either side all stand for Command. Press and release both ask here, so a
// key added to the set works for both.
bool teclaDeComando(const std::string& tecla) {
    return tecla == "Super_L" || tecla == "Super_R" || tecla == "Alt_L" || tecla == "Alt_R" ||
           tecla == "Meta_L" || tecla == "Meta_R";
}

// The text system that lays out the alert and panel windows for hit tests and for the printed
// places.
const plataforma::simulada::SimulatedTextSystem& textos(Maquina& maquina) {
    if (const auto* t =
            dynamic_cast<const plataforma::simulada::SimulatedTextSystem*>(&maquina.mac().textSystem()))
        return *t;
    // Used when the machine's text system is of another type. Being static, it outlives the call,
    // so the returned reference stays valid.
    static const plataforma::simulada::SimulatedTextSystem proprio;
    return proprio;
}

// The deepest view of a menu's custom row under the point (the view's own coordinates, y up) that
// takes clicks by a label: a button's title, or a control's accessibility label.
struct Achado {
    // Stays null, with an empty label, when nothing under the point takes a click; callers test
    // the label.
    const plataforma::View* vista = nullptr;
    std::string rotulo;
};
// Walks down through every subview that holds the point. A parent writes its label first and a
// labelled child overwrites it, so the deepest one wins; among overlapping siblings the later one
// does. A child without a label leaves its parent's in place.
void procurar(const plataforma::View& vista, Point p, Achado& achado) {
    if (!Rect{{0, 0}, vista.frame.size}.contains(p)) return;
    // The menu clicks a control by its accessibility label, which a link's shorter title may not be
    // ("Sobre" is labelled "Sobre o Quandri").
    if (vista.accessibilityLabel && !vista.accessibilityLabel->empty()) {
        achado = {&vista, *vista.accessibilityLabel};
    } else if (auto* botao = dynamic_cast<const plataforma::Button*>(&vista);
               botao && !botao->title.empty()) {
        achado = {&vista, botao->title};
    }
    for (const auto& filha : vista.subviews()) {
        const auto& f = filha->frame;
        // A flipped view places its subviews from its top, y down.
        const double yDaVista = vista.isFlipped() ? vista.frame.height() - p.y : p.y;
        // In a flipped parent 100 high, a point at y 85 is 15 from the top. For a child whose
        // frame starts at y 10 that is 5 below the child's top, and with the child 20 high the
        // next line turns it into y 15, counted up again as the recursion expects.
        Point dentro{p.x - f.minX(), yDaVista - f.minY()};
        if (vista.isFlipped()) dentro.y = f.height() - dentro.y;
        procurar(*filha, dentro, achado);
    }
}

// The buttons of a window's views with a title, and their frames on the screen (global points, y
// up), for the state's lines; `origem` is where the view's bottom-left corner is.
void juntarBotoes(const plataforma::View& vista, Point origem,
                  std::vector<std::pair<std::string, Rect>>& botoes) {
    if (auto* botao = dynamic_cast<const plataforma::Button*>(&vista)) {
        // Named as the person presses it: by the title it shows.
        auto titulo = botao->attributedTitle ? botao->attributedTitle->plainText() : botao->title;
        // A button showing no text is left out, but its subviews are still visited.
        if (!titulo.empty()) botoes.emplace_back(std::move(titulo), Rect{origem, vista.frame.size});
    }
    for (const auto& filha : vista.subviews()) {
        const auto& f = filha->frame;
        // A flipped view places its subviews from its top, y down.
        const double y = vista.isFlipped() ? vista.frame.height() - f.maxY() : f.minY();
        // The origin passed down is global, so each level only adds its child's offset. In a
        // flipped parent 100 high, a child framed from y 10 to 30 has its bottom edge 100 - 30 =
        // 70 above the parent's.
        juntarBotoes(*filha, {origem.x + f.minX(), origem.y + y}, botoes);
    }
}

// The controls of a menu's custom row by the label a click names them by, and their frames on the
// screen; `origem` is where the view's bottom-left corner is.
void juntarControles(const plataforma::View& vista, Point origem,
                     std::vector<std::pair<std::string, Rect>>& controles) {
    // A labelled view is listed and its subviews are still walked, so a labelled container and the
    // controls inside it can both appear.
    if (vista.accessibilityLabel && !vista.accessibilityLabel->empty())
        controles.emplace_back(*vista.accessibilityLabel, Rect{origem, vista.frame.size});
    for (const auto& filha : vista.subviews()) {
        const auto& f = filha->frame;
        const double y = vista.isFlipped() ? vista.frame.height() - f.maxY() : f.minY();
        juntarControles(*filha, {origem.x + f.minX(), origem.y + y}, controles);
    }
}

std::vector<std::pair<std::string, Rect>> botoesDaJanela(
    const plataforma::simulada::SimulatedWindow& janela) {
    std::vector<std::pair<std::string, Rect>> botoes;
    if (!janela.contentView) return botoes;
    const Rect quadro = janela.placedFrame();
    const auto& raiz = *janela.contentView;
    // The root view's own offset inside the window is added here, because juntarBotoes adds only
    // the offsets of subviews. Leaving it out would shift every button of a window whose content
    // does not start at its corner.
    juntarBotoes(raiz, {quadro.minX() + raiz.frame.minX(), quadro.minY() + raiz.frame.minY()}, botoes);
    return botoes;
}

}  // namespace

// The hooks capture this object, so the machine must outlive it and the object must stay where it
// is until the destructor clears them.
ModoJanela::ModoJanela(Maquina& maquina, JanelaX11& janela)
    : maquina_(maquina), janela_(janela), quadros_(janela) {
    maquina_.mac().menuTracking().setPerson([this] { noMenu(); });
    // The cast relies on the machine's alerts being SimulatedAlerts, as do the other casts in this
    // class.
    static_cast<plataforma::simulada::SimulatedAlerts&>(maquina_.mac().alerts())
        .setAnswerer([this](const plataforma::Alert& alerta) { return noAlerta(alerta); });
    maquina_.mac().openPanels().setAnswerer(
        [this](const plataforma::OpenPanel& painel) { return noPainel(painel); });
    maquina_.acompanharABarra(false);
    maquina_.aoDizer([this](std::string_view linha) {
        linhas_.emplace_back(linha);
        // The oldest line goes first, so at most linhasGuardadas are kept however long the window
        // stays open.
        if (linhas_.size() > linhasGuardadas) linhas_.pop_front();
    });
    if (auto tela = telaDaBarra(maquina_)) maquina_.alturaDasFotos(tela->frame.height());
    maquina_.todasAsTelas(false);
    // The first picture draws the pointer where the simulated person already has it, before any
    // mouse movement arrives.
    ponteiro_ = maquina_.mac().person().pointerLocation();
}

// Empty functions replace the hooks that hold this object, so a later menu, alert, panel or
// printed line does not call into a destroyed one.
ModoJanela::~ModoJanela() {
    maquina_.mac().menuTracking().setPerson({});
    static_cast<plataforma::simulada::SimulatedAlerts&>(maquina_.mac().alerts()).setAnswerer({});
    maquina_.mac().openPanels().setAnswerer({});
    maquina_.aoDizer({});
}

// The size in pixels at the drawing's own scale: a screen of 1440 by 900 points gives 2880 by
// 1800. Nothing is returned when there is no screen to show.
std::optional<plataforma::Size> ModoJanela::tamanhoDaTela(Maquina& maquina) {
    auto tela = telaDaBarra(maquina);
    if (!tela) return std::nullopt;
    return plataforma::Size{std::ceil(tela->frame.width() * escalaDoDesenho),
                            std::ceil(tela->frame.height() * escalaDoDesenho)};
}

// The clock mark is set first, so the first turn counts only the time since this call. Once the
// loop ends, an app still running is quit and the machine run until idle, so that what happens on
// the way out is still printed.
void ModoJanela::rodar() {
    ultimoTurno_ = std::chrono::steady_clock::now();
    if (!maquina_.appAberto()) maquina_.abrirOApp();
    maquina_.mac().runUntilIdle();
    maquina_.olhar();
    maquina_.mostrar();
    laco({});
    if (maquina_.mac().isRunning()) {
        maquina_.diz("The window was closed: Quandri quits.");
        maquina_.mac().quitApp();
        maquina_.mac().runUntilIdle();
        maquina_.olhar();
    }
}

// Runs turns until the window closes or the condition holds; an empty condition means until the
// window closes. It is entered again from inside a turn when a menu, alert or panel opens. Since
// fechada_ is never cleared here, an alert raised while the app quits finds its loop ending at
// once and takes the fallback answer.
void ModoJanela::laco(const std::function<bool()>& ate) {
    while (!fechada_ && !(ate && ate())) turno();
}

// How long a turn may sleep without missing anything. At 125 seconds the next minute is 55 away; a
// task due at 130 shortens that to 5. A task already overdue gives a negative difference, which
// becomes 0 so that the turn does not wait.
double ModoJanela::segundosAteOProximo() const {
    auto& relogio = maquina_.mac().clock();
    const double agora = relogio.now().secondsSince1970;
    // The clock in the bar shows a new minute then.
    double espera = 60 - std::fmod(agora, 60);
    if (auto proxima = relogio.nextDueDate()) espera = std::min(espera, proxima->secondsSince1970 - agora);
    return std::max(0.0, espera);
}

// Time passes and the screen is drawn before any input is read, so a gesture acts on the state the
// person was last shown.
void ModoJanela::turno() {
    ++turnos_;
    // The virtual clock catches up with the wall clock, running what fell due on the way.
    const auto agora = std::chrono::steady_clock::now();
    const double passou = std::chrono::duration<double>(agora - ultimoTurno_).count();
    // Moved forward before esperar, because a task run there can raise an alert whose nested loop
    // takes turns of its own. With the old mark still in place, those turns would count the same
    // seconds again.
    ultimoTurno_ = agora;
    if (passou > 0) maquina_.esperar(passou);
    maquina_.mac().runUntilIdle();
    maquina_.esperarSeRelanca();
    maquina_.olhar();
    desenhar(false);

    if (fila_.empty()) {
        // Events already read from the X connection would not wake a poll on its descriptor, so
        // they are asked for first. Waiting regardless could leave a gesture unhandled until the
        // timeout.
        if (!janela_.temEventos()) {
            pollfd pedido{janela_.descritor(), POLLIN, 0};
            // A wait of 0.2 ms becomes 1 ms, and none exceeds a minute. The result of poll is not
            // needed: after input, a timeout or an interruption alike, the turn goes on to collect
            // whatever gestures there are.
            const double espera = segundosAteOProximo();
            // Rounded up, so the loop wakes with the task due rather than just before it.
            ::poll(&pedido, 1, static_cast<int>(std::min(std::ceil(espera * 1000), 60000.0)));
        }
        for (auto& g : janela_.gestos()) fila_.push_back(std::move(g));
    }
    // Nothing arrived in the wait; the next turn advances the clock and draws what fell due.
    if (fila_.empty()) return;
    // Copied and taken off the queue before it is handled: the gesture may open a menu or alert,
    // whose nested turns push to and pop from this same queue. Only one is handled a turn, so the
    // screen is drawn between a press and its release.
    auto gesto = fila_.front();
    fila_.pop_front();
    tratar(gesto);
}

// Window pixels count down from the top-left corner, global points up from the bottom. With the
// window at scale 1 there are 2 pixels a point, so pixel (200, 40) on a 900-point-high screen at
// the origin is point (100, 880). Without a screen the result is the zero point.
Point ModoJanela::global(double x, double y) const {
    auto tela = telaDaBarra(maquina_);
    if (!tela) return {};
    const double pontos = escalaDoDesenho * janela_.escala();
    return {tela->frame.minX() + x / pontos, tela->frame.maxY() - y / pontos};
}

// Sends one gesture to what is in front. Moves and releases choose between menu, panel, alert and
// desktop in their own methods; presses and scrolling are simply dropped while any of those three
// is up.
void ModoJanela::tratar(const Gesto& gesto) {
    auto& mac = maquina_.mac();
    auto& pessoa = mac.person();
    // An open panel is modal as an alert is: it takes the clicks and keys.
    const bool alerta =
        static_cast<plataforma::simulada::SimulatedAlerts&>(mac.alerts()).current() || painel_ != nullptr;
    switch (gesto.tipo) {
        case Gesto::Tipo::mover:
            mover(global(gesto.x, gesto.y));
            break;
        case Gesto::Tipo::apertar:
            ponteiro_ = global(gesto.x, gesto.y);
            // In a menu or at an alert the release acts; elsewhere the button goes down where the
            // pointer is, on the bar or in one of the app's windows.
            if (gesto.botao != 1 || pessoa.openMenu() || alerta) break;
            // A window's close button tracks its own click, as on a Mac: nothing under it hears it.
            if (sobreOFechar(ponteiro_)) {
                // Remembered until the release, which is handled as the end of this click even
                // when the pointer has left the button. pressButton is not called, so the app gets
                // no press.
                fechando_ = true;
                break;
            }
            pessoa.pressButton();
            break;
        case Gesto::Tipo::soltar:
            soltar(gesto);
            break;
        case Gesto::Tipo::rolar:
            // For a scroll, botao carries the wheel's movement rather than a mouse button.
            if (!pessoa.openMenu() && !alerta) pessoa.scrollWheel(gesto.botao);
            break;
        case Gesto::Tipo::tecla:
            tecla(gesto);
            break;
        case Gesto::Tipo::teclaSolta:
            // Command is held once however many of its keys are down. With Super_L and Alt_L both
            // pressed, the first release lets go and the second finds comando_ already false.
            if (teclaDeComando(gesto.tecla) && comando_) {
                comando_ = false;
                pessoa.releaseCommand();
            }
            break;
        case Gesto::Tipo::fechar:
            fechada_ = true;
            break;
        case Gesto::Tipo::expor:
            // The window needs painting again, so the frame is sent even if it equals the last one
            // shown.
            desenhar(true);
            break;
        case Gesto::Tipo::sonda:
            // Everything before the probe has been handled and drawn.
            maquina_.mac().runUntilIdle();
            desenhar(false);
            // The turn count goes back with the reply. It must come after the drawing, since
            // whoever sent the probe takes the reply as a sign that the screen is up to date.
            janela_.responderSonda(gesto.sonda, turnos_);
            break;
    }
}

// The drawn pointer follows the mouse in every case; the simulated person's pointer moves only
// when no menu, alert or panel is up.
void ModoJanela::mover(Point p) {
    ponteiro_ = p;
    auto& mac = maquina_.mac();
    if (mac.person().openMenu()) {
        // The menu's tracking takes the pointer: a row with a submenu opens it as the pointer rests
        // on it; over the submenu it stays open.
        auto layout = plataforma::simulada::openMenuLayout(mac, submenu_);
        if (!layout) return;
        // The row a click would choose shows selected, as on a Mac.
        auto sob = [&](const plataforma::simulada::PlacedMenu& menu) -> const plataforma::MenuItem* {
            // Rows are framed relative to their menu, so the global point is brought into the
            // menu's coordinates. Separators, rows with a custom view and disabled rows never show
            // selected.
            const Point dentro{p.x - menu.frame.minX(), p.y - menu.frame.minY()};
            for (const auto& linha : menu.rows)
                if (linha.frame.contains(dentro) && !linha.item->isSeparator && !linha.item->view() &&
                    linha.item->enabled)
                    return linha.item.get();
            return nullptr;
        };
        // Asked before the main menu, so the submenu wins where the two overlap. submenu_ is left
        // alone here, which is what keeps the submenu open while the pointer is in it.
        if (layout->submenu && layout->submenu->frame.contains(p)) {
            auto* item = sob(*layout->submenu);
            linhaNoSubmenu_ = item ? std::optional<std::string>(item->title) : std::nullopt;
            return;
        }
        linhaNoSubmenu_.reset();
        if (!layout->menu.frame.contains(p)) {
            // Outside both menus the selected row is cleared but the submenu stays open, so the
            // pointer can cross a gap on its way there.
            linha_.reset();
            return;
        }
        submenu_.reset();
        linha_.reset();
        // Exactly one of the two is set: the title goes to submenu_ when the row has a submenu,
        // which opens it in the next picture, and to linha_ otherwise. Over a separator or a
        // disabled row both stay empty and an open submenu closes.
        if (auto* item = sob(layout->menu)) (item->submenu() ? submenu_ : linha_) = item->title;
        return;
    }
    if (static_cast<plataforma::simulada::SimulatedAlerts&>(mac.alerts()).current() || painel_) return;
    // One event at once: the wall clock, not a path, times the hand's movements.
    mac.person().movePointer(p, 0);
}

// The release is where clicks act. An open menu comes first, then a panel, then an alert, and only
// then the bar and the windows; at the first three, a release of any button counts as the click.
void ModoJanela::soltar(const Gesto& gesto) {
    auto& mac = maquina_.mac();
    auto& pessoa = mac.person();
    const Point p = global(gesto.x, gesto.y);
    ponteiro_ = p;
    if (pessoa.openMenu()) {
        clicarNoMenu(p);
        return;
    }
    if (painel_) {
        clicarNoPainel(p);
        return;
    }
    if (static_cast<plataforma::simulada::SimulatedAlerts&>(mac.alerts()).current()) {
        clicarNoAlerta(p);
        return;
    }
    if (gesto.botao == 1) {
        // The mark is cleared wherever the release lands, so it cannot affect a later click. The
        // window closes only if clickCloseButtonAt accepts the release point.
        if (std::exchange(fechando_, false)) {
            if (pessoa.clickCloseButtonAt(p)) maquina_.diz("closed the window with its close button");
            return;
        }
        // A press made while a menu, alert or panel was up never reached pressButton, so its
        // release may come with no button down and is then dropped.
        if (pessoa.isButtonDown()) pessoa.releaseButton();
        return;
    }
    // A right click on an item of the bar, by the item: the pointer form knows the left button only.
    for (const auto& item : mac.statusItems()) {
        // The right edge is left out, so at x 100 between items spanning 80 to 100 and 100 to 120
        // only the second is hit. The top edge is included because the window's first row of
        // pixels maps exactly to the screen's maxY.
        const auto& r = item.frame;
        if (item.visible && item.onScreen && p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() &&
            p.y <= r.maxY()) {
            // The menu it opens has closed, and its choice acted, once this returns.
            if (pessoa.rightClick(item.id) && mac.isRunning()) {
                mac.runUntilIdle();
                maquina_.mostrar();
            }
            return;
        }
    }
}

// Acts on the same layout the pointer's selection uses, built with the submenu now open. A click
// inside a menu is used up there even when it chooses nothing; one outside both menus dismisses
// them.
void ModoJanela::clicarNoMenu(Point p) {
    auto& mac = maquina_.mac();
    auto& pessoa = mac.person();
    auto layout = plataforma::simulada::openMenuLayout(mac, submenu_);
    if (!layout) return;
    auto naLinha = [&](const plataforma::simulada::PlacedMenu& menu,
                       std::vector<std::string> caminho) -> bool {
        if (!menu.frame.contains(p)) return false;
        const Point dentro{p.x - menu.frame.minX(), p.y - menu.frame.minY()};
        for (const auto& linha : menu.rows) {
            if (!linha.frame.contains(dentro)) continue;
            if (auto vista = linha.item->view()) {
                Achado achado;
                procurar(*vista, {dentro.x - linha.frame.minX(), dentro.y - linha.frame.minY()}, achado);
                // A custom row is clicked by the label found under the point. Where there is none,
                // the click does nothing and the menu stays open.
                if (!achado.rotulo.empty()) pessoa.clickMenuView(achado.rotulo);
                return true;
            }
            // A separator, or a row that only opens a submenu, takes the click without choosing,
            // so the menu stays up.
            if (linha.item->isSeparator || linha.item->submenu()) return true;
            // The path names each level: a row of the submenu gives its parent's title and then
            // its own, a row of the main menu its own title alone.
            caminho.push_back(linha.item->title);
            pessoa.choosePath(caminho);
            return true;
        }
        // The point is inside the menu but on no row, as in its padding; this still counts as
        // inside, so the menu is not dismissed.
        return true;
    };
    if (layout->submenu && submenu_ && naLinha(*layout->submenu, {*submenu_})) return;
    if (naLinha(layout->menu, {})) return;
    // A click outside the menus closes them, as on a Mac.
    submenu_.reset();
    pessoa.dismissMenu();
}

// The first shown window holding the point decides. If the point is not on its close button, or it
// has none, the answer is no, and later windows are not asked.
bool ModoJanela::sobreOFechar(Point p) const {
    auto* janelas = maquina_.mac().appWindows();
    if (!janelas) return false;
    for (auto* janela : janelas->shownWindows()) {
        const Rect quadro = janela->placedFrame();
        if (!quadro.contains(p)) continue;
        auto botao = plataforma::simulada::closeButtonFrame(*janela, quadro.size);
        return botao &&
               Rect{{quadro.minX() + botao->minX(), quadro.minY() + botao->minY()}, botao->size}.contains(p);
    }
    return false;
}

// Lays the alert out again and centres it to find the button under the point, so the layout and
// frame here must match the ones drawn. Writing through resposta_ is what ends the loop waiting in
// noAlerta; a click elsewhere leaves the alert up.
bool ModoJanela::clicarNoAlerta(Point p) {
    auto& mac = maquina_.mac();
    const auto* alerta = static_cast<plataforma::simulada::SimulatedAlerts&>(mac.alerts()).current();
    auto tela = mac.screens().mainScreen();
    if (!alerta || !tela || !resposta_) return false;
    auto janela = plataforma::simulada::alertWindow(textos(maquina_), *alerta);
    const Rect quadro = plataforma::simulada::centredWindowFrame(*tela, janela.size);
    const Point dentro{p.x - quadro.minX(), p.y - quadro.minY()};
    for (auto tipo : {plataforma::simulada::DialogPart::Kind::button,
                      plataforma::simulada::DialogPart::Kind::defaultButton})
        for (const auto* parte : janela.partsOf(tipo))
            if (parte->frame.contains(dentro))
                if (auto resposta = plataforma::simulada::alertResponse(*alerta, parte->text.plainText())) {
                    *resposta_ = *resposta;
                    maquina_.diz("answered \"" + parte->text.plainText() + "\" " + std::to_string(*resposta));
                    return true;
                }
    return false;
}

// The order of the tests is the order of precedence. Function keys come first so that they work
// during a menu, alert or panel, then Command; after that whatever is open takes the key, and only
// with nothing open does it reach the Mac as a shortcut.
void ModoJanela::tecla(const Gesto& gesto) {
    auto& mac = maquina_.mac();
    auto& pessoa = mac.person();
    const auto* alerta = static_cast<plataforma::simulada::SimulatedAlerts&>(mac.alerts()).current();
    if (gesto.tecla == "F1") {
        janela_.alternarFaixa();
        desenhar(true);
    } else if (gesto.tecla == "F2") {
        mostrarEstado();
    } else if (gesto.tecla == "F3") {
        // The person opens Quandri again from the Finder once it quit.
        if (!mac.isRunning()) {
            maquina_.abrirOApp();
            maquina_.mostrar();
        }
    } else if (gesto.tecla == "F5") {
        maquina_.fotografar("janela", PastaDeFotos::Tipo::avulsa, pessoa.openMenu() ? submenu_ : std::nullopt,
                            ponteiro_);
    } else if (teclaDeComando(gesto.tecla)) {
        // A press while Command is already held, from key repeat or from another of its keys, must
        // not hold it a second time.
        if (comando_) return;
        comando_ = true;
        pessoa.holdCommand();
    } else if (pessoa.openMenu()) {
        if (gesto.tecla == "Escape") {
            submenu_.reset();
            pessoa.dismissMenu();
        } else if (gesto.tecla.size() == 1) {
            // Only one-character names are passed to an open menu; a named key such as Left is
            // ignored there.
            pessoa.pressKey(gesto.tecla, gesto.comando ? plataforma::ModifierFlags::command : 0);
        }
    } else if (painel_) {
        if (gesto.tecla == "Return" || gesto.tecla == "KP_Enter") {
            // Return gives the same answer as the panel's default button: a click with the path in
            // directory. A default-constructed answer, as for Escape, cancels.
            if (const auto* aberto = mac.openPanels().current()) {
                *painel_ = plataforma::simulada::OpenPanelAnswer{
                    plataforma::simulada::OpenPanelAnswer::How::click, aberto->directory, 0};
                maquina_.diz("answered the panel with Return: " + aberto->directory);
            }
        } else if (gesto.tecla == "Escape") {
            *painel_ = plataforma::simulada::OpenPanelAnswer{};
            maquina_.diz("cancelled the panel with Escape");
        }
    } else if (alerta && resposta_) {
        // Return is the one key that answers an alert; any other, Escape included, is swallowed
        // while the alert waits.
        if (gesto.tecla == "Return" || gesto.tecla == "KP_Enter") {
            *resposta_ = plataforma::alertFirstButtonReturn;
            maquina_.diz("answered with Return " + std::to_string(plataforma::alertFirstButtonReturn));
        }
    } else if (gesto.tecla == "Return" || gesto.tecla == "KP_Enter") {
        pessoa.pressReturn();
    } else if (auto codigo = teclaDoMac(gesto.tecla)) {
        // Any other key goes to the Mac as pressed: a shortcut, or Quandri's recorder.
        pessoa.pressKeyCombination(*codigo, gesto.modificadores);
        mac.runUntilIdle();
    }
}

// Called by the menu's tracking when a menu opens, and returns once it has closed or the window
// has. The selection is cleared on entry so that a title left from an earlier menu does not open a
// submenu here, and on leaving so that none is kept.
void ModoJanela::noMenu() {
    maquina_.mac().runUntilIdle();
    maquina_.mostrar();
    submenu_.reset();
    linha_.reset();
    linhaNoSubmenu_.reset();
    laco([this] { return !maquina_.mac().person().openMenu(); });
    submenu_.reset();
    linha_.reset();
    linhaNoSubmenu_.reset();
}

// Blocks the app's alert call while turns keep the clock, the drawing and the input going. The
// answer lands in this local through resposta_, so it has to outlive the loop.
long ModoJanela::noAlerta(const plataforma::Alert& alerta) {
    std::optional<long> resposta;
    {
        Restaurar<std::optional<long>*> esperando(resposta_, &resposta);
        maquina_.diz("(click a button of the alert, or press Return for the default one)");
        laco([&resposta] { return resposta.has_value(); });
    }
    // Only a closed window leaves the answer empty. The default button is given so that the app's
    // call can return and the app can then be quit.
    if (!resposta) {
        resposta = plataforma::alertFirstButtonReturn;
        maquina_.diz("The window was closed: the alert is answered with its default button \"" +
                     plataforma::simulada::alertButtons(alerta).front() + "\" " + std::to_string(*resposta) +
                     ".");
    }
    return *resposta;
}

// Waits as noAlerta does, with painel_ pointing at the local answer. If the window closes first,
// the panel is cancelled rather than accepted, so no file is chosen that the person did not pick.
std::optional<plataforma::simulada::OpenPanelAnswer> ModoJanela::noPainel(const plataforma::OpenPanel&) {
    std::optional<plataforma::simulada::OpenPanelAnswer> resposta;
    {
        Restaurar<std::optional<plataforma::simulada::OpenPanelAnswer>*> esperando(painel_, &resposta);
        maquina_.diz(
            "(click its default button to choose the file it shows selected, or Cancel; Return and "
            "Escape do the same)");
        laco([&resposta] { return resposta.has_value(); });
    }
    if (!resposta) {
        maquina_.diz("The window was closed: the panel is cancelled.");
        resposta = plataforma::simulada::OpenPanelAnswer{};
    }
    return resposta;
}

bool ModoJanela::clicarNoPainel(Point p) {
    auto& mac = maquina_.mac();
    const auto* painel = mac.openPanels().current();
    auto tela = mac.screens().mainScreen();
    if (!painel || !tela || !painel_) return false;
    auto janela = plataforma::simulada::openPanelWindow(textos(maquina_), *painel);
    const Rect quadro = plataforma::simulada::centredWindowFrame(*tela, janela.size);
    const Point dentro{p.x - quadro.minX(), p.y - quadro.minY()};
    using Tipo = plataforma::simulada::DialogPart::Kind;
    for (auto tipo : {Tipo::button, Tipo::defaultButton})
        for (const auto* parte : janela.partsOf(tipo)) {
            if (!parte->frame.contains(dentro)) continue;
            const auto titulo = parte->text.plainText();
            // The default button accepts the path the panel shows selected; any other button
            // cancels. A click on neither kind leaves the panel waiting.
            if (tipo == Tipo::defaultButton) {
                *painel_ = plataforma::simulada::OpenPanelAnswer{
                    plataforma::simulada::OpenPanelAnswer::How::click, painel->directory, 0};
                maquina_.diz("clicked \"" + titulo + "\" with " + painel->directory + " selected");
            } else {
                *painel_ = plataforma::simulada::OpenPanelAnswer{};
                maquina_.diz("clicked \"" + titulo + "\": the panel is cancelled");
            }
            return true;
        }
    return false;
}

// The strip's text: a status line about the app and the pointer, then the newest log lines that
// fit under it.
std::vector<std::string> ModoJanela::faixa() const {
    std::vector<std::string> linhas;
    std::shared_ptr<velarim::AppDelegate> app;
    auto& mac = maquina_.mac();
    if (auto* aplicacao = mac.isRunning() ? mac.application() : nullptr)
        app = std::dynamic_pointer_cast<velarim::AppDelegate>(aplicacao->delegate());
    std::string estado = !app             ? "Quandri is not running (F3 opens it)"
                         : app->recolhido ? "collapsed"
                                          : "expanded";
    if (app && app->vigia) {
        const auto local = app->vigia->local();
        estado += !local.naBarra    ? " · pointer off the menu bar"
                  : local.nosIcones ? " · pointer in the menu bar, on the arrow"
                                    : " · pointer in the menu bar, not on the arrow";
    }
    linhas.push_back(estado + "   (F1 hides this strip, F2 prints the state, F5 writes a picture)");
    // One line is taken by the status. With room for 5 more and 8 stored, the first shown is index
    // 3, leaving 3 to 7. Comparing before subtracting keeps the unsigned difference from wrapping
    // when few lines are stored.
    const std::size_t cabem = JanelaX11::linhasDaFaixa - 1;
    const std::size_t primeira = linhas_.size() > cabem ? linhas_.size() - cabem : 0;
    for (std::size_t i = primeira; i < linhas_.size(); ++i) linhas.push_back(linhas_[i]);
    return linhas;
}

void ModoJanela::mostrarEstado() {
    maquina_.mostrar(true);
    auto tela = telaDaBarra(maquina_);
    if (!tela) return;
    // Where things are, in points from the screen's top-left corner as the pointer's line counts.
    auto lugar = [&](Rect r) {
        // The vertical edges change places because the count now runs downwards: on a
        // 900-point-high screen, a frame from y 876 to 900 is printed as y 0 to 24. Values are
        // rounded to whole points.
        return "x " + std::to_string(std::lround(r.minX() - tela->frame.minX())) + " to " +
               std::to_string(std::lround(r.maxX() - tela->frame.minX())) + ", y " +
               std::to_string(std::lround(tela->frame.maxY() - r.maxY())) + " to " +
               std::to_string(std::lround(tela->frame.maxY() - r.minY()));
    };
    if (auto layout = plataforma::simulada::openMenuLayout(maquina_.mac(), submenu_)) {
        auto linhas = [&](const plataforma::simulada::PlacedMenu& menu, const std::string& recuo) {
            for (const auto& linha : menu.rows)
                if (auto vista = linha.item->view()) {
                    std::vector<std::pair<std::string, Rect>> controles;
                    // The row's frame is relative to its menu and the menu's is global, so their
                    // sum is the global corner juntarControles starts from.
                    juntarControles(
                        *vista,
                        {menu.frame.minX() + linha.frame.minX(), menu.frame.minY() + linha.frame.minY()},
                        controles);
                    for (const auto& [rotulo, quadro] : controles)
                        maquina_.diz(recuo + "control \"" + rotulo + "\": " + lugar(quadro));
                }
            for (const auto& linha : menu.rows)
                if (!linha.item->isSeparator && !linha.item->title.empty())
                    maquina_.diz(recuo + "row \"" + linha.item->title + "\": " +
                                 lugar(Rect{{menu.frame.minX() + linha.frame.minX(),
                                             menu.frame.minY() + linha.frame.minY()},
                                            linha.frame.size}));
        };
        linhas(layout->menu, "");
        if (layout->submenu) linhas(*layout->submenu, "  ");
    }
    if (auto* janelas = maquina_.mac().appWindows())
        for (auto* janela : janelas->shownWindows()) {
            for (const auto& [titulo, quadro] : botoesDaJanela(*janela))
                maquina_.diz("button \"" + titulo + "\": " + lugar(quadro));
            const Rect quadro = janela->placedFrame();
            if (auto botao = plataforma::simulada::closeButtonFrame(*janela, quadro.size))
                maquina_.diz(
                    "close button of \"" + janela->title + "\": " +
                    lugar(Rect{{quadro.minX() + botao->minX(), quadro.minY() + botao->minY()}, botao->size}));
        }
    if (const auto* painel = maquina_.mac().openPanels().current())
        if (auto principal = maquina_.mac().screens().mainScreen()) {
            auto janela = plataforma::simulada::openPanelWindow(textos(maquina_), *painel);
            // Centred on the main screen, as clicarNoPainel does, so that the printed places are
            // where a click finds the buttons.
            const Rect quadro = plataforma::simulada::centredWindowFrame(*principal, janela.size);
            using Tipo = plataforma::simulada::DialogPart::Kind;
            for (auto tipo : {Tipo::defaultButton, Tipo::button})
                for (const auto* parte : janela.partsOf(tipo))
                    maquina_.diz(
                        "panel button \"" + parte->text.plainText() + "\": " +
                        lugar(Rect{{quadro.minX() + parte->frame.minX(), quadro.minY() + parte->frame.minY()},
                                   parte->frame.size}));
        }
    // The arrow is known by its description, one text for each state in Portuguese and in English.
    // If the app's wording changes, these must change with it, or the arrow's line is no longer
    // printed.
    for (const auto& item : maquina_.mac().statusItems())
        if (item.visible && item.onScreen &&
            (item.description == "Esconder ícones" || item.description == "Mostrar ícones escondidos" ||
             item.description == "Hide icons" || item.description == "Show hidden icons")) {
            maquina_.diz("the arrow: " + lugar(item.frame));
        }
}

// Draws the whole screen with the pointer and any open menu's selection, and hands it on with the
// strip. With mesmoIgual false, a frame equal to the last need not be sent again, which lets every
// turn call this. Without a screen or a canvas nothing is handed on.
void ModoJanela::desenhar(bool mesmoIgual) {
    auto tela = telaDaBarra(maquina_);
    if (!tela) return;
    plataforma::simulada::PictureOptions opcoes;
    opcoes.pointer = ponteiro_;
    opcoes.height = tela->frame.height();
    // The item a Command-drag carries shows under the pointer.
    opcoes.draggedItem = maquina_.mac().person().draggedItem();
    // The selection belongs to an open menu, so it is passed only while there is one.
    if (maquina_.mac().person().openMenu()) {
        opcoes.openSubmenu = submenu_;
        opcoes.chosenInSubmenu = linhaNoSubmenu_;
        opcoes.selectedRow = linha_;
    }
    auto canvas = plataforma::simulada::drawTopOfScreen(maquina_.mac(), opcoes);
    if (!canvas) return;
    quadros_.mostrar(std::move(canvas), janela_.faixaVisivel() ? faixa() : std::vector<std::string>{},
                     mesmoIgual);
}

}  // namespace quandri_sim
