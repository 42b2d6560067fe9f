// The status menu, built afresh at every right click so that every check mark and count shows the
// state of that moment.

#include <functional>
#include <type_traits>

#include "Plataforma/Platform.h"
#include "Plataforma/Valores/Format.h"
#include "Plataforma/WeakCapture.h"
#include "Tessela/Idioma.h"
#include "Tessela/PlacaDeMenu.h"
#include "Tessela/Suporte.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Atualizacoes.h"
#include "Velarim/BoasVindasDoApp.h"
#include "Velarim/Diario.h"
#include "Velarim/Permissoes.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;
namespace PlacaDeMenu = tessela::PlacaDeMenu;

namespace {

constexpr auto simboloDeAviso = "exclamationmark.triangle";

// An item's action on the delegate, held weakly: a method that takes the chosen item, or none.
template <typename Metodo>
MenuItem::Action noDelegado(const std::shared_ptr<AppDelegate>& app, Metodo metodo) {
    return weakly(app, [metodo](AppDelegate& a, MenuItem& item) {
        // Decided at compile time, so the branch that does not fit the method is never
        // instantiated: escolheuTempo receives the chosen item, while alternarSegunda is called
        // with the delegate alone.
        if constexpr (std::is_invocable_v<Metodo, AppDelegate&, MenuItem&>) {
            std::invoke(metodo, a, item);
        } else {
            std::invoke(metodo, a);
        }
    });
}

// ligado becomes the check mark. Plain commands leave it at its default and show none.
std::shared_ptr<MenuItem> item(const std::string& titulo, MenuItem::Action acao, bool ligado = false) {
    auto novo = MenuItem::make(titulo, std::move(acao));
    novo->state = ligado ? ControlState::on : ControlState::off;
    return novo;
}

std::shared_ptr<MenuItem> aviso(const std::string& titulo, MenuItem::Action acao) {
    auto novo = MenuItem::make(titulo, std::move(acao));
    novo->image = Image::systemSymbol(simboloDeAviso, std::nullopt);
    return novo;
}

// A line that can't be chosen, in the small menu font and the secondary colour.
std::shared_ptr<MenuItem> dica() {
    // The plain title stays empty because the attributed one set next carries the text, its font
    // and its colour.
    auto novo = MenuItem::make("");
    novo->attributedTitle = AttributedString{
        .runs = {TextRun{
            texto("Dica: deixe a seta perto do relógio.\nTudo à esquerda dela some (⌘ + arrastar)."),
            Font::menu(Font::smallSystemFontSize), SemanticColor::secondaryLabel}},
    };
    novo->enabled = false;
    return novo;
}

}  // namespace

// The delegate must already be owned by a shared_ptr, since shared_from_this supplies the weak
// references the actions hold. The mode is asked for its state once, so the count, the list
// warning and the divider item all describe the same moment.
std::shared_ptr<Menu> AppDelegate::montarMenu() {
    auto self = shared_from_this();
    auto menu = std::make_shared<Menu>();

    // The header: the switch is on while collapsed; the line counts what a collapse hides.
    const auto doModo = modo_->noMenu();
    menu->addItem(PlacaDeMenu::topo(
        "Quandri", recolhido, Barra::textoContagem(doModo.escondidos, mainBundle()),
        texto("Esconder os ícones"), std::nullopt, weakly(self, [](AppDelegate& app) { app.alternar(); })));
    menu->addItem(MenuItem::separator());

    // Remembers whether a warning was added. Without one, the closing separator would land right
    // after the header's.
    bool avisou = false;
    for (auto tipo : Permissoes::faltando()) {
        auto liberar = aviso(format(texto("Liberar %@…"), Permissoes::nome(tipo)),
                             noDelegado(self, &AppDelegate::liberarPermissao));
        // liberarPermissao reads this code back and compares it with the same "acessibilidade"
        // text; any other value asks for Screen Recording, so the two spellings must stay equal.
        liberar->representedObject =
            PropertyList(tipo == Permissoes::Tipo::acessibilidade ? "acessibilidade" : "gravacao");
        menu->addItem(std::move(liberar));
        avisou = true;
    }
    // The divider's mode always reports false here, so this warning can only come from the list
    // mode.
    if (doModo.faltaALista) {
        menu->addItem(aviso(texto("Liberar a lista da barra de menus…"),
                            noDelegado(self, &AppDelegate::liberarCentral)));
        avisou = true;
    }
    if (avisou) menu->addItem(MenuItem::separator());

    menu->addItem(dica());
    menu->addItem(MenuItem::separator());

    auto tempos = std::make_shared<Menu>();
    for (auto tempo : Preferencias::tempos()) {
        // Both sides are optionals: with no delay saved, an entry without a delay compares equal
        // and gets the check mark.
        auto escolha = item(Preferencias::nome(tempo, mainBundle()),
                            noDelegado(self, &AppDelegate::escolheuTempo), tempo == prefs.recolherDepois);
        // The tag carries the delay to escolheuTempo, with 0 standing for no delay. A tag of 30 is
        // saved as 30, while 0 is saved as an empty optional, which only cancels the timer.
        escolha->tag = tempo.value_or(0);
        tempos->addItem(std::move(escolha));
    }
    auto recolherSozinho = MenuItem::make(texto("Recolher sozinho"));
    recolherSozinho->setSubmenu(std::move(tempos));
    menu->addItem(std::move(recolherSozinho));

    menu->addItem(item(texto("Usar a segunda barra"), noDelegado(self, &AppDelegate::alternarSegunda),
                       prefs.segundaBarra));
    menu->addItem(itemDoAtalho());
    menu->addItem(item(texto("Mostrar ao passar o mouse"), noDelegado(self, &AppDelegate::alternarPassar),
                       prefs.mostrarAoPassar));
    menu->addItem(item(texto("Mostrar ao rolar na barra"), noDelegado(self, &AppDelegate::alternarRolar),
                       prefs.mostrarAoRolar));
    // The check mark comes from the login service's status, not from the saved settings.
    // alternarIniciar tests the same status, so a checked item unregisters and an unchecked one
    // registers.
    menu->addItem(item(texto("Abrir ao ligar o Mac"), noDelegado(self, &AppDelegate::alternarIniciar),
                       mainAppService().status() == LoginItemStatus::enabled));
    // Choosing the language already in use changes nothing; another one is saved and the app
    // relaunched through trocarIdioma.
    menu->addItem(tessela::Idioma::itemDeMenu(
        texto("Idioma"), texto("Automático (segue o Mac)"), standardUserDefaults(), dominioDoApp(),
        weakly(self, [](AppDelegate& app, tessela::Idioma idioma) { app.trocarIdioma(idioma); })));
    menu->addItem(MenuItem::separator());

    if (doModo.divisaPertoDoRelogio) {
        menu->addItem(
            item(texto("Pôr a divisa perto do relógio"), noDelegado(self, &AppDelegate::porPertoDoRelogio)));
    }
    menu->addItem(item(texto("Como usar…"), noDelegado(self, &AppDelegate::explicar)));
    menu->addItem(tessela::Suporte::itemDeMenu());
    menu->addItem(MenuItem::separator());
    menu->addItem(Atualizacoes::item());

    // The quit button goes through sair, which has the mode give back what it hid before the app
    // terminates. The about button touches no delegate state, so its closure captures nothing.
    menu->addItem(PlacaDeMenu::rodape(
        "MAROVEL · MR-31", {texto("Sobre"), texto("Sobre o Quandri")},
        {texto("Sair"), texto("Sair do Quandri")}, [] { BoasVindasDoApp::mostrar(); },
        weakly(self, [](AppDelegate& app) { app.sair(); })));

    // Command-Q quits while the menu is open.
    auto sairItem = MenuItem::make(texto("Sair do Quandri"), noDelegado(self, &AppDelegate::sair), "q");
    // A hidden item normally ignores its key equivalent, so the flag on the next line is what
    // keeps Command-Q working without a second visible quit entry.
    sairItem->hidden = true;
    sairItem->allowsKeyEquivalentWhenHidden = true;
    menu->addItem(std::move(sairItem));

    menu->menuDidClose = weakly(self, [](AppDelegate& app, Menu& m) { app.menuDidClose(m); });
    return menu;
}

// The menu is detached once closed, because a status item that keeps a menu opens it on every
// click instead of sending the action set in ligarAoClique, and a left click would no longer reach
// clicouNoBotao.
void AppDelegate::menuDidClose(Menu&) {
    if (botao) botao->setMenu(nullptr);
    // The auto-collapse timer waits while the menu tracks; the person was at the bar all that
    // time, so its delay starts over rather than running out the moment the menu closes.
    restartarRecolherPendente();
}

}  // namespace velarim
