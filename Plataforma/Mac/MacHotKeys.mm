#include "Plataforma/Mac/MacHotKeys.h"

#import <Carbon/Carbon.h>

namespace plataforma::mac {

namespace {

::OSStatus hotKeyPressed(EventHandlerCallRef, EventRef event, void* userData) {
    auto& handler = *static_cast<HotKeys::PressedHandler*>(userData);
    ::EventHotKeyID pressed{};
    const ::OSStatus read = GetEventParameter(event, kEventParamDirectObject, typeEventHotKeyID, nullptr,
                                              sizeof(pressed), nullptr, &pressed);
    std::optional<plataforma::EventHotKeyID> id;
    if (read == ::noErr) id = plataforma::EventHotKeyID{pressed.signature, pressed.id};
    return handler(id);
}

}  // namespace

OSStatus MacHotKeys::installHotKeyPressedHandler(PressedHandler handler) {
    handlers_.push_back(std::move(handler));
    const EventTypeSpec pressed{kEventClassKeyboard, kEventHotKeyPressed};
    static EventHandlerUPP callback = NewEventHandlerUPP(hotKeyPressed);
    const ::OSStatus status =
        InstallEventHandler(GetApplicationEventTarget(), callback, 1, &pressed, &handlers_.back(), nullptr);
    if (status != ::noErr) handlers_.pop_back();
    return status;
}

OSStatus MacHotKeys::registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers, EventHotKeyID id,
                                         EventHotKeyRef& reference) {
    ::EventHotKeyRef registered = nullptr;
    const ::OSStatus status = RegisterEventHotKey(keyCode, modifiers, ::EventHotKeyID{id.signature, id.id},
                                                  GetApplicationEventTarget(), 0, &registered);
    if (status == ::noErr) reference.value = reinterpret_cast<std::uintptr_t>(registered);
    return status;
}

OSStatus MacHotKeys::unregisterEventHotKey(EventHotKeyRef reference) {
    return UnregisterEventHotKey(
        reinterpret_cast<::EventHotKeyRef>(static_cast<std::uintptr_t>(reference.value)));
}

}  // namespace plataforma::mac
