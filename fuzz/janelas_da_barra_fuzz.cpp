// The window list is another process's answer: any property list, read as the app reads it.

#include <cstddef>
#include <cstdint>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Velarim/JanelasDaBarra.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    auto lido = plataforma::simulada::readPropertyList(plataforma::Data(bytes, bytes + size));
    if (!lido || !lido->array()) return 0;
    for (long camada : {25L, 101L}) {
        for (const auto& trecho : velarim::JanelasDaBarra::trechos(*lido->array(), camada)) {
            // A huge X can swallow a small width; the span never runs backwards.
            if (trecho.upperBound < trecho.lowerBound) __builtin_trap();
        }
        (void)velarim::JanelasDaBarra::algumaNaCamada(*lido->array(), camada);
        (void)velarim::JanelasDaBarra::algumaDoProcessoAcima(*lido->array(), 501, camada);
    }
    return 0;
}
