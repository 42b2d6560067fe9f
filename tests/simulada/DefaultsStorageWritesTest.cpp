// How the storage writes its files: a turn's changes as one atomic write, the file's mode and links
// kept, leftovers of a killed run swept, and another writer's changes never undone.
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "FailingFileOperations.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "PreferencesFolder.h"
#include "RecordingLogSink.h"

namespace plataforma::simulada {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Dictionary = PropertyList::Dictionary;

constexpr auto Dominio = "com.example.Arbitrary";
constexpr auto OutroDominio = "com.example.Other";

// A storage given relogio holds its changes until the clock runs, while one without it writes
// within the call. The tests choose between them according to whether the waiting itself matters.
class DefaultsStorageWritesTest : public ::testing::Test {
protected:
    fs::path arquivo(const char* dominio = Dominio) const { return pasta.file(dominio); }
    std::string nomeDoArquivo(const char* dominio = Dominio) const { return std::string(dominio) + ".plist"; }

    PreferencesFolder pasta;
    RecordingLogSink log;
    VirtualClock relogio;
    // Used here to count calls by name and path, not to make them fail.
    FailingFileOperations arquivos;
};

TEST_F(DefaultsStorageWritesTest, oneTurnsChangesToADomainBecomeOneWriteAtTheEndOfTheTurn) {
    DefaultsStorage storage(log, pasta.home(), &relogio, &arquivos);
    std::vector<std::string> ouvidos;
    auto token = storage.addChangeListener([&](std::string_view d) { ouvidos.emplace_back(d); });

    // What saving the settings record does: five keys, one after the other.
    for (const auto* chave :
         {"recolherDepois", "jaExplicou", "mostrarAoPassar", "mostrarAoRolar", "segundaBarra"})
        storage.setValue(Dominio, chave, true);
    // Set and removed within the same turn, so this key must not reach the file at all.
    storage.removeValue(Dominio, "jaExplicou");
    storage.setDomain(OutroDominio, {{"x", 1}});

    // Read back at once, heard at once, written not yet.
    EXPECT_EQ(storage.value(Dominio, "segundaBarra"), PropertyList(true));
    EXPECT_EQ(storage.value(Dominio, "jaExplicou"), std::nullopt);
    // Five values set, one removed and one domain set: joining the writes does not join the
    // notices.
    EXPECT_EQ(ouvidos.size(), 7u);
    EXPECT_FALSE(fs::exists(arquivo()));
    EXPECT_TRUE(storage.hasUnwrittenChanges());

    // Running the clock ends the turn, and with it come the writes.
    relogio.runUntilIdle();
    // A write ends in one rename onto the domain's file, so counting the renames counts the
    // writes: seven changes, two files, two renames.
    EXPECT_EQ(arquivos.count("rename", nomeDoArquivo()), 1);
    EXPECT_EQ(arquivos.count("rename", nomeDoArquivo(OutroDominio)), 1);
    // One for the file's contents. The sync of the folder has a path without the file's name, so
    // it shows up in the total below and not here.
    EXPECT_EQ(arquivos.count("fsync", nomeDoArquivo()), 1);
    EXPECT_EQ(arquivos.count("fsync"), 4) << "each domain's file, then its folder";
    EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(Dictionary{{"recolherDepois", true},
                                                                              {"mostrarAoPassar", true},
                                                                              {"mostrarAoRolar", true},
                                                                              {"segundaBarra", true}}));
    EXPECT_FALSE(storage.hasUnwrittenChanges());

    // A turn without changes writes nothing.
    relogio.advance(10);
    // Still the two renames from before the clock was advanced.
    EXPECT_EQ(arquivos.count("rename"), 2);
}

TEST_F(DefaultsStorageWritesTest, whatIsUnwrittenWhenTheStorageEndsIsWritten) {
    {
        DefaultsStorage storage(log, pasta.home(), &relogio);
        storage.setValue(Dominio, "a", 1);
        storage.setValue(OutroDominio, "b", 2);
        // Set and removed before any write, so no file of this domain may appear when the storage
        // ends.
        storage.removeDomain(OutroDominio);
    }
    // The clock has not run yet, so this file comes from the storage's destructor.
    EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(Dictionary{{"a", 1}}));
    EXPECT_FALSE(fs::exists(arquivo(OutroDominio)));
    // The end-of-turn write of a storage that is gone does nothing.
    relogio.runUntilIdle();
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(DefaultsStorageWritesTest, aWriteTheLoopDroppedIsScheduledAgainByTheNextChange) {
    DefaultsStorage storage(log, pasta.home(), &relogio);
    storage.setValue(Dominio, "a", 1);
    // Drops the write scheduled for "a". A storage that merely remembered having scheduled one
    // would wait for it for ever, so the next change has to see that it is gone.
    relogio.clear();
    storage.setValue(Dominio, "b", 2);
    relogio.runUntilIdle();
    // "a" is there too: the dropped call lost the time of writing, not the change.
    EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(Dictionary{{"a", 1}, {"b", 2}}));
}

// A write puts a new file in the place of the old one, so the mode is not kept by itself and has
// to be carried over. The two modes, 0600 and 0644, show that it comes from each file and is not
// one fixed value.
TEST_F(DefaultsStorageWritesTest, theFilesModeIsKeptAndANewFileIsTheUsersAlone) {
    PreferencesFolder::write(arquivo(), Dictionary{{"a", 1}});
    PreferencesFolder::write(arquivo(OutroDominio), Dictionary{{"a", 1}});
    ::chmod(arquivo().c_str(), 0600);
    ::chmod(arquivo(OutroDominio).c_str(), 0644);
    {
        DefaultsStorage storage(log, pasta.home());
        storage.setValue(Dominio, "b", 2);
        storage.setValue(OutroDominio, "b", 2);
        storage.setValue("com.example.New", "b", 2);
    }
    EXPECT_EQ(PreferencesFolder::mode(arquivo()), 0600u);
    EXPECT_EQ(PreferencesFolder::mode(arquivo(OutroDominio)), 0644u);
    // With no earlier file to take a mode from, the new one is readable and writable by its owner
    // alone.
    EXPECT_EQ(PreferencesFolder::mode(pasta.file("com.example.New")), 0600u);
}

TEST_F(DefaultsStorageWritesTest, aLinkedFileIsWrittenThroughItsLinksInItsTargetsFolder) {
    // Preferences/<domain>.plist → ../Elsewhere/middle.plist → /abs/Dotfiles/real.plist
    const fs::path alhures = pasta.home() / "Elsewhere";
    const fs::path real = pasta.home() / "Dotfiles" / "real.plist";
    PreferencesFolder::write(real, Dictionary{{"a", 1}});
    fs::create_directories(alhures);
    fs::create_directories(pasta.preferences());
    fs::create_symlink(real, alhures / "middle.plist");
    // A relative target is resolved from the folder the link is in, Library/Preferences, so two
    // steps up lead to the home folder. The chain thus mixes a relative link with an absolute one.
    fs::create_symlink("../../Elsewhere/middle.plist", arquivo());
    ::chmod(real.c_str(), 0640);
    {
        DefaultsStorage storage(log, pasta.home());
        EXPECT_EQ(storage.value(Dominio, "a"), PropertyList(1));
        storage.setValue(Dominio, "b", 2);
    }
    // A rename onto the link's own path would have put a plain file in its place; the write has to
    // go to the end of the chain instead.
    EXPECT_TRUE(fs::is_symlink(arquivo()));
    EXPECT_TRUE(fs::is_symlink(alhures / "middle.plist"));
    EXPECT_EQ(PreferencesFolder::contents(real), PropertyList(Dictionary{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(PreferencesFolder::mode(real), 0640u);
    // The temporary file is made beside the target, so this is the folder where one could be left
    // behind.
    EXPECT_THAT(PreferencesFolder::names(real.parent_path()), ElementsAre("real.plist"));
    EXPECT_THAT(PreferencesFolder::names(pasta.preferences()), ElementsAre(nomeDoArquivo()));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(DefaultsStorageWritesTest, aLinkedCorruptFileIsMovedAsideBesideItsTargetAndTheLinkStays) {
    const fs::path real = pasta.home() / "Dotfiles" / "real.plist";
    PreferencesFolder::write(real, dataFromText("garbage"));
    fs::create_directories(pasta.preferences());
    fs::create_symlink(real, arquivo());
    {
        DefaultsStorage storage(log, pasta.home());
        // The change leads the storage to read the file through the link, find garbage, move it
        // aside and write a new list in its place.
        storage.setValue(Dominio, "b", 2);
    }
    EXPECT_TRUE(fs::is_symlink(arquivo()));
    // The ".corrupt" name is built from the target's path and not from the link's.
    EXPECT_EQ(readRegularFile(real.string() + ".corrupt"), dataFromText("garbage"));
    // Written through the link, which now leads to the new file under the old target's name.
    EXPECT_EQ(PreferencesFolder::contents(real), PropertyList(Dictionary{{"b", 2}}));
}

TEST_F(DefaultsStorageWritesTest, temporaryFilesOfAKilledRunAreRemovedAtStartAndNothingElse) {
    // The pattern is a name, ".plist.tmp-", a number, a hyphen and another number, with nothing
    // after it. A name that begins with a dot still counts.
    const std::vector<std::string> deixados = {".hidden.plist.tmp-1-2", "a.plist.tmp-4242-7",
                                               "b.plist.tmp-1-99"};
    // Each of these misses the pattern somewhere: no numbers, one number, a letter after the
    // second, an empty first number, no ".plist", a further suffix, or no name before ".plist".
    const std::vector<std::string> alheios = {
        "a.plist",       "a.plist.tmp-",    "a.plist.tmp-12",      "a.plist.tmp-1-2x", "a.plist.tmp--2",
        "notes.tmp-1-2", "a.plist.corrupt", "a.plist.tmp-1-2.bak", ".plist.tmp-1-2",
    };
    for (const auto& nome : deixados) PreferencesFolder::write(pasta.preferences() / nome, dataFromText("x"));
    for (const auto& nome : alheios) PreferencesFolder::write(pasta.preferences() / nome, dataFromText("x"));
    // Only regular files: a folder or a link under the pattern is someone else's.
    fs::create_directory(pasta.preferences() / "c.plist.tmp-1-2");
    fs::create_symlink(pasta.preferences() / "a.plist", pasta.preferences() / "d.plist.tmp-1-2");

    // Building the storage is enough to start the sweep; no domain is asked for.
    DefaultsStorage storage(log, pasta.home());

    std::vector<std::string> esperados = alheios;
    esperados.push_back("c.plist.tmp-1-2");
    esperados.push_back("d.plist.tmp-1-2");
    // The two added names come last, while the folder's names are compared in sorted order.
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(PreferencesFolder::names(pasta.preferences()), esperados);
    // One entry for each file removed, and none for those left alone.
    ASSERT_EQ(log.entries.size(), deixados.size());
    for (const auto& entrada : log.entries)
        EXPECT_THAT(entrada.text, HasSubstr("left by a write that did not finish"));
}

TEST_F(DefaultsStorageWritesTest, twoStoragesOnOneFolderDoNotUndoEachOthersChanges) {
    PreferencesFolder::write(arquivo(), Dictionary{{"comum", 0}, {"vaiSair", 1}});
    DefaultsStorage primeiro(log, pasta.home(), &relogio);
    DefaultsStorage segundo(log, pasta.home(), &relogio);
    // Both storages must read the file before either changes it. Otherwise the second would get
    // the first one's changes simply by reading late, and no merge would be tested.
    EXPECT_EQ(primeiro.value(Dominio, "comum"), PropertyList(0));
    EXPECT_EQ(segundo.value(Dominio, "comum"), PropertyList(0));
    std::vector<std::string> ouvidosPeloSegundo;
    auto token = segundo.addChangeListener([&](std::string_view d) { ouvidosPeloSegundo.emplace_back(d); });

    primeiro.setValue(Dominio, "doPrimeiro", 1);
    primeiro.removeValue(Dominio, "vaiSair");
    // Writes at once, without running the clock, which would end the turn for both storages.
    primeiro.flush();
    // At this point the second storage still holds "vaiSair" and knows nothing of "doPrimeiro".
    // Writing its whole copy would undo both of the first one's changes.
    segundo.setValue(Dominio, "doSegundo", 2);
    segundo.setValue(Dominio, "comum", 2);
    segundo.flush();

    // "comum" is 2 from the second storage, "doPrimeiro" comes from the file, and "vaiSair" stays
    // removed because the second never touched it.
    const Dictionary juntos{{"comum", 2}, {"doPrimeiro", 1}, {"doSegundo", 2}};
    EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(juntos));
    // The second storage now holds what it wrote, and heard the first one's changes arrive.
    EXPECT_EQ(segundo.domain(Dominio), juntos);
    // Two for its own values and one for the changes found in the file.
    EXPECT_EQ(ouvidosPeloSegundo.size(), 3u);
    EXPECT_THAT(log.entries.back().text, HasSubstr("changed on disk since it was read"));
}

// Links that leave the home lead nowhere: what they point at is neither read, moved aside, written
// nor created, and the log says why; the domain keeps its changes in memory.
TEST_F(DefaultsStorageWritesTest, aLinkLeavingTheHomeIsNeitherFollowedNorWrittenThrough) {
    // A temporary folder of its own, apart from the home, so a link into it leaves the home.
    TemporaryFolder fora;
    struct Caso {
        const char* caso;
        // Lays out one case's files and links. It runs after the clean-up, so each case starts
        // from an empty folder on both sides.
        std::function<void()> plantar;
    };
    const Caso casos[] = {
        {"the domain file, to a file that is no list",
         [&] {
             PreferencesFolder::write(fora.path() / "thesis.txt", dataFromText("three years of work"));
             fs::create_directories(pasta.preferences());
             fs::create_symlink(fora.path() / "thesis.txt", arquivo());
         }},
        {"the domain file, to a list",
         [&] {
             PreferencesFolder::write(fora.path() / "real.plist", Dictionary{{"a", 1}});
             fs::create_directories(pasta.preferences());
             fs::create_symlink(fora.path() / "real.plist", arquivo());
         }},
        {"the domain file, to a missing file",
         [&] {
             fs::create_directories(pasta.preferences());
             fs::create_symlink(fora.path() / "new.plist", arquivo());
         }},
        {"Library", [&] { fs::create_directory_symlink(fora.path(), pasta.home() / "Library"); }},
        {"Preferences",
         [&] {
             fs::create_directories(pasta.home() / "Library");
             fs::create_directory_symlink(fora.path(), pasta.preferences());
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Where Library is itself a link, this removes the link and not what it points at, so the
        // outside folder is emptied separately below.
        fs::remove_all(pasta.home() / "Library");
        for (const auto& e : fs::directory_iterator(fora.path())) fs::remove_all(e.path());
        caso.plantar();
        // Taken after the planting and before the storage exists, so any name that differs later
        // is the storage's doing, a new folder included.
        const auto antes = PreferencesFolder::names(fora.path());
        log.entries.clear();
        {
            DefaultsStorage storage(log, pasta.home(), &relogio);
            storage.setValue(Dominio, "b", 2);
            EXPECT_EQ(storage.value(Dominio, "b"), PropertyList(2));
            // Lets the end-of-turn write be tried while the storage is still alive.
            relogio.advance(1);
            // A removal must not go through the link either.
            storage.removeDomain(OutroDominio);
            relogio.advance(1);
        }
        EXPECT_EQ(PreferencesFolder::names(fora.path()), antes);
        // The file exists only in the case that planted it, so the other cases pass over this
        // check.
        if (fs::exists(fora.path() / "thesis.txt")) {
            EXPECT_EQ(readRegularFile(fora.path() / "thesis.txt"), dataFromText("three years of work"));
        }
        if (fs::exists(fora.path() / "real.plist")) {
            EXPECT_EQ(PreferencesFolder::contents(fora.path() / "real.plist"),
                      PropertyList(Dictionary{{"a", 1}}));
        }
        // Stops here if nothing was logged, since front and back need at least one entry.
        ASSERT_FALSE(log.entries.empty());
        EXPECT_THAT(log.entries.front().text, HasSubstr("leads outside the simulated home folder"));
        // The last entry comes from the storage's destructor at the end of the block, which
        // reports the changes it still held.
        EXPECT_THAT(log.entries.back().text, HasSubstr("were never written"));
    }
}

// Writers of one folder in processes of their own, as two simulators on one home would be: each
// read, merge and write takes its turn, so no writer's keys are lost to another's rename, and no
// writer's start-up sweep takes another's temporary file in the middle of its write.
TEST_F(DefaultsStorageWritesTest, writersInOtherProcessesTakeTurnsAndLoseNothing) {
    constexpr int escritores = 4;
    constexpr int chaves = 50;
    PreferencesFolder::write(arquivo(), Dictionary{{"antes", 1}});
    // The starting signal. The children block reading the empty pipe until its writing ends are
    // closed.
    int largada[2];
    ASSERT_EQ(::pipe(largada), 0);
    std::vector<pid_t> filhos;
    for (int e = 0; e < escritores; ++e) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child has to end inside this block. It leaves through _exit, which runs no
        // destructors of the fixture it copied and keeps it from going on to the parent's checks.
        // It first closes its own copy of the writing end, or its read would never see the pipe
        // close.
        if (pid == 0) {
            ::close(largada[1]);
            // No byte is ever sent: the read returns with nothing once the parent has closed its
            // writing end.
            char c;
            (void)!::read(largada[0], &c, 1);
            RecordingLogSink seuLog;
            for (int k = 0; k < chaves; ++k) {
                // A storage of its own for each key, as a run starting up: its sweep runs too.
                DefaultsStorage storage(seuLog, pasta.home());
                // The key names both writer and turn, such as "escritor2-17", so no two writes
                // share one and a missing key tells whose write was lost.
                storage.setValue(Dominio, "escritor" + std::to_string(e) + "-" + std::to_string(k), k);
            }
            ::_exit(0);
        }
        filhos.push_back(pid);
    }
    ::close(largada[0]);
    ::close(largada[1]);  // every writer starts at once
    // The file is examined after all the children have ended, when no write can still be under
    // way.
    for (pid_t pid : filhos) {
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        // A child killed by a signal fails the first half, and one that ended with an error the
        // second.
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    auto conteudo = PreferencesFolder::contents(arquivo());
    ASSERT_TRUE(conteudo && conteudo->dictionary());
    const auto& valores = *conteudo->dictionary();
    // 1 + 4 * 50 = 201: the key that was there before and one for each write.
    EXPECT_EQ(valores.size(), 1u + escritores * chaves);
    for (int e = 0; e < escritores; ++e)
        for (int k = 0; k < chaves; ++k)
            EXPECT_TRUE(valores.contains("escritor" + std::to_string(e) + "-" + std::to_string(k)))
                << e << " " << k;
    // No temporary file is left, even though sweeps and writes ran side by side.
    EXPECT_THAT(PreferencesFolder::names(pasta.preferences()), ElementsAre(nomeDoArquivo()));
}

}  // namespace
}  // namespace plataforma::simulada
