/*
 * Collects the names a person could type for menus, buttons and bar items, and explains why a
 * typed menu path leads nowhere. The functions only read the menus and views they are given.
 * caminhoDoMenu first brings typed titles to the menu's own spelling; problemaDoCaminho then
 * compares exactly, so a path should go through them in that order.
 */
#include "Simulador/Listas.h"

#include "Plataforma/Views.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

// A view's own label comes before those of its subviews, so the names follow the order of the view
// tree, not the positions on screen.
void rotulosDaVista(const plataforma::View& vista, std::vector<std::string>& rotulos) {
    if (vista.accessibilityLabel && !vista.accessibilityLabel->empty())
        rotulos.push_back(*vista.accessibilityLabel);
    for (const auto& filha : vista.subviews()) rotulosDaVista(*filha, rotulos);
}

void botoesDaVista(const plataforma::View& vista, std::vector<std::string>& titulos) {
    if (auto* botao = dynamic_cast<const plataforma::Button*>(&vista)) {
        // The attributed title replaces the plain one when there is one, even if it is empty; such
        // a button is then left out.
        auto titulo = botao->attributedTitle ? botao->attributedTitle->plainText() : botao->title;
        if (!titulo.empty()) titulos.push_back(std::move(titulo));
    }
    for (const auto& filha : vista.subviews()) botoesDaVista(*filha, titulos);
}

}  // namespace

std::vector<std::string> caminhoDoMenu(const plataforma::Menu& menu, std::vector<std::string> digitado) {
    const plataforma::Menu* nivel = &menu;
    for (auto& titulo : digitado) {
        if (!nivel) break;
        // The candidates are just this level's titles, so a name that exists only in another
        // submenu doesn't match here.
        auto achado = nomeDigitado(titulo, titulosDoMenu(*nivel));
        if (!achado) break;
        titulo = *achado;
        const plataforma::Menu* proximo = nullptr;
        for (const auto& item : nivel->items())
            if (!item->hidden && !item->isSeparator && item->title == titulo) {
                proximo = item->submenu().get();
                break;
            }
        // An item without a submenu leaves this null. The next round then stops, and the remaining
        // titles stay as typed for problemaDoCaminho to complain about.
        nivel = proximo;
    }
    return digitado;
}

std::vector<std::string> botoesDasJanelas(plataforma::simulada::SimulatedMac& mac) {
    std::vector<std::string> titulos;
    if (auto* janelas = mac.appWindows())
        for (auto* janela : janelas->shownWindows())
            if (janela->contentView) botoesDaVista(*janela->contentView, titulos);
    return titulos;
}

std::vector<std::string> titulosDoMenu(const plataforma::Menu& menu) {
    std::vector<std::string> titulos;
    for (const auto& item : menu.items())
        if (!item->hidden && !item->isSeparator && !item->view() && !item->title.empty())
            titulos.push_back(item->title);
    return titulos;
}

std::vector<std::string> rotulosDoMenu(const plataforma::Menu& menu) {
    std::vector<std::string> rotulos;
    for (const auto& item : menu.items())
        if (!item->hidden && item->view()) rotulosDaVista(*item->view(), rotulos);
    return rotulos;
}

std::vector<std::string> itensNaTela(const plataforma::simulada::SimulatedMac& mac) {
    std::vector<std::string> nomes;
    for (const auto& item : mac.statusItems()) {
        if (!item.visible || !item.onScreen) continue;
        // Items that show only a picture have no title, so their accessibility description stands
        // in; an item with neither can't be named and is skipped.
        const auto& nome = item.title.empty() ? item.description : item.title;
        if (!nome.empty()) nomes.push_back(nome);
    }
    return nomes;
}

std::optional<std::string> problemaDoCaminho(const plataforma::Menu& menu,
                                             const std::vector<std::string>& caminho) {
    const plataforma::Menu* nivel = &menu;
    std::string onde = "the open menu";
    for (std::size_t i = 0; i < caminho.size(); ++i) {
        std::shared_ptr<plataforma::MenuItem> achado;
        for (const auto& item : nivel->items())
            if (!item->hidden && !item->isSeparator && item->title == caminho[i]) {
                achado = item;
                break;
            }
        if (!achado)
            return onde + " has no item " + citar(caminho[i]) +
                   "; its items are: " + listar(titulosDoMenu(*nivel));
        // A path must end on an item without a submenu and pass only through items with one. For
        // "A" > "B", A needs a submenu and B must have none; each breach has its own message. An
        // empty path never enters the loop and gives no problem.
        bool ultimo = i + 1 == caminho.size();
        if (ultimo && achado->submenu())
            return citar(caminho[i]) + " opens a submenu; name one of its items after \">\": " +
                   listar(titulosDoMenu(*achado->submenu()));
        if (!ultimo && !achado->submenu())
            return citar(caminho[i]) + " has no submenu, so nothing can follow it after \">\"";
        if (ultimo) return std::nullopt;
        nivel = achado->submenu().get();
        // Remembered for the next round, so that a missing title is reported against the submenu
        // searched and not the menu as a whole.
        onde = "the submenu " + citar(caminho[i]);
    }
    return std::nullopt;
}

std::string listar(const std::vector<std::string>& nomes) {
    if (nomes.empty()) return "(none)";
    std::string lista;
    for (const auto& nome : nomes) lista += (lista.empty() ? "" : ", ") + citar(nome);
    return lista;
}

}  // namespace quandri_sim
