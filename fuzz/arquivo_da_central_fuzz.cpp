// The Control Center preferences file is another program's: its bytes, the list archived inside it
// under "trackedApplications" and that list's rows may be anything. Read as the app reads them, the
// list rules keep their promises on whatever list comes out.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "fuzz/Exigir.h"
#include "tests/apoio/ConsertoDaLista.h"
#include "tests/apoio/ListasGeradas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace velarim::teste;
    using plataforma::simulada::readPropertyList;
    const auto arquivo = readPropertyList(plataforma::Data(bytes, bytes + size));
    if (!arquivo) return 0;
    const auto* guardada = arquivo->find("trackedApplications");
    if (!guardada || !guardada->data()) return 0;
    const auto lida = readPropertyList(*guardada->data());
    if (!lida || !lida->array()) return 0;
    const auto& lista = *lida->array();

    static const ElencoDaLista elenco;
    static const RegrasDaLista regras = regrasDo(elenco);
    exigir(quebraDoConsertoDuasVezes(lista, regras));
    // Every owner the file names, and the apps of the machine, are looked up.
    std::set<std::string> apps;
    for (const auto& app : elenco.apps) apps.insert(app.bundle);
    for (std::size_t p = 1; p < lista.size(); p += 2)
        if (auto dono = velarim::ListaDaBarra::identificador(lista[p].find("location"))) apps.insert(*dono);
    for (const auto& app : apps) {
        exigir(quebraDoIndice(app, elenco.executavelDe(app), lista));
        exigir(quebraDoIndice(app, std::nullopt, lista));
    }
    return 0;
}
