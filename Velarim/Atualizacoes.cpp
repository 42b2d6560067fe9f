/*
 * Holds the process's single updater controller and builds the menu item that asks it for a check.
 * ligar creates the controller at most once, along with the delegates it is given; the item can be
 * built before or after that, since Botao looks the controller up at each click and validation.
 */
#include "Velarim/Atualizacoes.h"

#include "Plataforma/Platform.h"
#include "Plataforma/ProcessWide.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/Diario.h"

namespace velarim::Atualizacoes {

using namespace plataforma;

namespace {

ProcessWide<std::shared_ptr<UpdaterController>> controle;
// The framework holds its delegates weakly, as the menu holds its target: they live here.
ProcessWide<std::shared_ptr<Delegado>> delegado;
ProcessWide<std::shared_ptr<Janelas>> janelas;
ProcessWide<std::shared_ptr<Botao>> botao;

// Returns the slot itself, whose strong reference keeps the object alive after the caller is done.
template <typename T>
const std::shared_ptr<T>& criadoNoPrimeiroUso(ProcessWide<std::shared_ptr<T>>& valor) {
    if (!*valor) *valor = std::make_shared<T>();
    return *valor;
}

}  // namespace

void Janelas::standardUserDriverWillHandleShowingUpdate(bool handleShowingUpdate) {
    if (handleShowingUpdate) sharedApplication().activateIgnoringOtherApps();
}

void Janelas::standardUserDriverWillShowModalAlert() { sharedApplication().activateIgnoringOtherApps(); }

void Botao::procurar(MenuItem&) {
    if (*controle) (*controle)->checkForUpdates();
}

// With no controller the item stays enabled, and procurar then does nothing.
bool Botao::validateMenuItem(MenuItem&) const { return !*controle || (*controle)->canCheckForUpdates(); }

void ligar() {
    if (*controle) return;
    // An executable run outside a bundle has no identifier: controle stays empty and no updater
    // starts.
    if (mainBundle().bundleIdentifier().empty()) return;
    *controle = Platform::current().updateFramework().makeStandardUpdaterController(
        true, criadoNoPrimeiroUso(delegado), criadoNoPrimeiroUso(janelas));
}

std::shared_ptr<MenuItem> item() {
    const auto& alvo = criadoNoPrimeiroUso(botao);
    auto item = MenuItem::make(texto("Procurar atualizações…"),
                               weakly(alvo, [](Botao& b, MenuItem& sender) { b.procurar(sender); }));
    item->validate = weaklyOr(alvo, true, [](Botao& b, MenuItem& i) { return b.validateMenuItem(i); });
    item->toolTip = texto(
        "Atualizações pelo Sparkle, do Sparkle Project, sob a licença MIT. O texto da licença está dentro do "
        "app.");
    return item;
}

}  // namespace velarim::Atualizacoes
