#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace plataforma::simulada {

// Deeper than any preferences file nests; libplist and the codec recurse once per level.
inline constexpr int propertyListMaximumDepth = 512;

// Checks made on untrusted bytes before libplist 2.2 sees them, for what it would crash, hang or
// exhaust memory on. A false means the bytes are refused; a true still leaves libplist to refuse what
// is malformed in other ways.
//
// A binary list's object graph: no cycle, no nesting past the maximum depth, no expansion of shared
// objects past a fixed budget, no text holding a NUL, every object within the file.
bool binaryPropertyListIsSafe(std::span<const std::uint8_t> bytes);
// The same check, telling a list refused for its expansion alone (it may be whole and valid, only
// larger than the budget) from one refused as malformed.
enum class BinaryPropertyListCheck { safe, malformed, tooLarge };
BinaryPropertyListCheck checkBinaryPropertyList(std::span<const std::uint8_t> bytes);
// An XML list's text: ends with its closing </plist> tag (libplist takes a truncated document as a
// whole one), holds no NUL, and nests arrays and dictionaries no deeper than the maximum depth.
bool xmlPropertyListIsSafe(std::string_view text);

}  // namespace plataforma::simulada
