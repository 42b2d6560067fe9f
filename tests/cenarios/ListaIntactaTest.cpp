// The list belongs to the system: hiding apps and giving them back leaves it as found, over lists
// made up from many seeds, in both formats.

#include "Plataforma/Simulada/ControlCenterList.h"
#include "Plataforma/Simulada/PropertyListCodec.h"
#include "Velarim/CentralDeControle.h"
#include "VelarimCore/ListaDaBarra.h"
#include "tests/apoio/ConsertoDaLista.h"
#include "tests/apoio/ListasGeradas.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::PropertyList;
using plataforma::PropertyListFormat;
namespace simulada = plataforma::simulada;

SimulatedMac::Options noMacOS27() {
    SimulatedMac::Options opcoes;
    opcoes.systemVersion = {27, 0, 0};
    return opcoes;
}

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

// Equal but for "isAllowed", which may have become true where it was no Boolean.
void esperarIgual(const PropertyList& antes, const PropertyList& depois, const std::string& onde) {
    auto* linhaAntes = antes.dictionary();
    auto* linhaDepois = depois.dictionary();
    if (!linhaAntes || !linhaDepois || antes == depois) {
        EXPECT_EQ(depois, antes) << onde;
        return;
    }
    auto semFlag = [](PropertyList::Dictionary linha) {
        linha.erase("isAllowed");
        return linha;
    };
    EXPECT_EQ(semFlag(*linhaDepois), semFlag(*linhaAntes)) << onde;
    auto* flagAntes = antes.find("isAllowed");
    auto* flagDepois = depois.find("isAllowed");
    ASSERT_TRUE(flagDepois) << onde;
    EXPECT_EQ(flagDepois->boolean(), std::optional<bool>(true)) << onde;
    EXPECT_FALSE(flagAntes && flagAntes->boolean()) << onde << ": a Boolean flag came back changed";
}

// The apps of the generated lists, where the simulated desktop has them: the app's executable
// lookup and the disk's file test then agree with the generator's.
velarim::teste::ElencoDaLista elencoDaMesa() {
    velarim::teste::ElencoDaLista elenco;
    elenco.apps = {
        {"com.exemplo.nuvem", "/Applications/Nuvem.app/Contents/MacOS/Nuvem"},
        {"com.exemplo.timer", "/Applications/Timer.app/Contents/MacOS/Timer"},
        {"com.exemplo.lembretes", "/Applications/Lembretes.app/Contents/MacOS/Lembretes"},
        {"com.exemplo.desinstalado", std::nullopt},
    };
    return elenco;
}

TEST_F(ListaIntactaTest, HidingAndGivingBackLeavesEveryOtherKeyElementAndValueAsFound) {
    primeiroUsoComASetaNoLugar();
    const auto arquivo = simulada::controlCenterFilePath();
    mac.securityScopedBookmarks().chosen(arquivo);
    const auto elenco = elencoDaMesa();
    for (const auto& presente : elenco.presentes)
        mac.fileSystem().writeFile(presente, plataforma::dataFromText("x"));
    const velarim::teste::RegrasDaLista regras = velarim::teste::regrasDo(elenco);
    int devolvidos = 0, consertadas = 0;
    for (std::uint64_t semente = 1; semente <= 60; ++semente)
        for (auto formato : {PropertyListFormat::binary, PropertyListFormat::xml}) {
            const auto onde =
                "seed " + std::to_string(semente) + (formato == PropertyListFormat::xml ? " xml" : "");
            velarim::teste::EscolhasSemeadas escolhas(semente);
            velarim::teste::GeradorDeListas gerar(escolhas, elenco);
            const auto lista = gerar.lista();
            PropertyList::Dictionary outras{{"outra", PropertyList(std::int64_t{7})},
                                            {"versao", PropertyList("27.0")}};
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

            auto arquivoLido = plataforma::simulada::readPropertyList(*mac.fileSystem().contentsAt(arquivo));
            ASSERT_TRUE(arquivoLido && arquivoLido->dictionary()) << onde;
            auto chaves = *arquivoLido->dictionary();
            chaves.erase("trackedApplications");
            EXPECT_EQ(chaves, outras) << onde;
            auto depois = simulada::readTrackedApplications(*mac.fileSystem().contentsAt(arquivo));
            ASSERT_TRUE(depois) << onde;
            EXPECT_EQ(depois->format, formato) << onde;
            ASSERT_EQ(depois->list.size(), lista.size()) << onde;
            for (std::size_t i = 0; i < lista.size(); ++i)
                esperarIgual(consertada[i], depois->list[i], onde + ", element " + std::to_string(i));
        }
    // The lists were hidden from, given back to and repaired, not merely left alone.
    EXPECT_GT(devolvidos, 60);
    EXPECT_GT(consertadas, 5);
}

}  // namespace
}  // namespace cenarios
