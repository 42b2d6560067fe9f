#include "Plataforma/Simulada/MenuBar/SimulatedMenuTracking.h"

#include <utility>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

std::string comoTexto(const std::vector<std::string>& caminho) {
    std::string texto;
    for (const auto& parte : caminho) texto += (texto.empty() ? "" : " > ") + parte;
    return texto;
}

}  // namespace

MenuSession& MenuSession::wait(double seconds) {
    auto& passo = passos_.emplace_back();
    passo.kind = MenuStep::Kind::wait;
    passo.seconds = seconds;
    return *this;
}
MenuSession& MenuSession::choosePath(std::vector<std::string> titles) {
    auto& passo = passos_.emplace_back();
    passo.kind = MenuStep::Kind::choose;
    passo.path = std::move(titles);
    return *this;
}
MenuSession& MenuSession::pressKey(std::string key, std::uint64_t modifierFlags) {
    auto& passo = passos_.emplace_back();
    passo.kind = MenuStep::Kind::pressKey;
    passo.key = std::move(key);
    passo.modifierFlags = modifierFlags;
    return *this;
}
MenuSession& MenuSession::clickView(std::string accessibilityLabel) {
    auto& passo = passos_.emplace_back();
    passo.kind = MenuStep::Kind::clickView;
    passo.label = std::move(accessibilityLabel);
    return *this;
}
MenuSession& MenuSession::dismiss() {
    passos_.emplace_back().kind = MenuStep::Kind::dismiss;
    return *this;
}
MenuSession& MenuSession::look(std::function<void(const Menu&)> look) {
    auto& passo = passos_.emplace_back();
    passo.kind = MenuStep::Kind::look;
    passo.look = std::move(look);
    return *this;
}

MenuSession& SimulatedMenuTracking::scriptNextMenu() { return sessoes_.emplace_back(); }

void SimulatedMenuTracking::track(std::shared_ptr<Menu> menu, std::uint64_t statusItemId, int run) {
    requireMainThread("-[NSMenu popUpMenuPositioningItem:atLocation:inView:]");
    if (!menu) return;
    if (aberto_) fechar("dismiss");
    aberto_ = menu;
    cancelado_ = false;
    item_ = statusItemId;
    run_ = run;
    registros_.push_back(MenuRecord{menu, run, true, "", {}});
    if (registros_.size() > shownKept) registros_.pop_front();
    // A deque keeps its elements in place as records come and go at its ends.
    MenuRecord& registro = registros_.back();

    app_.runNested(run, RunLoopMode::eventTracking, [&] {
        if (!sessoes_.empty()) {
            auto sessao = std::move(sessoes_.front());
            sessoes_.pop_front();
            seguir(sessao);
        } else if (pessoa_) {
            pessoa_();
            fecharSeCancelado();
        } else {
            registro.expected = false;
        }
        // The person is done with it: a click elsewhere closes it.
        if (aberto_ == menu) fechar("dismiss");
    });

    // Tracking is over; the chosen item acts now, with the closed menu still held.
    auto escolhido = std::exchange(escolhido_, nullptr);
    auto fechado = std::exchange(fechado_, nullptr);
    if (escolhido && escolhido->action) app_.callApp(run, [&] { escolhido->action(*escolhido); });
}

void SimulatedMenuTracking::seguir(const MenuSession& sessao) {
    const auto menu = aberto_;
    for (const auto& passo : sessao.steps()) {
        if (aberto_ != menu) return;
        fazer(passo);
        fecharSeCancelado();
    }
}

void SimulatedMenuTracking::fazer(const MenuStep& passo) {
    auto errou = [this](std::string o) {
        if (auto* r = registroAberto()) r->missed.push_back(std::move(o));
    };
    switch (passo.kind) {
        case MenuStep::Kind::wait:
            app_.runLoopFor(passo.seconds);
            break;
        case MenuStep::Kind::choose:
            if (!choose(passo.path)) errou("choose " + comoTexto(passo.path));
            break;
        case MenuStep::Kind::pressKey:
            if (!pressKey(passo.key, passo.modifierFlags)) errou("key " + passo.key);
            break;
        case MenuStep::Kind::clickView:
            if (!clickView(passo.label)) errou("view " + passo.label);
            break;
        case MenuStep::Kind::dismiss:
            dismiss();
            break;
        case MenuStep::Kind::look:
            if (passo.look && aberto_) passo.look(*aberto_);
            break;
    }
}

MenuRecord* SimulatedMenuTracking::registroAberto() {
    if (!aberto_) return nullptr;
    for (auto it = registros_.rbegin(); it != registros_.rend(); ++it)
        if (it->menu == aberto_) return &*it;
    return nullptr;
}

void SimulatedMenuTracking::fechar(std::string como, std::shared_ptr<MenuItem> escolhido) {
    if (auto* registro = registroAberto()) registro->closedBy = std::move(como);
    auto menu = std::exchange(aberto_, nullptr);
    cancelado_ = false;
    item_ = 0;
    escolhido_ = std::move(escolhido);
    fechado_ = menu;
    if (menu && menu->menuDidClose) app_.callApp(run_, [&] { menu->menuDidClose(*menu); });
}

bool SimulatedMenuTracking::dismiss() {
    if (!aberto_) return false;
    fechar("dismiss");
    return true;
}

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
    return escolher(escolhido, "choose " + comoTexto(titlePath));
}

bool SimulatedMenuTracking::escolher(const std::shared_ptr<MenuItem>& escolhido, std::string como) {
    bool podeEscolher = false;
    app_.callApp(run_, [&] { podeEscolher = escolhido->isChoosable(); });
    if (!podeEscolher || !aberto_) return false;
    fechar(std::move(como), escolhido);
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
        if (podeEscolher) return escolher(item, "key " + key);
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
            fecharSeCancelado();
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
    requireMainThread("-[NSMenu cancelTracking]");
    if (aberto_.get() == &menu) cancelado_ = true;
}

void SimulatedMenuTracking::fecharSeCancelado() {
    if (cancelado_ && aberto_) fechar("cancelTracking");
}

void SimulatedMenuTracking::dropRun(int run) {
    if (aberto_ && run_ == run) {
        if (auto* registro = registroAberto()) registro->closedBy = "ended";
        aberto_ = nullptr;
        item_ = 0;
    }
    escolhido_ = nullptr;
    fechado_ = nullptr;
}

std::vector<MenuRecord> SimulatedMenuTracking::unexpected() const {
    std::vector<MenuRecord> lista;
    for (const auto& r : registros_)
        if (!r.expected) lista.push_back(r);
    return lista;
}

}  // namespace plataforma::simulada
