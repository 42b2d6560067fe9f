#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plataforma {

// What a family of printf-style formats accepts between the % and the conversion.
struct FormatRules {
    bool positions = false;         // %2$lld: an argument named by its place, from 1
    bool decorations = false;       // %{public}s: words in braces after the %
    std::size_t longestLength = 2;  // the most length letters (l, h, q, z) a directive may carry
    std::string_view conversions;   // the conversion letters it knows
};

// One known directive, as a scan finds it.
struct FormatDirective {
    std::size_t argument = 0;      // which argument it takes, from 0
    std::string_view decorations;  // what stood between the braces, without them
    char conversion = 0;
};

// Walks a format: copies its plain text and %% as %, and hands each known directive to `render`,
// which appends what it stands for. An unknown directive, or one the format ends within, is copied
// as it stands.
std::string scanFormat(std::string_view format, const FormatRules& rules,
                       const std::function<void(const FormatDirective&, std::string&)>& render);

}  // namespace plataforma
