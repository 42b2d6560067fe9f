// The system's list of apps allowed in the menu bar belongs to another program: whatever shape it
// takes, the rules find only rows, and a repair changes nothing but the entries of the rows it
// names, and only once. The fuzzer's bytes choose the list.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz/Exigir.h"
#include "tests/apoio/ConsertoDaLista.h"
#include "tests/apoio/ListasGeradas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace velarim::teste;
    static const ElencoDaLista elenco;
    static const RegrasDaLista regras = regrasDo(elenco);
    EscolhasDeBytes escolhas(bytes, size);
    const auto lista = GeradorDeListas(escolhas, elenco).lista();
    exigir(quebraDoConsertoDuasVezes(lista, regras));
    for (const auto& app : elenco.apps) {
        exigir(quebraDoIndice(app.bundle, app.executavel, lista));
        exigir(quebraDoIndice(app.bundle, std::nullopt, lista));
    }
    return 0;
}
