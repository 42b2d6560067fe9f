// The list belongs to the system: hiding apps and giving them back leaves it as found, over lists
// made up from many seeds, in both formats.

#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Velarim/CentralDeControle.h"
#include "VelarimCore/ListaDaBarra.h"
#include "tests/apoio/ConsertoDaLista.h"
#include "tests/apoio/ListasGeradas.h"
#include "tests/cenarios/Cenario.h"
#include "tests/cenarios/ListaComoAchada.h"
#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

using plataforma::PropertyList;
using plataforma::PropertyListFormat;
namespace simulada = plataforma::simulada;

class ListaIntactaTest : public Cenario {
protected:
    ListaIntactaTest() : Cenario(noMacOS27()) {}

    std::vector<std::string> permitir(const std::map<std::string, bool>& pedidos) {
        std::vector<std::string> feitos;
        plataforma::mainRunLoop().async([&] { feitos = velarim::CentralDeControle::permitir(pedidos); });
        mac.runUntilIdle();
        return feitos;
    }
};

TEST_F(ListaIntactaTest, HidingAndGivingBackLeavesEveryOtherKeyElementAndValueAsFound) {
    primeiroUsoComASetaNoLugar();
    const auto arquivo = simulada::controlCenterFilePath();
    mac.securityScopedBookmarks().chosen(arquivo);
    const auto elenco = elencoNoDisco(mac);
    const velarim::teste::RegrasDaLista regras = velarim::teste::regrasDo(elenco);
    int devolvidos = 0, consertadas = 0;
    for (std::uint64_t semente = 1; semente <= 60; ++semente)
        for (auto formato : {PropertyListFormat::binary, PropertyListFormat::xml}) {
            const auto onde =
                "seed " + std::to_string(semente) + (formato == PropertyListFormat::xml ? " xml" : "");
            velarim::teste::EscolhasSemeadas escolhas(semente);
            velarim::teste::GeradorDeListas gerar(escolhas, elenco);
            const auto lista = gerar.lista();
            const auto& outras = outrasChaves();
            simulada::installControlCenterList(mac, lista, formato, outras);
            // What the repair of stale rows makes of it: the one change besides the flags.
            auto consertada = lista;
            const auto consertados =
                velarim::ListaDaBarra::consertarTodasAsVelhas(consertada, regras.executavelDe, regras.existe);
            ASSERT_FALSE(velarim::teste::quebraDoConserto(lista, consertada, consertados, regras)) << onde;
            consertadas += !consertados.empty();

            std::map<std::string, bool> esconder{{"com.exemplo.fora-da-lista", false}};
            for (const auto& app : elenco.apps)
                if (escolhas.chance(2, 3)) esconder[app.bundle] = false;
            std::map<std::string, bool> devolver;
            for (const auto& app : permitir(esconder)) devolver[app] = true;
            devolvidos += static_cast<int>(devolver.size());
            permitir(devolver);

            esperarComoAchada(mac, arquivo, outras, formato, consertada, onde);
        }
    // The lists were hidden from, given back to and repaired, not merely left alone.
    EXPECT_GT(devolvidos, 60);
    EXPECT_GT(consertadas, 5);
}

}  // namespace
}  // namespace cenarios
