#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace plataforma {

// One argument of an Apple format string.
using FormatArgument = std::variant<std::int64_t, std::uint64_t, double, std::string>;

// Renders an Apple format string as String(format:) would: %@ (an object's description: a text as
// it is, a number in decimal), %d %ld %lld (signed), %u %lu %llu (unsigned), %% and the positional
// forms (%1$@, %2$lld) that translations use to reorder. Formats come from translation files, so a
// missing argument renders as nothing and an unknown directive is copied as it stands: a bad table
// can spoil a text, never the program.
std::string formatString(std::string_view format, std::span<const FormatArgument> arguments);

template <typename... Args>
std::string format(std::string_view formato, Args&&... args);

namespace detalhe {
// By the built-in types, each of them distinct: std::int64_t is long on Linux, long long on a Mac.
inline FormatArgument argumento(int v) { return std::int64_t{v}; }
inline FormatArgument argumento(long v) { return static_cast<std::int64_t>(v); }
inline FormatArgument argumento(long long v) { return static_cast<std::int64_t>(v); }
inline FormatArgument argumento(unsigned v) { return std::uint64_t{v}; }
inline FormatArgument argumento(unsigned long v) { return static_cast<std::uint64_t>(v); }
inline FormatArgument argumento(unsigned long long v) { return static_cast<std::uint64_t>(v); }
inline FormatArgument argumento(double v) { return v; }
inline FormatArgument argumento(std::string v) { return v; }
inline FormatArgument argumento(std::string_view v) { return std::string(v); }
inline FormatArgument argumento(const char* v) { return std::string(v); }
}  // namespace detalhe

template <typename... Args>
std::string format(std::string_view formato, Args&&... args) {
    const FormatArgument lista[] = {detalhe::argumento(std::forward<Args>(args))..., FormatArgument{}};
    return formatString(formato, std::span(lista, sizeof...(Args)));
}

}  // namespace plataforma
