/*
 * Decodes four characters at a time into one to three bytes, and drops the whole result at the
 * first character out of place. Spaces and line breaks are not skipped, and an empty text gives
 * empty data, not an absent value.
 */
#include "Tessela/Base64.h"

namespace tessela {

namespace {

int valorDe(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<plataforma::Data> decodificarBase64(std::string_view texto) {
    if (texto.size() % 4 != 0) return std::nullopt;
    plataforma::Data bytes;
    bytes.reserve(texto.size() / 4 * 3);
    for (std::size_t i = 0; i < texto.size(); i += 4) {
        const bool ultimo = i + 4 == texto.size();
        int partes[4];
        int enchimento = 0;
        for (int j = 0; j < 4; ++j) {
            const char c = texto[i + j];
            // Padding only at the end, in the last two places.
            if (c == '=' && ultimo && j >= 2 && (j == 3 || texto[i + 3] == '=')) {
                partes[j] = 0;
                ++enchimento;
                continue;
            }
            partes[j] = valorDe(c);
            // A misplaced '=' ends here too, since valorDe gives it -1; the second test refuses a
            // character after padding.
            if (partes[j] < 0 || enchimento > 0) return std::nullopt;
        }
        // "TWE=" gives 19, 22, 4 and 0, which pack into 0x4D6100; one padding mark drops the last
        // byte and leaves 4D 61.
        const unsigned bloco = (partes[0] << 18) | (partes[1] << 12) | (partes[2] << 6) | partes[3];
        bytes.push_back(static_cast<std::uint8_t>(bloco >> 16));
        if (enchimento < 2) bytes.push_back(static_cast<std::uint8_t>(bloco >> 8));
        if (enchimento < 1) bytes.push_back(static_cast<std::uint8_t>(bloco));
    }
    return bytes;
}

}  // namespace tessela
