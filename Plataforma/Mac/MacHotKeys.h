#pragma once

#include <list>

#include "Plataforma/HotKeys.h"

namespace plataforma::mac {

// Carbon's system-wide hot keys on the application event target (InstallEventHandler,
// RegisterEventHotKey, UnregisterEventHotKey). Handlers stay installed for the life of the process,
// as the app installs its one at launch.
class MacHotKeys final : public HotKeys {
public:
    OSStatus installHotKeyPressedHandler(PressedHandler handler) override;
    OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers, EventHotKeyID id,
                                 EventHotKeyRef& reference) override;
    OSStatus unregisterEventHotKey(EventHotKeyRef reference) override;

private:
    // Each handler at an address of its own, which Carbon hands back to the callback.
    std::list<PressedHandler> handlers_;
};

}  // namespace plataforma::mac
