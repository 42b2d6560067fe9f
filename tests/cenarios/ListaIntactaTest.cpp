// The list belongs to the system: hiding apps and giving them back leaves it as found, over lists
// made up from many seeds, in both formats.

#include "Plataforma/Simulada/ControlCenterList.h"
#include "Plataforma/Simulada/PropertyListCodec.h"
#include "Velarim/CentralDeControle.h"
#include "tests/cenarios/Cenario.h"
#include "tests/cenarios/ListasGeradas.h"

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

TEST_F(ListaIntactaTest, HidingAndGivingBackLeavesEveryOtherKeyElementAndValueAsFound) {
    primeiroUsoComASetaNoLugar();
    const auto arquivo = simulada::controlCenterFilePath();
    mac.securityScopedBookmarks().chosen(arquivo);
    std::vector<std::string> apps{"com.exemplo.nuvem", "com.exemplo.timer", "com.exemplo.notas",
                                  "com.exemplo.clima", "com.exemplo.sumido"};
    std::vector<std::string> executaveis{"/Applications/Timer.app/Contents/MacOS/Timer",
                                         "/Applications/./Notas.app//Contents/MacOS/Notas"};
    int devolvidos = 0;
    for (unsigned semente = 1; semente <= 60; ++semente)
        for (auto formato : {PropertyListFormat::binary, PropertyListFormat::xml}) {
            const auto onde =
                "seed " + std::to_string(semente) + (formato == PropertyListFormat::xml ? " xml" : "");
            ListasGeradas gerar(semente, apps, executaveis);
            const auto lista = gerar.lista();
            const auto outras = gerar.outrasChaves();
            simulada::installControlCenterList(mac, lista, formato, outras);

            std::map<std::string, bool> esconder;
            for (const auto& app : gerar.algunsApps()) esconder[app] = false;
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
                esperarIgual(lista[i], depois->list[i], onde + ", element " + std::to_string(i));
        }
    // The lists were hidden from and given back to, not merely left alone.
    EXPECT_GT(devolvidos, 60);
}

}  // namespace
}  // namespace cenarios
