#include "Plataforma/Simulada/SimulatedMenuTracking.h"

#include <utility>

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
    bool podeEscolher = false;
    const int run = run_;
    app_.callApp(run, [&] { podeEscolher = escolhido->isChoosable(); });
    if (!podeEscolher) return false;
    fechar();
    // The delegate may have ended the app while the menu closed; callApp then skips the action.
    if (escolhido->action) app_.callApp(run, [&] { escolhido->action(*escolhido); });
    return true;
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
