#pragma once

#include <memory>

#include "Plataforma/Menu.h"
#include "Plataforma/Updater.h"

// The app's glue to the update framework: the updater started once at launch, the app brought to
// the front when the framework shows its windows, and the menu's "Procurar atualizações…".
namespace velarim::Atualizacoes {

// The updater's delegate; it answers none of the optional calls.
class Delegado final : public plataforma::UpdaterDelegate {};

// The delegate of the framework's standard windows. An accessory app is never in front by itself,
// so it comes forward whenever the framework shows something.
class Janelas final : public plataforma::UpdaterUserDriverDelegate {
public:
    bool supportsGentleScheduledUpdateReminders() const override { return true; }
    void standardUserDriverWillHandleShowingUpdate(bool handleShowingUpdate) override;
    void standardUserDriverWillShowModalAlert() override;
};

// The menu item's target.
class Botao {
public:
    // Checks now; nothing while there is no updater.
    void procurar(plataforma::MenuItem& sender);
    // Always choosable without an updater; otherwise as the updater says.
    bool validateMenuItem(plataforma::MenuItem& item) const;
};

// Starts the updater once; a bundle without identifier (a bare executable) gets none.
void ligar();

// The check-for-updates item of the status menu.
std::shared_ptr<plataforma::MenuItem> item();

}  // namespace velarim::Atualizacoes
