/*
 * Runs the simulator's command line against real folders on disk and checks which ones it takes as
 * its home or its pictures folder, which it refuses, and what --fresh removes. Each test builds
 * its own MaquinaDaPessoa, runs it one or more times, then judges the exit code, the output and
 * the files left behind. A folder becomes the simulator's through a run that writes
 * .quandri-sim-home into it, so the tests where --fresh should succeed make such a run first. The
 * others point it at folders of the person's and expect code 1 with the files unchanged.
 */
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>

#include "Simulador/Trava.h"
#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// One refused command line: caso labels the failure trace, and motivo is a fragment looked for in
// the error output, not the whole message.
struct Recusa {
    const char* caso;
    std::vector<std::string> argumentos;
    const char* motivo;
};

TEST(PastasDoSimulador, RefusesFoldersThatAreNotItsOwnAndLeavesTheirFilesAlone) {
    MaquinaDaPessoa maquina;
    auto vitima = maquina.vitima().string();
    auto home = maquina.home().string();
    // The link lives in raiz, not in vitima, so it does not disturb the entry count that ends the
    // test.
    fs::create_directory_symlink(maquina.vitima(), maquina.raiz() / "atalho");
    // Several rows spell one folder differently ("..", a link, a trailing "/."), so a plain
    // comparison of the argument's text would miss them.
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
        // Both folders are checked after each row, whichever one it named, because the rows share
        // one machine and a stray write would carry over into the next.
        EXPECT_TRUE(maquina.teseIntacta(maquina.vitima()));
        EXPECT_TRUE(maquina.teseIntacta(maquina.home()));
        EXPECT_FALSE(fs::exists(maquina.vitima() / "Library"));
        EXPECT_FALSE(fs::exists(maquina.home() / "Library"));
    }
    // Documents is the one entry allowed. The count also catches a mark or a pictures folder,
    // which the checks for Library would not see.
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
    // With --home given and no --pictures, the pictures go inside that home too, so neither
    // default is used and the cache folder is not even created.
    EXPECT_FALSE(fs::exists(maquina.cache()));

    // A later run is a later launch; --fresh makes it a first one again.
    EXPECT_THAT(maquina.rodar({"--home", casa.string()}).saida, HasSubstr("has run it before"));
    auto fresca = maquina.rodar({"--fresh", "--home", casa.string()});
    ASSERT_EQ(fresca.codigo, 0) << fresca.erros;
    EXPECT_THAT(fresca.saida, HasSubstr("opens for the first time"));
}

// Only what the simulator writes makes a mark: a planted one, empty or not, or something that is no
// file, makes no folder of the person's the simulator's.
TEST(PastasDoSimulador, APlantedMarkMakesNoFolderTheSimulators) {
    MaquinaDaPessoa maquina;
    auto marca = maquina.vitima() / ".quandri-sim-home";
    // plantar is a function so that each mark is made inside the loop, after the previous one is
    // gone and after the run that writes the genuine mark.
    struct Caso {
        const char* caso;
        std::function<void()> plantar;
    };
    // The FIFO has no writer: a run that simply opened it for reading would block instead of
    // refusing.
    const Caso casos[] = {
        {"an empty mark", [&] { escreverArquivo(marca, ""); }},
        {"a mark of other words", [&] { escreverArquivo(marca, "quandri-sim home folder\n"); }},
        {"a FIFO", [&] { ::mkfifo(marca.c_str(), 0600); }},
        {"a link to a mark",
         [&] {
             // The text copied is that of a mark the simulator wrote itself, for its default home.
             escreverArquivo(maquina.raiz() / "marca",
                             lerArquivo(maquina.cache() / "home" / ".quandri-sim-home"));
             fs::create_symlink(maquina.raiz() / "marca", marca);
         }},
    };
    // Must come before the loop: this run creates the default home whose mark the last case
    // copies.
    ASSERT_EQ(maquina.rodar({"--interactive"}, "quit\n").codigo, 0);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Removes a link itself, not its target, and does nothing on the first pass. With an old
        // mark still there, mkfifo and create_symlink would fail.
        fs::remove(marca);
        caso.plantar();
        for (const auto& argumentos :
             {std::vector<std::string>{"--fresh", "--home", maquina.vitima().string()},
              std::vector<std::string>{"--home", maquina.vitima().string()}}) {
            auto e = maquina.rodar(argumentos);
            EXPECT_EQ(e.codigo, 1);
            EXPECT_THAT(e.erros, HasSubstr("did not make"));
            EXPECT_TRUE(maquina.teseIntacta(maquina.vitima()));
            EXPECT_FALSE(fs::exists(maquina.vitima() / "Library"));
        }
    }
}

// The default home reached through a link is a folder of the person's, as one given by name.
TEST(PastasDoSimulador, ALinkInTheDefaultPlaceIsTheFolderItLeadsTo) {
    MaquinaDaPessoa maquina;
    fs::create_directories(maquina.cache());
    fs::create_directory_symlink(maquina.vitima(), maquina.cache() / "home");
    // The empty list covers a plain run, which must refuse the folder just as --fresh does.
    for (const auto& argumentos : {std::vector<std::string>{"--fresh"}, std::vector<std::string>{}}) {
        auto e = maquina.rodar(argumentos);
        EXPECT_EQ(e.codigo, 1);
        EXPECT_THAT(e.erros, HasSubstr("did not make"));
        EXPECT_TRUE(maquina.teseIntacta(maquina.vitima()));
        EXPECT_FALSE(fs::exists(maquina.vitima() / "Library"));
    }
}

TEST(PastasDoSimulador, FreshRemovesOnlyWhatTheSimulatorMade) {
    MaquinaDaPessoa maquina;
    auto casa = maquina.raiz() / "sim";
    ASSERT_EQ(maquina.rodar({"--home", casa.string()}).codigo, 0);
    // The person's files, put into the simulator's home since.
    escreverArquivo(casa / "notes.txt", "mine");
    // These two sit inside folders the simulator also uses, so removing Library or Preferences as
    // a whole tree would lose them.
    escreverArquivo(casa / "Library" / "Mine" / "letter.txt", "mine");
    escreverArquivo(casa / "Library" / "Preferences" / "readme.txt", "mine");
    // Named like a preferences file, so --fresh does remove it; the intact thesis at the end shows
    // that the link was not followed.
    fs::create_symlink(maquina.vitima() / "Documents", casa / "Library" / "Preferences" / "docs.plist");

    auto e = maquina.rodar({"--fresh", "--home", casa.string()});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, HasSubstr("opens for the first time"));
    EXPECT_THAT(e.saida, HasSubstr("--fresh left what quandri-sim did not make"));
    EXPECT_THAT(e.saida, HasSubstr("notes.txt"));
    EXPECT_EQ(lerArquivo(casa / "notes.txt"), "mine");
    EXPECT_EQ(lerArquivo(casa / "Library" / "Mine" / "letter.txt"), "mine");
    EXPECT_EQ(lerArquivo(casa / "Library" / "Preferences" / "readme.txt"), "mine");
    // A link is removed as a link.
    EXPECT_FALSE(fs::is_symlink(casa / "Library" / "Preferences" / "docs.plist"));
    EXPECT_TRUE(maquina.teseIntacta(maquina.vitima()));
}

TEST(PastasDoSimulador, FreshWaitsForAnotherSimulatorUsingAFolderInside) {
    MaquinaDaPessoa maquina;
    auto casa = maquina.raiz() / "sim";
    ASSERT_EQ(maquina.rodar({"--interactive", "--home", casa.string()}, "quit\n").codigo, 0);
    auto dentro = casa / "Library" / "outra";
    fs::create_directories(dentro);
    // The test process plays the other simulator by holding the lock itself, which is why the
    // message must name its own pid.
    auto outra = Trava::tomar(dentro);
    ASSERT_TRUE(std::holds_alternative<Trava>(outra));
    // Compared after the refusal to show that the folder was not partly emptied before the inner
    // lock was noticed.
    const auto antes = lerArquivo(casa / "Library" / "Preferences" / "com.velarim.Quandri.plist");

    auto e = maquina.rodar({"--fresh", "--home", casa.string()});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_THAT(e.erros, HasSubstr("refusing to empty"));
    EXPECT_THAT(e.erros, HasSubstr("another quandri-sim (process " + std::to_string(::getpid()) + ")"));
    EXPECT_THAT(e.erros, HasSubstr(dentro.string()));
    EXPECT_EQ(lerArquivo(casa / "Library" / "Preferences" / "com.velarim.Quandri.plist"), antes);

    // Assigning the other alternative destroys the Trava held in the variant and so releases the
    // lock; the same --fresh then succeeds.
    outra = Trava::Falhou{};
    EXPECT_EQ(maquina.rodar({"--fresh", "--interactive", "--home", casa.string()}, "quit\n").codigo, 0);
}

TEST(PastasDoSimulador, TheDefaultFoldersAreInTheCacheAndAnEmptyFolderIsTaken) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_TRUE(fs::exists(maquina.cache() / "home" / ".quandri-sim-home"));
    EXPECT_TRUE(fs::exists(maquina.cache() / "pictures" / "18-sai.png"));

    // This folder has no mark either, but being empty it is accepted and given one, unlike vitima,
    // which holds files.
    auto vazia = maquina.raiz() / "vazia";
    fs::create_directory(vazia);
    EXPECT_EQ(maquina.rodar({"--home", vazia.string()}).codigo, 0);
    EXPECT_TRUE(fs::exists(vazia / ".quandri-sim-home"));
}

TEST(PastasDoSimulador, NoCacheFolderWithoutAHome) {
    // Uses the free rodar with an empty Ambiente, which names no home to place the cache in. Both
    // defaults depend on it, so the message asks for both folders.
    auto e = rodar({}, Ambiente{});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_THAT(e.erros, HasSubstr("give both --home DIR and --pictures DIR"));
}

}  // namespace
}  // namespace quandri_sim::testes
