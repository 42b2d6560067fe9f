#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Recusa {
    const char* caso;
    std::vector<std::string> argumentos;
    const char* motivo;
};

TEST(PastasDoSimulador, RefusesFoldersThatAreNotItsOwnAndLeavesTheirFilesAlone) {
    MaquinaDaPessoa maquina;
    auto vitima = maquina.vitima().string();
    auto home = maquina.home().string();
    fs::create_directory_symlink(maquina.vitima(), maquina.raiz() / "atalho");
    const std::vector<Recusa> casos = {
        {"fresh on someone's folder", {"--fresh", "--home", vitima}, "refusing to empty"},
        {"a folder with files", {"--home", vitima}, "it holds files"},
        {"the same through ..", {"--home", vitima + "/Documents/../"}, "it holds files"},
        {"the same through a link", {"--home", (maquina.raiz() / "atalho").string()}, "it holds files"},
        {"the root", {"--home", "/"}, "the root of the file system"},
        {"the person's home", {"--home", home}, "your own home folder"},
        {"the person's home, fresh", {"--fresh", "--home", home + "/."}, "your own home folder"},
        {"a file", {"--home", vitima + "/Documents/thesis.txt"}, "not a folder"},
        {"pictures under a file", {"--pictures", vitima + "/Documents/thesis.txt/p"}, "--pictures DIR"},
        {"pictures in the root", {"--pictures", "/"}, "pictures into the root"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto e = maquina.rodar(caso.argumentos);
        EXPECT_EQ(e.codigo, 1);
        EXPECT_THAT(e.erros, HasSubstr(caso.motivo));
        // Refused before anything ran: no step of the tour, nothing written.
        EXPECT_EQ(e.saida, "");
        EXPECT_TRUE(maquina.teseIntacta(maquina.vitima()));
        EXPECT_TRUE(maquina.teseIntacta(maquina.home()));
        EXPECT_FALSE(fs::exists(maquina.vitima() / "Library"));
        EXPECT_FALSE(fs::exists(maquina.home() / "Library"));
    }
    EXPECT_EQ(std::vector(fs::directory_iterator(maquina.vitima()), fs::directory_iterator()).size(), 1u);
}

TEST(PastasDoSimulador, FreshEmptiesOnlyAHomeItMadeAndKeepsPicturesInsideTheNamedHome) {
    MaquinaDaPessoa maquina;
    auto casa = maquina.raiz() / "sim";
    auto primeira = maquina.rodar({"--home", casa.string()});
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros;
    EXPECT_TRUE(fs::exists(casa / ".quandri-sim-home"));
    EXPECT_TRUE(fs::exists(casa / "Library" / "Preferences"));
    EXPECT_TRUE(fs::exists(casa / "pictures" / "01-abre.png"));
    // Nothing beside the named folder.
    EXPECT_EQ(std::vector(fs::directory_iterator(maquina.raiz()), fs::directory_iterator()).size(), 3u);
    EXPECT_FALSE(fs::exists(maquina.cache()));

    // A later run is a later launch; --fresh makes it a first one again.
    EXPECT_THAT(maquina.rodar({"--home", casa.string()}).saida, HasSubstr("has run it before"));
    auto fresca = maquina.rodar({"--fresh", "--home", casa.string()});
    ASSERT_EQ(fresca.codigo, 0) << fresca.erros;
    EXPECT_THAT(fresca.saida, HasSubstr("opens for the first time"));
}

TEST(PastasDoSimulador, TheDefaultFoldersAreInTheCacheAndAnEmptyFolderIsTaken) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_TRUE(fs::exists(maquina.cache() / "home" / ".quandri-sim-home"));
    EXPECT_TRUE(fs::exists(maquina.cache() / "pictures" / "17-sai.png"));

    auto vazia = maquina.raiz() / "vazia";
    fs::create_directory(vazia);
    EXPECT_EQ(maquina.rodar({"--home", vazia.string()}).codigo, 0);
    EXPECT_TRUE(fs::exists(vazia / ".quandri-sim-home"));
}

TEST(PastasDoSimulador, NoCacheFolderWithoutAHome) {
    auto e = rodar({}, Ambiente{});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_THAT(e.erros, HasSubstr("give both --home DIR and --pictures DIR"));
}

}  // namespace
}  // namespace quandri_sim::testes
