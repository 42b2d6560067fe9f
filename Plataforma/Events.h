#pragma once

#include <cstdint>

namespace plataforma {

// Event types, numbered as AppKit numbers them (event masks are 1 << type).
enum class EventType : int {
    leftMouseDown = 1,
    leftMouseUp = 2,
    rightMouseDown = 3,
    rightMouseUp = 4,
    mouseMoved = 5,
    leftMouseDragged = 6,
    rightMouseDragged = 7,
    keyDown = 10,
    keyUp = 11,
    flagsChanged = 12,
    scrollWheel = 22,
    otherMouseDown = 25,
    otherMouseUp = 26,
};

using EventMask = std::uint64_t;

constexpr EventMask eventMask(EventType type) { return EventMask{1} << static_cast<int>(type); }

// Modifier flags, with AppKit's bit values.
namespace ModifierFlags {
inline constexpr std::uint64_t shift = 1u << 17;
inline constexpr std::uint64_t control = 1u << 18;
inline constexpr std::uint64_t option = 1u << 19;
inline constexpr std::uint64_t command = 1u << 20;
}  // namespace ModifierFlags

// An event as the application's current event or an event monitor describes it. The scrolling
// deltas are those of a scroll-wheel event (lines for a wheel, points for a touchpad), 0 for any
// other event; the key code is the virtual key code of a key-down or key-up event, 0 for any other.
struct Event {
    EventType type = EventType::leftMouseUp;
    std::uint64_t modifierFlags = 0;
    double scrollingDeltaX = 0;
    double scrollingDeltaY = 0;
    std::uint16_t keyCode = 0;
};

}  // namespace plataforma
