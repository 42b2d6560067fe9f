// Crash reports come from outside the program: any file may sit in DiagnosticReports under a
// report's name. Whatever the bytes, the header reader answers without a crash, a hang or an
// exception, and a crash it reports has "309" in its header line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Tessela/RelatoriosDeErro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader never sees more than one bounded read.
    const std::size_t lidos = std::min(size, tessela::Suporte::bytesLidos);
    const plataforma::Data inicio(data, data + lidos);
    if (tessela::Suporte::cabecalhoDeQueda(inicio)) {
        const std::string_view texto(reinterpret_cast<const char*>(inicio.data()), inicio.size());
        if (texto.find("309") == std::string_view::npos) std::abort();
    }
    return 0;
}
