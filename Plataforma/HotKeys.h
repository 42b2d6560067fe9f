#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace plataforma {

using OSStatus = std::int32_t;
inline constexpr OSStatus noErr = 0;
inline constexpr OSStatus eventNotHandledErr = -9874;
inline constexpr OSStatus eventHotKeyExistsErr = -9878;

// A hot key's identity as the app gives it: a four-character signature and a number.
struct EventHotKeyID {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;
    friend bool operator==(const EventHotKeyID&, const EventHotKeyID&) = default;
};

// What RegisterEventHotKey hands back, to unregister with.
struct EventHotKeyRef {
    std::uint64_t value = 0;
    friend bool operator==(const EventHotKeyRef&, const EventHotKeyRef&) = default;
};

// The four-character code of the letters, most significant byte first ('VOSK').
constexpr std::uint32_t fourCharCode(const char (&letters)[5]) {
    return (std::uint32_t(std::uint8_t(letters[0])) << 24) | (std::uint32_t(std::uint8_t(letters[1])) << 16) |
           (std::uint32_t(std::uint8_t(letters[2])) << 8) | std::uint32_t(std::uint8_t(letters[3]));
}

// Carbon's system-wide hot keys, on the application event target. The handler receives each
// kEventHotKeyPressed event with its direct-object parameter read as a hot-key identifier (absent
// when GetEventParameter fails) and answers noErr or eventNotHandledErr, which passes the event on.
// It runs inside the event's dispatch on the main thread.
class HotKeys {
public:
    using PressedHandler = std::function<OSStatus(std::optional<EventHotKeyID>)>;
    virtual ~HotKeys() = default;
    // InstallEventHandler for kEventClassKeyboard / kEventHotKeyPressed.
    virtual OSStatus installHotKeyPressedHandler(PressedHandler handler) = 0;
    // RegisterEventHotKey with no options; eventHotKeyExistsErr when another app holds the
    // combination.
    virtual OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers, EventHotKeyID id,
                                         EventHotKeyRef& reference) = 0;
    virtual OSStatus unregisterEventHotKey(EventHotKeyRef reference) = 0;
};

}  // namespace plataforma
