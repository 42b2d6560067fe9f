#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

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
    EXPECT_THAT(avulsa.saida, HasSubstr("21-guardada.png"));
    std::ofstream(fotos / ".quandri-sim-pictures", std::ios::app)
        << "tour ../victim2/01-x.png\ntour notes.txt\n";
    escreverArquivo(maquina.raiz() / "victim2" / "01-x.png", "elsewhere");

    auto segunda = maquina.rodar({"--pictures", fotos.string()});
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
    auto depois = arquivos(fotos);
    EXPECT_TRUE(depois.count("01-abre.png"));
    EXPECT_TRUE(depois.count("notes.txt"));
    EXPECT_TRUE(depois.count("21-guardada.png"));
    EXPECT_TRUE(fs::exists(maquina.raiz() / "victim2" / "01-x.png"));
    EXPECT_TRUE(maquina.teseIntacta(fotos));
    // The second tour's seventeen pictures (it no longer moves the arrow) and none of the first's.
    EXPECT_TRUE(depois.count("02-abre.png"));
    EXPECT_TRUE(depois.count("18-sai.png"));
    EXPECT_FALSE(depois.count("19-sai.png"));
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

// A folder without the simulator's own list holds nothing of the simulator's, however its files
// are named: its own default place (perhaps a link to a folder of the person's) and a home's.
TEST(FotosDoSimulador, AFolderWithoutItsListLosesNothing) {
    MaquinaDaPessoa maquina;
    auto daPessoa = maquina.raiz() / "mine";
    const std::set<std::string> seus = {"01-holiday.png", "2024-01-05-beach.png", "7-cat.html", "keep.jpg"};
    for (const auto& nome : seus) escreverArquivo(daPessoa / nome, "the person's");
    // A home of the simulator's, made by an earlier run.
    auto casa = maquina.raiz() / "sim";
    ASSERT_EQ(maquina.rodar({"--interactive", "--home", casa.string()}, "quit\n").codigo, 0);
    fs::remove_all(casa / "pictures");
    struct Caso {
        const char* caso;
        fs::path lugar;
        std::vector<std::string> argumentos;
    };
    const Caso casos[] = {
        {"its own default place", maquina.cache() / "pictures", {}},
        {"a link in its default place", maquina.cache() / "pictures", {}},
        {"a link in a home's place", casa / "pictures", {"--home", casa.string()}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        fs::remove_all(caso.lugar);
        fs::create_directories(caso.lugar.parent_path());
        if (std::string(caso.caso).find("link") != std::string::npos) {
            fs::create_directory_symlink(daPessoa, caso.lugar);
        } else {
            fs::create_directories(caso.lugar);
            for (const auto& nome : seus) escreverArquivo(caso.lugar / nome, "the person's");
        }
        auto e = maquina.rodar(caso.argumentos);
        ASSERT_EQ(e.codigo, 0) << e.erros;
        auto depois = arquivos(caso.lugar);
        for (const auto& nome : seus) {
            EXPECT_TRUE(depois.count(nome)) << nome;
            EXPECT_EQ(lerArquivo(caso.lugar / nome), "the person's") << nome;
        }
        EXPECT_TRUE(depois.count("01-abre.png"));
        fs::remove_all(caso.lugar);
    }
}

// The list is read as every other file: at once, whole and bounded, and only a regular file.
TEST(FotosDoSimulador, AListThatIsNoRegularFileIsRefusedBeforeAnythingRuns) {
    MaquinaDaPessoa maquina;
    auto fotos = maquina.raiz() / "fotos";
    auto lista = fotos / ".quandri-sim-pictures";
    struct Caso {
        const char* caso;
        std::function<void()> plantar;
        const char* motivo;
    };
    const Caso casos[] = {
        {"a FIFO", [&] { ::mkfifo(lista.c_str(), 0600); }, "not a regular file (a FIFO)"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", lista); }, "is a link"},
        {"a folder", [&] { fs::create_directory(lista); }, "not a regular file (a folder)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        fs::remove_all(fotos);
        fs::create_directories(fotos);
        caso.plantar();
        auto e = maquina.rodar({"--pictures", fotos.string()});
        EXPECT_EQ(e.codigo, 1);
        EXPECT_THAT(e.erros, HasSubstr(caso.motivo));
        EXPECT_THAT(e.erros, HasSubstr(".quandri-sim-pictures"));
        EXPECT_EQ(e.saida, "");
    }
}

// A run killed while it drew a picture leaves its temporary file; the next run takes it away.
TEST(FotosDoSimulador, AKilledRunsTemporaryPictureIsSweptAtStart) {
    MaquinaDaPessoa maquina;
    auto fotos = maquina.raiz() / "fotos";
    escreverArquivo(fotos / ".quandri-sim-Ab3x9Z.png", "half a picture");
    escreverArquivo(fotos / ".quandri-sim-notes.png", "not the simulator's name");
    escreverArquivo(fotos / ".quandri-sim-Ab3x9Z.png.txt", "nor this");
    fs::create_symlink(maquina.vitima() / "Documents" / "thesis.txt", fotos / ".quandri-sim-Link12.png");
    auto e = maquina.rodar({"--pictures", fotos.string()});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    auto depois = arquivos(fotos);
    EXPECT_FALSE(depois.count(".quandri-sim-Ab3x9Z.png"));
    EXPECT_TRUE(depois.count(".quandri-sim-notes.png"));
    EXPECT_TRUE(depois.count(".quandri-sim-Ab3x9Z.png.txt"));
    EXPECT_TRUE(fs::is_symlink(fotos / ".quandri-sim-Link12.png"));
    EXPECT_TRUE(maquina.teseIntacta(maquina.vitima()));
}

}  // namespace
}  // namespace quandri_sim::testes
