/*
 * Answers every hot-key call with the same error status: the handler is dropped unrun, and the
 * reference passed to registerEventHotKey is left as the caller had it.
 */
#pragma once

#include "Plataforma/HotKeys.h"

namespace plataforma::nula {

// No keyboard: installing and registering fail with paramErr.
class NullHotKeys final : public HotKeys {
public:
    static constexpr OSStatus paramErr = -50;
    OSStatus installHotKeyPressedHandler(PressedHandler) override { return paramErr; }
    OSStatus registerEventHotKey(std::uint32_t, std::uint32_t, EventHotKeyID, EventHotKeyRef&) override {
        return paramErr;
    }
    OSStatus unregisterEventHotKey(EventHotKeyRef) override { return paramErr; }
};

}  // namespace plataforma::nula
