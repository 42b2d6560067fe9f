#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plataforma {

// Carbon's modifier masks, as RegisterEventHotKey takes them.
namespace CarbonModifiers {
inline constexpr std::uint32_t command = 1u << 8;   // cmdKey
inline constexpr std::uint32_t shift = 1u << 9;     // shiftKey
inline constexpr std::uint32_t option = 1u << 11;   // optionKey
inline constexpr std::uint32_t control = 1u << 12;  // controlKey
inline constexpr std::uint32_t all = command | shift | option | control;
}  // namespace CarbonModifiers

// A few of the Mac's virtual key codes (Events.h of Carbon), by their kVK_ names.
namespace KeyCode {
inline constexpr std::uint16_t ansiH = 4;
inline constexpr std::uint16_t tab = 48;
inline constexpr std::uint16_t deleteBackward = 51;
inline constexpr std::uint16_t escape = 53;
inline constexpr std::uint16_t deleteForward = 117;
}  // namespace KeyCode

// Carbon's mask from AppKit's device-independent modifier flags, and back.
std::uint32_t carbonModifiers(std::uint64_t modifierFlags);
std::uint64_t modifierFlags(std::uint32_t carbonModifiers);

// What a Mac shows for the key of a virtual key code on a US layout: "H", "5", "F6", "←", "Space".
// Absent for a code no key of the table has.
std::optional<std::string> keyGlyph(std::uint16_t keyCode);
// A combination as a Mac's menus show it: the modifiers' glyphs in the order ⌃⌥⇧⌘, then the key.
std::string combinationGlyphs(std::uint16_t keyCode, std::uint32_t carbonModifiers);

// Reads a combination written with glyphs ("⌃⌥⌘H") or spelled, joined with "+" ("ctrl+alt+cmd+h",
// "control+option+command+space", "shift+cmd+f6"); case does not matter. Absent when a part is
// neither a modifier nor a key of the table, or when there is not exactly one key.
struct KeyCombination {
    std::uint16_t keyCode = 0;
    std::uint32_t carbonModifiers = 0;
    friend bool operator==(const KeyCombination&, const KeyCombination&) = default;
};
std::optional<KeyCombination> parseKeyCombination(std::string_view text);

}  // namespace plataforma
