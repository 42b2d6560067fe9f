// The interactive mode's commands, one handler each. A handler checks its input first and refuses
// with what was wrong and what is expected; only input that passes reaches the machine.

#include <vector>

#include "Plataforma/Events.h"
#include "Plataforma/Valores/KeyCodes.h"
#include "Simulador/Interativo.h"
#include "Simulador/Listas.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

// The help command writes this text as it stands. The ranges in it are plain words, not tied to
// the checks in the handlers, so a limit changed in a handler, such as the one of wait, has to be
// changed here too.
constexpr auto textoDeAjuda = R"(Commands:
  click                left click on the arrow (on the item itself, as "click-item", "drag" and
                       "drag-item" act: the pointer stays where it is and the app's pointer
                       watcher hears nothing; "point" and the commands after it use the pointer)
  right-click          right click on the arrow (opens the status menu)
  click-item TEXT      left click on the item showing TEXT
  drag X               Command-drag the arrow until the pointer is at x = X, in points from the
                       screen's left edge (0 to its width)
  drag-item TEXT X     Command-drag another item
  choose A [> B ...]   choose an item of the open menu (through submenus, separated by >)
  close-menu           close the open menu without choosing
  command-q            press Command-Q while the menu is open
  click-row LABEL      click a control in the menu's header or footer by its accessibility
                       label (the switch: "Esconder os ícones"; the links: "Sobre o Quandri",
                       "Sair do Quandri")
  answer BUTTON        answer the alert that is up, by a button's title or number (1000 for
                       the first, the default; 1001 for the next); while an alert is up only
                       answer, wait, state, picture, help and quit work
  point X Y            move the pointer to x = X, y = Y, in points from the top-left corner of
                       the screen (X 0 to its width, Y 0 to its height; the menu bar is Y 0 to 24),
                       taking 0.2 s
  point-arrow          move the pointer onto the arrow
  point-item TEXT      move the pointer onto the item showing TEXT
  rest N               keep the pointer still for N seconds (0 to 86400): no event comes, time
                       passes (0.35 s on the arrow of the collapsed bar shows the hidden icons, in
                       the bar itself while "Usar a segunda barra" is off; 0.8 s out of the bar
                       hides them again)
  scroll N             turn the mouse wheel N notches where the pointer is (-50 to 50, not 0;
                       positive up)
  swipe D              scroll D points with two fingers on the trackpad, with momentum after
                       (-2000 to 2000, not 0; positive up)
  command-drag X Y     hold Command, press the button where the pointer is, move to X Y (as for
                       point) in 0.3 s, release the button and Command
  click-here           left click where the pointer is; the pointer's gestures are refused while a
                       menu is open
  hover-strip N|NAME   move the pointer onto a button of the second bar, by its number (from 0)
                       or its name: its name shows in a balloon below
  click-strip N|NAME   move the pointer onto that button and click it
  choose-file PATH     in the open panel that is up, click the file at PATH (~ is the home folder);
                       a file the panel shows dim cannot be chosen, and the panel is cancelled
  go-to-file PATH      in the open panel, type PATH in Go to Folder and open it
  cancel-panel         cancel the open panel
  press TITLE          press the button with this title in Quandri's front window (the welcome
                       window's "Começar")
  close-about          close the About panel
  keys COMBINATION     press a key combination anywhere, with glyphs (⌃⌥⌘H) or spelled
                       (ctrl+alt+cmd+h; also control, option, alt, shift, command, and keys
                       such as space, return, escape, delete, left, f1): a shortcut the app or
                       another app holds takes it, else Quandri's key window gets it (the
                       recorder of "Atalho para mostrar e esconder"), else nothing does
  remind-later         close the update window (its remind-me-later button)
  wait N               let N seconds pass (0 to 86400, one day)
  state                show the menu bar, the open menu, the windows that are up, and where the
                       pointer is and what Quandri's pointer watcher makes of it; on macOS 27 also
                       the list of apps allowed in the menu bar, for the apps on the bar
  picture [NAME]       write a picture of the screen's top; NAME (up to 40 ASCII letters, digits,
                       '-', '_' or '.') goes into the file's name
  launch               open Quandri (when it is not running)
  second-copy [quits-after SECONDS | refuses]
                       with Quandri not running: start an older copy of it, then open Quandri,
                       which asks the older copy to quit; it quits SECONDS after it is asked (0 to
                       60, 0.5 by default), or refuses and is forced when Quandri stops waiting
  crash-report         leave a crash report of Quandri for the next launch to offer
  quit-app             quit Quandri as the system asks it to
  term                 send SIGTERM to Quandri
  reopen               open Quandri again while it runs
  help                 this text
  quit                 leave the simulator
)";

// Returns a view into the same characters, not a copy, so the text behind it must outlive the
// result. Only spaces and tabs are cut; a text made of nothing else comes back empty.
std::string_view aparado(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    return texto;
}

// "A > B > C" as its titles; an empty one stays, to be refused.
std::vector<std::string> caminho(std::string_view texto) {
    std::vector<std::string> partes;
    // Gives at least one part, even for an empty text. "A > B" gives "A" and "B"; "A >" gives "A"
    // and an empty title.
    while (true) {
        auto fim = texto.find('>');
        // For the last title fim is npos, and substr then takes all that is left.
        partes.emplace_back(aparado(texto.substr(0, fim)));
        // Must come before the cut below: npos + 1 wraps around to 0, so nothing would be removed
        // and the loop would not end.
        if (fim == std::string_view::npos) break;
        texto.remove_prefix(fim + 1);
    }
    return partes;
}

}  // namespace

const char* Interativo::ajuda() { return textoDeAjuda; }

// The arrow is found by its description, which is one of four: hide or show, in Portuguese or in
// English. The first one the machine finds now is returned, so callers ask again each time instead
// of keeping the answer.
std::string Interativo::descricaoDaSeta() const {
    auto& mac = maquina_.mac();
    for (auto d : {"Esconder ícones", "Hide icons", "Mostrar ícones escondidos", "Show hidden icons"})
        if (mac.findItem(d)) return d;
    // None of the four was found, so this name finds nothing either, and setaNaTela answers false.
    return "Esconder ícones";
}

bool Interativo::setaNaTela() const {
    auto item = maquina_.mac().findItem(descricaoDaSeta());
    return item && item->visible && item->onScreen;
}

// Says the message and returns nadaMais, so a handler can refuse in one return statement. Handlers
// that acted on the machine return feito instead.
Interativo::Resultado Interativo::recusar(const std::string& mensagem) {
    maquina_.diz(mensagem);
    return Resultado::nadaMais;
}

// An empty result means the handler may go on. Otherwise the refusal has already been said, and
// the handler returns the value it gets without adding a message. The name in the message comes
// from comando_, so one check serves all the commands that take nothing.
std::optional<Interativo::Resultado> Interativo::semArgumentos(std::string_view argumentos) {
    if (argumentos.empty()) return std::nullopt;
    return recusar(std::string(comando_) + ": takes nothing after it (got " + citar(argumentos) + ")");
}

Interativo::Resultado Interativo::semMenu() {
    return recusar(std::string(comando_) + ": no menu is open; \"right-click\" opens the status menu.");
}

Interativo::Resultado Interativo::setaFora() {
    return recusar(std::string(comando_) +
                   ": the arrow is not on the screen now; \"state\" shows what the menu bar holds.");
}

// Reads X for the two drag commands. It says its own refusal, so a caller that gets nothing
// returns nadaMais and stays silent. Both ends of the range are accepted.
std::optional<double> Interativo::coordenada(std::string_view texto) {
    // Without a main screen the width stays 0, and 0 is then the only X that passes.
    double largura = 0;
    if (auto tela = maquina_.mac().screens().mainScreen()) largura = tela->frame.width();
    // Whole points, for the message only; the check below compares with the full width.
    auto pontos = std::to_string(static_cast<long>(largura));
    auto faixa = "a number from 0 to " + pontos + ", in points from the screen's left edge (the screen is " +
                 pontos + " points wide)";
    if (texto.empty()) {
        recusar(std::string(comando_) + ": needs X, " + faixa);
        return std::nullopt;
    }
    auto x = lerNumero(texto);
    if (!x || *x < 0 || *x > largura) {
        recusar(std::string(comando_) + ": X must be " + faixa + "; got " + citar(texto));
        return std::nullopt;
    }
    return x;
}

Interativo::Resultado Interativo::clicar(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    // The click is tried only when the arrow is on the screen, and a click the machine declines
    // gets the same refusal as an arrow that is not there.
    if (!setaNaTela() || !maquina_.mac().person().leftClick(descricaoDaSeta())) return setaFora();
    return Resultado::feito;
}

Interativo::Resultado Interativo::clicarComODireito(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    if (!setaNaTela() || !maquina_.mac().person().rightClick(descricaoDaSeta())) return setaFora();
    return Resultado::feito;
}

Interativo::Resultado Interativo::clicarNoItem(std::string_view argumentos) {
    auto& mac = maquina_.mac();
    if (argumentos.empty())
        return recusar("click-item: needs the text of an item on the screen: " + listar(itensNaTela(mac)));
    // What was typed is matched against the items on the screen now, and the click uses the name
    // this gives, not the typed text. The refusal quotes the typed text and lists the items
    // afresh.
    const auto nome = nomeDigitado(argumentos, itensNaTela(mac));
    if (!nome || !mac.person().leftClick(*nome))
        return recusar("click-item: no item " + citar(argumentos) +
                       " shows on the screen; the items on it are: " + listar(itensNaTela(mac)));
    return Resultado::feito;
}

Interativo::Resultado Interativo::arrastar(std::string_view argumentos) {
    // X is checked before the arrow, so a wrong number is refused without the machine being asked
    // to drag anything.
    auto x = coordenada(argumentos);
    if (!x) return Resultado::nadaMais;
    if (!setaNaTela() || !maquina_.mac().person().commandDrag(descricaoDaSeta(), *x)) return setaFora();
    return Resultado::feito;
}

Interativo::Resultado Interativo::arrastarItem(std::string_view argumentos) {
    auto& mac = maquina_.mac();
    // X is what follows the last blank, so the item's text may hold blanks itself: "Wi Fi 300"
    // splits into "Wi Fi" and "300". A single word has no blank and is refused, as either the text
    // or X is missing.
    auto ultimo = argumentos.find_last_of(" \t");
    if (ultimo == std::string_view::npos)
        return recusar(
            "drag-item: needs the text of an item and X after it (drag-item TEXT X); the items on "
            "the screen are: " +
            listar(itensNaTela(mac)));
    // Several blanks may stand before X; those left at the end of the text would otherwise count
    // as part of the name.
    auto texto = aparado(argumentos.substr(0, ultimo));
    auto x = coordenada(argumentos.substr(ultimo + 1));
    if (!x) return Resultado::nadaMais;
    const auto nome = nomeDigitado(texto, itensNaTela(mac));
    if (!nome || !mac.person().commandDrag(*nome, *x))
        return recusar("drag-item: no item " + citar(texto) +
                       " shows on the screen; the items on it are: " + listar(itensNaTela(mac)));
    return Resultado::feito;
}

// The checks go from the general to the particular: a menu is open, a title was given, no title is
// empty, the path fits the menu. Each has its own message, so the person learns which step failed.
Interativo::Resultado Interativo::escolher(std::string_view argumentos) {
    auto& pessoa = maquina_.mac().person();
    auto menu = pessoa.openMenu();
    if (!menu) return semMenu();
    if (argumentos.empty())
        return recusar("choose: needs the title of an item of the open menu: " +
                       listar(titulosDoMenu(*menu)));
    auto titulos = caminho(argumentos);
    // "A > > B" splits into three titles with the middle one empty, and is refused here before the
    // menu is searched.
    for (const auto& t : titulos)
        if (t.empty())
            return recusar("choose: an empty title in " + citar(argumentos) + "; write choose A > B");
    // From here on the titles are the ones caminhoDoMenu returns for the open menu; both the check
    // and the choice below use them, not the typed ones.
    titulos = caminhoDoMenu(*menu, std::move(titulos));
    if (auto problema = problemaDoCaminho(*menu, titulos)) return recusar("choose: " + *problema);
    // The path has passed problemaDoCaminho by now, so a refusal at this point is put down to the
    // item being disabled.
    if (!pessoa.choosePath(titulos))
        return recusar("choose: " + citar(titulos.back()) + " cannot be chosen now (it is disabled)");
    return Resultado::feito;
}

Interativo::Resultado Interativo::fecharMenu(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    // There is no separate check for an open menu: dismissMenu answering false is what tells that
    // there was none to close.
    if (!maquina_.mac().person().dismissMenu()) return semMenu();
    return Resultado::feito;
}

Interativo::Resultado Interativo::comandoQ(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    auto& pessoa = maquina_.mac().person();
    // Asked apart from the key press so that the two failures read differently: no menu to receive
    // the key, or a menu in which no item answers it.
    if (!pessoa.openMenu())
        return recusar(
            "command-q: no menu is open, and Command-Q goes to the open menu; \"right-click\" opens "
            "it, \"quit-app\" quits as the system asks.");
    if (!pessoa.pressKey("q", plataforma::ModifierFlags::command))
        return recusar("command-q: no item of the open menu answers Command-Q now.");
    return Resultado::feito;
}

Interativo::Resultado Interativo::apertarTeclas(std::string_view argumentos) {
    const auto combinacao = plataforma::parseKeyCombination(argumentos);
    if (!combinacao)
        return recusar("keys: \"" + std::string(argumentos) +
                       "\" is no key combination; write it with glyphs (⌃⌥⌘H) or spelled with + "
                       "(ctrl+alt+cmd+h), one key and any of ctrl, alt, shift, cmd.");
    auto& pessoa = maquina_.mac().person();
    // Refused before any key is pressed, since the open menu would take the combination instead of
    // a shortcut or Quandri's key window.
    if (pessoa.openMenu())
        return recusar("keys: a menu is open and takes the keyboard; \"close-menu\" closes it.");
    // Who took the combination is not reported. As the help says, it may be nobody, and that still
    // counts as done.
    pessoa.pressKeyCombination(combinacao->keyCode, combinacao->carbonModifiers);
    return Resultado::feito;
}

Interativo::Resultado Interativo::clicarNaLinha(std::string_view argumentos) {
    auto& pessoa = maquina_.mac().person();
    auto menu = pessoa.openMenu();
    if (!menu) return semMenu();
    if (argumentos.empty())
        return recusar("click-row: needs the label of a control in the menu's rows: " +
                       listar(rotulosDoMenu(*menu)));
    // Works as click-item does, but against the accessibility labels of the controls in the open
    // menu, not the titles that choose takes.
    const auto rotulo = nomeDigitado(argumentos, rotulosDoMenu(*menu));
    if (!rotulo || !pessoa.clickMenuView(*rotulo))
        return recusar("click-row: the open menu has no control labelled " + citar(argumentos) +
                       "; its controls are: " + listar(rotulosDoMenu(*menu)));
    return Resultado::feito;
}

Interativo::Resultado Interativo::esperar(std::string_view argumentos) {
    const std::string faixa = "a number of seconds from 0 to 86400 (one day)";
    if (argumentos.empty()) return recusar("wait: needs N, " + faixa);
    auto s = lerNumero(argumentos);
    // Both ends are accepted, so "wait 0" is valid and reaches the machine as a wait of no length.
    // The limit is esperaMaxima, while the message spells it out in faixa; the two have to agree.
    if (!s || *s < 0 || *s > esperaMaxima)
        return recusar("wait: N must be " + faixa + "; got " + citar(argumentos));
    maquina_.esperar(*s);
    return Resultado::feito;
}

Interativo::Resultado Interativo::estado(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    // Shows nothing itself: it only makes sure that nothing follows the command, and returns the
    // same result as the commands that act.
    return Resultado::feito;
}

Interativo::Resultado Interativo::fotografar(std::string_view argumentos) {
    // Without a name the picture is called "foto".
    std::string nome = argumentos.empty() ? "foto" : std::string(argumentos);
    // The file is a PNG picture whatever it is called: "ok.png" names it, not "ok.png.png".
    if (nome.size() > 4 && comoSeDigita(nome.substr(nome.size() - 4)) == ".png") nome.resize(nome.size() - 4);
    // Checks the name with its extension already cut: "ok.png" is checked and passed on as "ok". A
    // name that is only ".png" is not longer than four characters, so it is kept whole and judged
    // as it is.
    if (auto problema = problemaDoNomeDeFoto(nome))
        return recusar("picture: the name " + citar(nome) + " cannot be used: " + *problema + ".");
    maquina_.fotografar(nome, PastaDeFotos::Tipo::avulsa);
    return Resultado::feito;
}

Interativo::Resultado Interativo::abrir(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    // An app that is already running is left alone and the command refused; "reopen" is the
    // command for opening it again while it runs.
    if (maquina_.mac().isRunning())
        return recusar("launch: Quandri is running already; \"quit-app\" quits it.");
    maquina_.abrirOApp();
    return Resultado::feito;
}

Interativo::Resultado Interativo::sairDoApp(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    maquina_.mac().quitApp();
    return Resultado::feito;
}

Interativo::Resultado Interativo::sinalTerm(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    // 15 is SIGTERM. It goes to the app on the simulated machine, not to the simulator's own
    // process.
    maquina_.mac().sendSignal(15);
    return Resultado::feito;
}

Interativo::Resultado Interativo::reabrir(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    maquina_.mac().reopenApp();
    return Resultado::feito;
}

Interativo::Resultado Interativo::mostrarAjuda(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    // Written through escrever as one block of many lines, where refusals go through diz one
    // message at a time.
    maquina_.escrever(textoDeAjuda);
    return Resultado::nadaMais;
}

Interativo::Resultado Interativo::sair(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    // Only sets the two flags and returns normally; nothing is shut down from inside the handler.
    terminou_ = true;
    saiu_ = true;
    return Resultado::nadaMais;
}

}  // namespace quandri_sim
