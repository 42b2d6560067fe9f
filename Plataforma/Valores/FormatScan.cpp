#include "Plataforma/Valores/FormatScan.h"

#include <charconv>

namespace plataforma {

std::string scanFormat(std::string_view f, const FormatRules& rules,
                       const std::function<void(const FormatDirective&, std::string&)>& render) {
    std::string saida;
    saida.reserve(f.size() + 16);
    std::size_t proximo = 0;  // the next argument for directives without a position
    std::size_t i = 0;
    while (i < f.size()) {
        if (f[i] != '%') {
            saida += f[i++];
            continue;
        }
        std::size_t inicio = i++;
        if (i < f.size() && f[i] == '%') {
            saida += '%';
            ++i;
            continue;
        }
        FormatDirective diretiva;
        // Optional position: digits followed by '$'.
        std::optional<std::size_t> posicao;
        if (rules.positions) {
            std::size_t j = i;
            while (j < f.size() && f[j] >= '0' && f[j] <= '9') ++j;
            if (j > i && j < f.size() && f[j] == '$') {
                std::size_t n = 0;
                auto [fim, erro] = std::from_chars(f.data() + i, f.data() + j, n);
                (void)fim;
                if (erro == std::errc() && n >= 1) posicao = n - 1;
                i = j + 1;
            }
        }
        // Optional decorations in braces.
        if (rules.decorations && i < f.size() && f[i] == '{') {
            auto fecha = f.find('}', i);
            if (fecha == std::string_view::npos) {
                saida.append(f.substr(inicio));
                break;
            }
            diretiva.decorations = f.substr(i + 1, fecha - i - 1);
            i = fecha + 1;
        }
        // Length modifiers, then the conversion.
        std::size_t comprimento = 0;
        while (i < f.size() && (f[i] == 'l' || f[i] == 'h' || f[i] == 'q' || f[i] == 'z')) {
            ++i;
            ++comprimento;
        }
        if (i >= f.size()) {
            saida.append(f.substr(inicio));
            break;
        }
        if (comprimento > rules.longestLength) {
            saida.append(f.substr(inicio, i - inicio));
            continue;
        }
        diretiva.conversion = f[i++];
        if (rules.conversions.find(diretiva.conversion) == std::string_view::npos) {
            saida.append(f.substr(inicio, i - inicio));
            continue;
        }
        diretiva.argument = posicao ? *posicao : proximo++;
        render(diretiva, saida);
    }
    return saida;
}

}  // namespace plataforma
