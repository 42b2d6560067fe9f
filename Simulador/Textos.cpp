#include "Simulador/Textos.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace quandri_sim {

namespace {

// The length of the UTF-8 sequence that starts the text, or 0 when it is not a valid one (overlong
// forms, surrogates and code points past U+10FFFF are not).
std::size_t sequenciaUtf8(std::string_view texto) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(texto[i]); };
    std::uint8_t b0 = byte(0);
    if (b0 < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (texto.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    static constexpr std::uint32_t menor[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < menor[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::optional<double> lerNumero(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    double valor = 0;
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro != std::errc{} || fim != texto.data() + texto.size() || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

bool utf8Valido(std::string_view texto) {
    while (!texto.empty()) {
        auto n = sequenciaUtf8(texto);
        if (n == 0) return false;
        texto.remove_prefix(n);
    }
    return true;
}

std::string citar(std::string_view texto, std::size_t limite) {
    std::string citado = "\"";
    std::size_t caracteres = 0;
    while (!texto.empty()) {
        if (caracteres == limite) {
            citado += "…";
            break;
        }
        auto n = sequenciaUtf8(texto);
        unsigned char c = static_cast<unsigned char>(texto[0]);
        if (n == 0 || (n == 1 && (c < 0x20 || c == 0x7F))) {
            citado += '?';
            n = 1;
        } else {
            citado.append(texto.substr(0, n));
        }
        texto.remove_prefix(n);
        ++caracteres;
    }
    return citado + "\"";
}

std::optional<std::string> problemaDoNomeDeFoto(std::string_view nome) {
    if (nome.empty()) return "it is empty";
    if (!utf8Valido(nome)) return "it is not valid UTF-8";
    if (nome.size() > limiteDoNomeDeFoto)
        return "it is longer than " + std::to_string(limiteDoNomeDeFoto) + " characters";
    for (char c : nome) {
        bool permitido = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '-' || c == '_' || c == '.';
        if (!permitido) return "it may hold only ASCII letters, digits, '-', '_' and '.'";
    }
    if (nome.front() == '.') return "it may not start with '.'";
    return std::nullopt;
}

}  // namespace quandri_sim
