/*
 * Turns name and value pairs into a URL query in two passes, percent-encoding each part and then
 * replacing the plus signs left in the joined text.
 */
#include "Tessela/Consulta.h"

#include <string_view>

namespace tessela {

namespace {

bool livre(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // The rest of what a query may hold unencoded, but the items' own separators "&" and "=".
    return std::string_view("-._~!$'()*+,;:@/?").find(static_cast<char>(c)) != std::string_view::npos;
}

// Works byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9". The bytes are taken as unsigned
// because a negative char would index outside hex.
std::string codificar(const std::string& texto) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string saida;
    for (unsigned char c : texto) {
        if (livre(c)) {
            saida += static_cast<char>(c);
        } else {
            saida += '%';
            saida += hex[c >> 4];
            saida += hex[c & 0xF];
        }
    }
    return saida;
}

}  // namespace

std::string consulta(const std::vector<std::pair<std::string, std::string>>& itens) {
    std::string saida;
    for (const auto& [nome, valor] : itens) {
        // Even an empty name and value leave "=" behind, so saida is empty only before the first
        // item.
        if (!saida.empty()) saida += '&';
        saida += codificar(nome) + "=" + codificar(valor);
    }
    // livre lets "+" through, and the encoding itself never writes one, so each plus here comes
    // from an item: "a+b" ends as "a%2Bb".
    std::string semMais;
    for (char c : saida) semMais += c == '+' ? std::string("%2B") : std::string(1, c);
    return semMais;
}

}  // namespace tessela
