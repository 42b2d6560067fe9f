// The system's list of apps allowed in the menu bar belongs to another program: whatever shape it
// takes, the rules find only rows, and a repair changes nothing but the entries of the rows it
// names, and only once. The fuzzer's bytes choose the list.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "tests/apoio/ConsertoDaLista.h"
#include "tests/apoio/ListasGeradas.h"

namespace {

// Says which promise broke before stopping, so the crash report tells it.
void exigir(const std::optional<std::string>& quebra) {
    if (!quebra) return;
    std::fprintf(stderr, "broken: %s\n", quebra->c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace velarim::teste;
    static const ElencoDaLista elenco;
    static const RegrasDaLista regras{[](const std::string& b) { return elenco.executavelDe(b); },
                                      [](const std::string& c) { return elenco.existe(c); }};
    EscolhasDeBytes escolhas(bytes, size);
    const auto lista = GeradorDeListas(escolhas, elenco).lista();
    exigir(quebraDoConsertoDuasVezes(lista, regras));
    for (const auto& app : elenco.apps) {
        exigir(quebraDoIndice(app.bundle, app.executavel, lista));
        exigir(quebraDoIndice(app.bundle, std::nullopt, lista));
    }
    return 0;
}
