#include "Plataforma/Valores/Format.h"

#include <charconv>
#include <cstdio>
#include <optional>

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
    std::string saida;
    saida.reserve(f.size() + 16);
    std::size_t proximo = 0;  // the next argument for directives without a position
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c != '%') {
            saida += c;
            ++i;
            continue;
        }
        std::size_t inicio = i++;
        if (i < f.size() && f[i] == '%') {
            saida += '%';
            ++i;
            continue;
        }
        // Optional position: digits followed by '$'.
        std::optional<std::size_t> posicao;
        std::size_t j = i;
        while (j < f.size() && f[j] >= '0' && f[j] <= '9') ++j;
        if (j > i && j < f.size() && f[j] == '$') {
            std::size_t n = 0;
            auto [fim, erro] = std::from_chars(f.data() + i, f.data() + j, n);
            (void)fim;
            if (erro == std::errc() && n >= 1) posicao = n - 1;
            i = j + 1;
        }
        // Length modifiers, then the conversion.
        std::size_t comprimento = 0;
        while (i < f.size() && (f[i] == 'l' || f[i] == 'h' || f[i] == 'q' || f[i] == 'z')) {
            ++i;
            ++comprimento;
        }
        if (i >= f.size() || comprimento > 2) {
            saida.append(f.substr(inicio, i - inicio));
            continue;
        }
        char conversao = f[i++];
        bool conhecida = conversao == '@' || conversao == 'd' || conversao == 'i' || conversao == 'u';
        if (!conhecida) {
            saida.append(f.substr(inicio, i - inicio));
            continue;
        }
        std::size_t indice = posicao ? *posicao : proximo++;
        if (indice >= args.size()) continue;
        if (conversao == '@') {
            saida += descricao(args[indice]);
        } else {
            saida += comoInteiro(args[indice], conversao == 'u');
        }
    }
    return saida;
}

}  // namespace plataforma
