#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::set<std::string> arquivos(const fs::path& pasta) {
    std::set<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta)) nomes.insert(e.path().filename().string());
    return nomes;
}

TEST(FotosDoSimulador, ATourReplacesTheLastToursPicturesAndTouchesNoOtherFile) {
    MaquinaDaPessoa maquina;
    auto fotos = maquina.vitima();
    // The person's own files, one of them under a name the tour would take.
    escreverArquivo(fotos / "01-abre.png", "the person's picture");
    escreverArquivo(fotos / "notes.txt", "notes");

    auto primeira = maquina.rodar({"--pictures", fotos.string()});
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros;
    EXPECT_EQ(lerArquivo(fotos / "01-abre.png"), "the person's picture");
    EXPECT_THAT(primeira.saida, HasSubstr("02-abre.png"));

    // A kept picture from the interactive mode, and a manifest line pointing outside the folder.
    auto avulsa = maquina.rodar({"--interactive", "--pictures", fotos.string()}, "picture guardada\nquit\n");
    ASSERT_EQ(avulsa.codigo, 0) << avulsa.erros;
    EXPECT_THAT(avulsa.saida, HasSubstr("20-guardada.png"));
    std::ofstream(fotos / ".quandri-sim-pictures", std::ios::app)
        << "tour ../victim2/01-x.png\ntour notes.txt\n";
    escreverArquivo(maquina.raiz() / "victim2" / "01-x.png", "elsewhere");

    auto segunda = maquina.rodar({"--pictures", fotos.string()});
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
    auto depois = arquivos(fotos);
    EXPECT_TRUE(depois.count("01-abre.png"));
    EXPECT_TRUE(depois.count("notes.txt"));
    EXPECT_TRUE(depois.count("20-guardada.png"));
    EXPECT_TRUE(fs::exists(maquina.raiz() / "victim2" / "01-x.png"));
    EXPECT_TRUE(maquina.teseIntacta(fotos));
    // The second tour's sixteen pictures (it no longer moves the arrow) and none of the first's.
    EXPECT_TRUE(depois.count("02-abre.png"));
    EXPECT_TRUE(depois.count("17-sai.png"));
    EXPECT_FALSE(depois.count("18-sai.png"));
    EXPECT_FALSE(depois.count("03-seta-no-lugar.png"));
}

TEST(FotosDoSimulador, APictureNeverFollowsALinkPlantedUnderItsName) {
    MaquinaDaPessoa maquina;
    auto fotos = maquina.raiz() / "fotos";
    fs::create_directories(fotos);
    fs::create_symlink(maquina.vitima() / "Documents" / "thesis.txt", fotos / "01-abre.png");
    auto e = maquina.rodar({"--pictures", fotos.string()});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_TRUE(maquina.teseIntacta(maquina.vitima()));
    EXPECT_TRUE(fs::is_symlink(fotos / "01-abre.png"));
}

// Simulators before the list of pictures left a tour's pictures unlisted in their own folder.
TEST(FotosDoSimulador, InItsOwnFolderAnUnlistedTourIsTakenAsAnEarlierOne) {
    MaquinaDaPessoa maquina;
    auto fotos = maquina.cache() / "pictures";
    escreverArquivo(fotos / "07-menu.png", "an old tour's");
    escreverArquivo(fotos / "leia-me.txt", "not a picture's name");
    auto e = maquina.rodar({});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_NE(lerArquivo(fotos / "07-menu.png"), "an old tour's");
    EXPECT_TRUE(std::filesystem::exists(fotos / "leia-me.txt"));
    EXPECT_FALSE(std::filesystem::exists(fotos / "09-abre.png"));
}

}  // namespace
}  // namespace quandri_sim::testes
