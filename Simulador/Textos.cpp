/*
 * Checks and rewrites typed text byte by byte, with no shared state. Validation and quoting both
 * walk the input through one UTF-8 decoder, whose result tells them how far to advance. Name
 * lookup folds the typed name and the listed ones to one spelling, then compares them for equality
 * or by edit distance. What comes back is the name as the list spells it, not as it was typed.
 */
#include "Simulador/Textos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace quandri_sim {

namespace {

// The length of the UTF-8 sequence that starts the text, or 0 when it is not a valid one (overlong
// forms, surrogates and code points past U+10FFFF are not).
std::size_t sequenciaUtf8(std::string_view texto) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(texto[i]); };
    // Read before any size check, so the text passed in must not be empty.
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
    // A sequence cut off by the end of the text stops here, before its missing bytes are read.
    if (texto.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // The smallest code point that needs n bytes, indexed by n. C0 80 decodes to 0 with n = 2,
    // which is below 0x80, so it is refused as overlong.
    static constexpr std::uint32_t menor[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < menor[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::optional<double> lerNumero(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    double valor = 0;
    // from_chars skips no leading space and takes no plus sign, whatever the locale. It does read
    // "inf" and "nan", which isfinite turns away, and it reports "1e999" as out of range.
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
        // Tested only while text remains, so an input of exactly `limite` characters gets no
        // ellipsis.
        if (caracteres == limite) {
            citado += "…";
            break;
        }
        auto n = sequenciaUtf8(texto);
        unsigned char c = static_cast<unsigned char>(texto[0]);
        if (n == 0 || (n == 1 && (c < 0x20 || c == 0x7F))) {
            citado += '?';
            // A broken sequence gives n = 0, which would never advance; stepping one byte lets
            // decoding resume at the next.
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
    // "é" is valid UTF-8 and gets this far, but its bytes lie outside these ranges.
    for (char c : nome) {
        bool permitido = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '-' || c == '_' || c == '.';
        if (!permitido) return "it may hold only ASCII letters, digits, '-', '_' and '.'";
    }
    // The loop lets dots through, so "." and ".." are refused here.
    if (nome.front() == '.') return "it may not start with '.'";
    return std::nullopt;
}

}  // namespace quandri_sim

namespace quandri_sim {

std::string comoSeDigita(std::string_view nome) {
    std::string saida;
    saida.reserve(nome.size());
    for (std::size_t i = 0; i < nome.size(); ++i) {
        const auto c = static_cast<unsigned char>(nome[i]);
        if (c >= 'A' && c <= 'Z') {
            saida += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < nome.size()) {
            // À to Þ (but ×) are the capitals of à to þ, 0x20 further on.
            auto segundo = static_cast<unsigned char>(nome[i + 1]);
            // É is C3 89 and becomes C3 A9. The second byte 0x97 is ×, which has no lower case.
            if (segundo >= 0x80 && segundo <= 0x9E && segundo != 0x97) segundo += 0x20;
            saida += static_cast<char>(c);
            saida += static_cast<char>(segundo);
            ++i;
        } else if (nome.substr(i, 3) == "…") {
            // The ellipsis takes three bytes: two are skipped here and the third by the loop's own
            // step.
            saida += "...";
            i += 2;
        } else {
            saida += static_cast<char>(c);
        }
    }
    return saida;
}

std::optional<std::string> nomeDigitado(std::string_view digitado, const std::vector<std::string>& nomes) {
    // The whole list is tried for an exact match first, so two names that differ only in case can
    // both be reached.
    for (const auto& n : nomes)
        if (n == digitado) return n;
    const auto procurado = comoSeDigita(digitado);
    for (const auto& n : nomes)
        if (comoSeDigita(n) == procurado) return n;
    return std::nullopt;
}

namespace {

// Edits (insertions, deletions, substitutions of a byte) between two texts.
std::size_t distancia(std::string_view a, std::string_view b) {
    // A single row of the edit table: after round i, linha[j] is the distance between the first i
    // bytes of a and the first j of b.
    std::vector<std::size_t> linha(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) linha[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = linha[0];
        linha[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Still the previous row's value here; it is saved because the next column needs it as
            // its diagonal.
            const std::size_t acima = linha[j];
            linha[j] =
                std::min({linha[j] + 1, linha[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0u : 1u)});
            diagonal = acima;
        }
    }
    return linha[b.size()];
}

}  // namespace

std::optional<std::string> nomeMaisProximo(std::string_view digitado, const std::vector<std::string>& nomes) {
    // Long input is no slip of the hand, and comparing it costs more than it tells.
    if (digitado.empty() || digitado.size() > 64) return std::nullopt;
    const auto procurado = comoSeDigita(digitado);
    std::optional<std::string> melhor;
    std::size_t menor = 0;
    for (const auto& n : nomes) {
        const auto d = distancia(procurado, comoSeDigita(n));
        // A third of the name may be wrong, and never more than three edits.
        const std::size_t tolerancia = std::min<std::size_t>(3, std::max<std::size_t>(1, n.size() / 3));
        // A listed name of up to 5 bytes allows one edit, 6 to 8 allow two, 9 or more allow three.
        // On a tie the earlier name in the list stays.
        if (d > tolerancia || (melhor && d >= menor)) continue;
        melhor = n;
        menor = d;
    }
    return melhor;
}

}  // namespace quandri_sim
