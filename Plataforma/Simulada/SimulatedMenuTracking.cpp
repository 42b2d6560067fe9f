#include "Plataforma/Simulada/SimulatedMenuTracking.h"

#include <utility>

#include "Plataforma/Views.h"

namespace plataforma::simulada {

void SimulatedMenuTracking::open(std::shared_ptr<Menu> menu, std::uint64_t statusItemId, int run) {
    if (aberto_) dismiss();
    aberto_ = std::move(menu);
    item_ = statusItemId;
    run_ = run;
}

std::shared_ptr<Menu> SimulatedMenuTracking::fechar() {
    auto menu = std::exchange(aberto_, nullptr);
    item_ = 0;
    if (menu && menu->menuDidClose) app_.callApp(run_, [&] { menu->menuDidClose(*menu); });
    return menu;
}

bool SimulatedMenuTracking::dismiss() { return fechar() != nullptr; }

bool SimulatedMenuTracking::choose(const std::vector<std::string>& titlePath) {
    if (!aberto_ || titlePath.empty()) return false;
    Menu* menu = aberto_.get();
    std::shared_ptr<MenuItem> escolhido;
    for (std::size_t i = 0; i < titlePath.size() && menu; ++i) {
        std::shared_ptr<MenuItem> achado;
        for (const auto& item : menu->items())
            if (!item->hidden && !item->isSeparator && item->title == titlePath[i]) {
                achado = item;
                break;
            }
        if (!achado) return false;
        if (i + 1 == titlePath.size())
            escolhido = achado;
        else
            menu = achado->submenu().get();
    }
    if (!escolhido) return false;
    return escolher(escolhido);
}

bool SimulatedMenuTracking::escolher(const std::shared_ptr<MenuItem>& escolhido) {
    bool podeEscolher = false;
    const int run = run_;
    app_.callApp(run, [&] { podeEscolher = escolhido->isChoosable(); });
    if (!podeEscolher) return false;
    // The closed menu lives until the action has run, as the system keeps it while it sends the
    // action: what the menu holds (a submenu's target) may be what the action needs.
    auto fechado = fechar();
    // The delegate may have ended the app while the menu closed; callApp then skips the action.
    if (escolhido->action) app_.callApp(run, [&] { escolhido->action(*escolhido); });
    return true;
}

namespace {

// The items of the menu and its submenus, in order, that answer the key with exactly these modifiers.
void comTecla(const Menu& menu, const std::string& tecla, std::uint64_t modificadores,
              std::vector<std::shared_ptr<MenuItem>>& achados) {
    for (const auto& item : menu.items()) {
        if (item->isSeparator) continue;
        if (item->submenu()) {
            comTecla(*item->submenu(), tecla, modificadores, achados);
            continue;
        }
        if (item->hidden && !item->allowsKeyEquivalentWhenHidden) continue;
        if (!item->keyEquivalent.empty() && item->keyEquivalent == tecla &&
            item->keyEquivalentModifierMask == modificadores)
            achados.push_back(item);
    }
}

View* comRotulo(View& vista, const std::string& rotulo) {
    if (vista.accessibilityLabel == rotulo) return &vista;
    for (const auto& filha : vista.subviews())
        if (auto* achada = comRotulo(*filha, rotulo)) return achada;
    return nullptr;
}

}  // namespace

bool SimulatedMenuTracking::pressKey(const std::string& key, std::uint64_t modifierFlags) {
    if (!aberto_) return false;
    std::vector<std::shared_ptr<MenuItem>> achados;
    comTecla(*aberto_, key, modifierFlags, achados);
    // The first that can act now takes the key; one that can't is passed over.
    for (const auto& item : achados) {
        bool podeEscolher = false;
        app_.callApp(run_, [&] { podeEscolher = item->isChoosable(); });
        if (podeEscolher) return escolher(item);
    }
    return false;
}

bool SimulatedMenuTracking::clickView(const std::string& accessibilityLabel) {
    if (!aberto_) return false;
    // The menu is held while the view acts: the view may close it.
    auto menu = aberto_;
    for (const auto& item : menu->items()) {
        if (item->hidden || !item->view()) continue;
        if (auto* vista = comRotulo(*item->view(), accessibilityLabel)) {
            app_.callApp(run_, [vista] { vista->mouseClicked(); });
            return true;
        }
    }
    return false;
}

std::vector<std::string> SimulatedMenuTracking::shownTitles() const {
    std::vector<std::string> titulos;
    if (!aberto_) return titulos;
    for (const auto& item : aberto_->items()) {
        if (item->hidden) continue;
        titulos.push_back(item->isSeparator ? "-" : item->title);
    }
    return titulos;
}

void SimulatedMenuTracking::cancelTracking(Menu& menu) {
    if (aberto_.get() == &menu) fechar();
}

void SimulatedMenuTracking::dropRun(int run) {
    if (aberto_ && run_ == run) {
        aberto_ = nullptr;
        item_ = 0;
    }
}

}  // namespace plataforma::simulada
