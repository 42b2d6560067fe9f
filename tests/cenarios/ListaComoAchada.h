#pragma once

// What the property tests of the Control Center file share: the desktop's cast of apps, and the
// check that the file came back as found but for the flags the app set.

#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "tests/apoio/ListasGeradas.h"

namespace cenarios {

// Equal but for "isAllowed", which may have become true where it was no Boolean; equal outright
// when the flags too are to come back as found.
inline void esperarIgual(const plataforma::PropertyList& antes, const plataforma::PropertyList& depois,
                         const std::string& onde, bool flagsComoAchadas = false) {
    auto* linhaAntes = antes.dictionary();
    auto* linhaDepois = depois.dictionary();
    if (flagsComoAchadas || !linhaAntes || !linhaDepois || antes == depois) {
        EXPECT_EQ(depois, antes) << onde;
        return;
    }
    auto semFlag = [](plataforma::PropertyList::Dictionary linha) {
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
inline velarim::teste::ElencoDaLista elencoDaMesa() {
    velarim::teste::ElencoDaLista elenco;
    elenco.apps = {
        {"com.exemplo.nuvem", "/Applications/Nuvem.app/Contents/MacOS/Nuvem"},
        {"com.exemplo.timer", "/Applications/Timer.app/Contents/MacOS/Timer"},
        {"com.exemplo.lembretes", "/Applications/Lembretes.app/Contents/MacOS/Lembretes"},
        {"com.exemplo.desinstalado", std::nullopt},
    };
    return elenco;
}

// The cast, with the programs it says are present on the simulated disk.
inline velarim::teste::ElencoDaLista elencoNoDisco(plataforma::simulada::SimulatedMac& mac) {
    auto elenco = elencoDaMesa();
    for (const auto& presente : elenco.presentes)
        mac.fileSystem().writeFile(presente, plataforma::dataFromText("x"));
    return elenco;
}

// The file's keys besides the list, which must come back as they were.
inline const plataforma::PropertyList::Dictionary& outrasChaves() {
    static const plataforma::PropertyList::Dictionary outras{
        {"outra", plataforma::PropertyList(std::int64_t{7})}, {"versao", plataforma::PropertyList("27.0")}};
    return outras;
}

// The file holds its other keys as they were and, in its own format, the list as repaired, element
// by element, but for the flags (unless those too are to be as found).
inline void esperarComoAchada(plataforma::simulada::SimulatedMac& mac, const std::string& arquivo,
                              const plataforma::PropertyList::Dictionary& outras,
                              plataforma::PropertyListFormat formato,
                              const plataforma::PropertyList::Array& consertada, const std::string& onde,
                              bool flagsComoAchadas = false) {
    auto arquivoLido = plataforma::simulada::readPropertyList(*mac.fileSystem().contentsAt(arquivo));
    ASSERT_TRUE(arquivoLido && arquivoLido->dictionary()) << onde;
    auto chaves = *arquivoLido->dictionary();
    chaves.erase("trackedApplications");
    EXPECT_EQ(chaves, outras) << onde;
    auto depois = plataforma::simulada::readTrackedApplications(*mac.fileSystem().contentsAt(arquivo));
    ASSERT_TRUE(depois) << onde;
    EXPECT_EQ(depois->format, formato) << onde;
    ASSERT_EQ(depois->list.size(), consertada.size()) << onde;
    for (std::size_t i = 0; i < consertada.size(); ++i)
        esperarIgual(consertada[i], depois->list[i], onde + ", element " + std::to_string(i),
                     flagsComoAchadas);
}

}  // namespace cenarios
