/*
 * Property tests over generated lists: a seed feeds EscolhasSemeadas, which drives
 * GeradorDeListas, and the list then goes through the repair and the checkers in teste. A checker
 * answers std::nullopt when no promise is broken. The second test damages a good repair to show
 * that the checkers notice, and the third sends lists through both file formats. Loop failures
 * print the seed, which is enough to build the same list again.
 */
#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "tests/apoio/ConsertoDaLista.h"
#include "tests/apoio/ListasGeradas.h"

namespace velarim {
namespace {

using teste::ElencoDaLista;
using teste::EscolhasSemeadas;
using teste::GeradorDeListas;

// Lists of every shape, from fixed seeds: whatever the list, the rules keep their promises.
TEST(ListasGeradas, EveryRepairKeepsTheListsPromisesAndIsDoneOnceForGood) {
    const ElencoDaLista elenco;
    const teste::RegrasDaLista regras = teste::regrasDo(elenco);
    long consertadas = 0;
    for (std::uint64_t semente = 1; semente <= 400; ++semente) {
        EscolhasSemeadas escolhas(semente);
        const auto lista = GeradorDeListas(escolhas, elenco).lista();
        EXPECT_EQ(teste::quebraDoConsertoDuasVezes(lista, regras), std::nullopt) << "seed " << semente;
        for (const auto& app : elenco.apps) {
            EXPECT_EQ(teste::quebraDoIndice(app.bundle, app.executavel, lista), std::nullopt)
                << "seed " << semente;
            // The index must also hold when the app is known by its bundle alone, without an
            // executable.
            EXPECT_EQ(teste::quebraDoIndice(app.bundle, std::nullopt, lista), std::nullopt)
                << "seed " << semente;
        }
        // The repair edits the list it is given, so the count runs on a copy.
        auto copia = lista;
        if (!ListaDaBarra::consertarTodasAsVelhas(copia, regras.executavelDe, regras.existe).empty())
            ++consertadas;
    }
    // The generator is only worth it if it makes lists that need repairs, and lists that do not.
    EXPECT_GT(consertadas, 40);
    // Together the two bounds ask for 41 to 359 lists needing repair out of 400.
    EXPECT_LT(consertadas, 360);
}

TEST(ListasGeradas, TheSameSeedGivesTheSameListAndTheCheckersCatchABrokenRepair) {
    EscolhasSemeadas a(7), b(7);
    EXPECT_EQ(GeradorDeListas(a).lista(), GeradorDeListas(b).lista());

    const ElencoDaLista elenco;
    const teste::RegrasDaLista regras = teste::regrasDo(elenco);
    // Keys and values alternate in the list: index 0 is the key "par" and index 1 its dictionary.
    // The damage done below relies on those positions.
    const ListaDaBarra::Lista antes = {
        "par", plataforma::PropertyList::Dictionary{
                   {"location", GeradorDeListas::formaDeBundle("com.exemplo.nuvem")},
                   {"menuItemLocations", plataforma::PropertyList::Array{GeradorDeListas::formaDeExecutavel(
                                             "file:///Applications/Nuvem%202.app/Contents/MacOS/Nuvem")}}}};
    auto depois = antes;
    const auto consertados = ListaDaBarra::consertarTodasAsVelhas(depois, regras.executavelDe, regras.existe);
    // Fatal on failure, because the refusals below prove something only if the undamaged repair is
    // accepted.
    ASSERT_EQ(teste::quebraDoConserto(antes, depois, consertados, regras), std::nullopt);
    auto chaveMudada = depois;
    chaveMudada[0] = "outro";
    EXPECT_NE(teste::quebraDoConserto(antes, chaveMudada, consertados, regras), std::nullopt);
    auto permissaoMudada = depois;
    (*permissaoMudada[1].dictionary())["isAllowed"] = false;
    EXPECT_NE(teste::quebraDoConserto(antes, permissaoMudada, consertados, regras), std::nullopt);
    // Here the list was left as it was while consertados still reports repairs.
    EXPECT_NE(teste::quebraDoConserto(antes, antes, consertados, regras), std::nullopt);
}

// Later tests write the generated lists into the Control Center file, in either format, and expect
// them back as they were.
TEST(ListasGeradas, AGeneratedListReadsBackEqualFromABinaryAndAnXMLFile) {
    using namespace plataforma::simulada;
    for (std::uint64_t semente = 1; semente <= 100; ++semente) {
        EscolhasSemeadas escolhas(semente);
        const plataforma::PropertyList lista = GeradorDeListas(escolhas).lista();
        EXPECT_EQ(readPropertyList(binaryPropertyList(lista)), lista) << "seed " << semente;
        EXPECT_EQ(readPropertyList(plataforma::dataFromText(xmlPropertyList(lista))), lista)
            << "seed " << semente;
    }
}

}  // namespace
}  // namespace velarim
