#include "Plataforma/Valores/Format.h"

#include <cstdio>

#include "Plataforma/Valores/FormatScan.h"

namespace plataforma {

namespace {

std::string descricao(const FormatArgument& a) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, double>) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%g", v);
                return buf;
            } else {
                return std::to_string(v);
            }
        },
        a);
}

std::string comoInteiro(const FormatArgument& a, bool semSinal) {
    return std::visit(
        [semSinal](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, double>) {
                return std::to_string(static_cast<std::int64_t>(v));
            } else if (semSinal) {
                return std::to_string(static_cast<std::uint64_t>(v));
            } else {
                return std::to_string(static_cast<std::int64_t>(v));
            }
        },
        a);
}

}  // namespace

std::string formatString(std::string_view f, std::span<const FormatArgument> args) {
    static constexpr FormatRules regras{.positions = true, .longestLength = 2, .conversions = "@diu"};
    return scanFormat(f, regras, [&](const FormatDirective& d, std::string& saida) {
        if (d.argument >= args.size()) return;
        if (d.conversion == '@') {
            saida += descricao(args[d.argument]);
        } else {
            saida += comoInteiro(args[d.argument], d.conversion == 'u');
        }
    });
}

}  // namespace plataforma
