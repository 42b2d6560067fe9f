// Localisation tables come from outside the program: any bytes must parse without a crash or a
// hang, and every text handed on must be valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Plataforma/Simulada/Machine/StringsFile.h"

namespace {

bool utf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plataforma::Data bytes(data, data + size);
    auto tabela = plataforma::simulada::parseStrings(bytes);
    for (const auto& [chave, valor] : tabela.entries) {
        if (!utf8Valido(chave) || !utf8Valido(valor)) std::abort();
    }
    for (const auto& p : tabela.problems) {
        if (p.line == 0) std::abort();
    }
    return 0;
}
