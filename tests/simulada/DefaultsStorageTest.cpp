/*
 * Checks the preferences storage in ordinary use: values that outlive the storage that wrote them,
 * corrupt and special files found in a domain's place, removal, a storage without a folder, and
 * change notices. A storage given a folder gets no clock here, so a change is on disk when the
 * call that made it returns. The tests can therefore inspect the folder directly or open another
 * storage on it, and so judge what was written rather than what the first storage remembers. The
 * fixture's folder and log outlive the storages, which are locals of each test, and the log
 * gathers the entries of all storages within one test.
 */
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"
#include "RecordingLogSink.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Array = PropertyList::Array;
using Dictionary = PropertyList::Dictionary;

constexpr auto Dominio = "com.example.Arbitrary";
constexpr auto OutroDominio = "com.example.Other";

class DefaultsStorageTest : public ::testing::Test {
protected:
    // Names the folder without creating it, which lets the in-memory test check that it does not
    // exist.
    fs::path preferencias() const { return pasta.path() / "Library" / "Preferences"; }
    fs::path arquivo(const char* dominio) const { return preferencias() / (std::string(dominio) + ".plist"); }

    // Puts bytes in place behind the storage's back. The parent folders are made first because
    // ofstream does not create them, and the unnamed stream closes at the end of its statement, so
    // the bytes are in the file before a storage opens it. An existing file is replaced.
    void gravarArquivo(const fs::path& caminho, const Data& bytes) {
        fs::create_directories(caminho.parent_path());
        std::ofstream(caminho, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<std::string> arquivosNaPasta() const {
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(preferencias()))
            nomes.push_back(e.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    TemporaryFolder pasta;
    RecordingLogSink log;
};

TEST_F(DefaultsStorageTest, everyKindSurvivesANewStorageOnTheSameFolder) {
    // Holds both a true and a 1, so that a format which blurs booleans and integers would be
    // caught, along with a fraction of a second in the date and arrays and dictionaries nested in
    // one another.
    const Dictionary valores{
        {"ligado", true},
        {"um", 1},
        {"real", 2.75},
        {"texto", "Barra"},
        {"dados", Data{0, 1, 2}},
        {"quando", Date{1700000000.5}},
        {"ordem", Array{"c", "a", "b", 3, false}},
        {"aninhado", Dictionary{{"x", Array{Dictionary{{"y", -4}}}}}},
    };
    {
        // The block ends this storage, so relido below can get the values from the files alone.
        DefaultsStorage storage(log, pasta.path());
        for (const auto& [chave, valor] : valores) storage.setValue(Dominio, chave, valor);
        storage.setDomain(OutroDominio, {{"só", 1}});
    }
    auto bytes = readRegularFile(arquivo(Dominio));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 8), "bplist00");

    DefaultsStorage relido(log, pasta.path());
    EXPECT_EQ(relido.domain(Dominio), valores);
    EXPECT_EQ(relido.value(Dominio, "um"), PropertyList(1));
    // Checked apart from "um" above: true must come back as a boolean and not as the integer 1.
    EXPECT_EQ(relido.value(Dominio, "ligado"), PropertyList(true));
    EXPECT_THAT(relido.domainNames(), ElementsAre(Dominio, OutroDominio));
    EXPECT_THAT(log.entries, IsEmpty());
}

TEST_F(DefaultsStorageTest, writesLeaveOnlyTheDomainFilesBehind) {
    DefaultsStorage storage(log, pasta.path());
    for (int i = 0; i < 5; ++i) storage.setValue(Dominio, "contador", i);
    storage.setDomain(OutroDominio, {{"a", 1}});
    // Removing the last value leaves the domain in place with an empty dictionary in its file; it
    // takes removeDomain to delete the file.
    storage.removeValue(OutroDominio, "a");

    EXPECT_THAT(arquivosNaPasta(),
                ElementsAre(std::string(Dominio) + ".plist", std::string(OutroDominio) + ".plist"));
    EXPECT_EQ(readPropertyList(*readRegularFile(arquivo(Dominio))),
              PropertyList(Dictionary{{"contador", 4}}));
    EXPECT_EQ(readPropertyList(*readRegularFile(arquivo(OutroDominio))), PropertyList(Dictionary{}));
}

TEST_F(DefaultsStorageTest, unreadableFilesAreLoggedAndKeptAsideUnderNamesThatOverwriteNothing) {
    const Data lixo{0x00, 0x01, 0xFF, 'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 's', 't'};
    // A well-formed list whose top is an array. A domain needs a dictionary, so this file is
    // treated like the garbage.
    const Data lista = binaryPropertyList(Array{1, 2});
    const std::string aside = arquivo(Dominio).string() + ".corrupt";

    // Each round puts a bad file back under the same name and opens a new storage on it. The
    // second round finds ".corrupt" taken and has to use ".corrupt-2".
    for (const auto& bytes : {lixo, lista}) {
        gravarArquivo(arquivo(Dominio), bytes);
        DefaultsStorage storage(log, pasta.path());
        // Asking for the domain is what reads the file and so moves it aside.
        EXPECT_THAT(storage.domain(Dominio), IsEmpty());
        EXPECT_FALSE(storage.hasDomain(Dominio));
    }

    EXPECT_EQ(readRegularFile(aside), lixo);
    EXPECT_EQ(readRegularFile(aside + "-2"), lista);
    EXPECT_FALSE(fs::exists(arquivo(Dominio)));
    ASSERT_EQ(log.entries.size(), 2u);
    for (const auto& entrada : log.entries) {
        EXPECT_EQ(entrada.subsystem, "com.apple.cfprefsd");
        EXPECT_EQ(entrada.category, "simulada");
        EXPECT_EQ(entrada.level, LogLevel::error);
        EXPECT_THAT(entrada.text, HasSubstr(arquivo(Dominio).string()));
    }
    EXPECT_THAT(log.entries[1].text, HasSubstr(aside + "-2"));

    // The domain then starts afresh in a new file.
    DefaultsStorage storage(log, pasta.path());
    storage.setValue(Dominio, "novo", 1);
    EXPECT_EQ(readPropertyList(*readRegularFile(arquivo(Dominio))), PropertyList(Dictionary{{"novo", 1}}));
}

TEST_F(DefaultsStorageTest, aSpecialFileInThePlaceOfADomainIsLeftAloneWithoutBlocking) {
    fs::create_directories(preferencias());
    // Opening a FIFO to read normally waits until somebody opens it to write. No one does here, so
    // a storage that opened it plainly would hang the test.
    ASSERT_EQ(::mkfifo(arquivo(Dominio).c_str(), 0600), 0);

    DefaultsStorage storage(log, pasta.path());
    EXPECT_THAT(storage.domain(Dominio), IsEmpty());
    // The value cannot be written, but it is kept in memory and read back below.
    storage.setValue(Dominio, "a", 1);
    EXPECT_EQ(storage.value(Dominio, "a"), PropertyList(1));

    EXPECT_EQ(fs::symlink_status(arquivo(Dominio)).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(arquivo(Dominio).string() + ".corrupt"));
    // Tried again for the write, and logged once.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_THAT(log.entries[0].text, HasSubstr("is not a regular file (a FIFO)"));
}

TEST_F(DefaultsStorageTest, removingADomainDeletesItsFile) {
    DefaultsStorage storage(log, pasta.path());
    storage.setValue(Dominio, "a", 1);
    ASSERT_TRUE(fs::exists(arquivo(Dominio)));

    EXPECT_TRUE(storage.removeDomain(Dominio));
    EXPECT_FALSE(fs::exists(arquivo(Dominio)));
    EXPECT_FALSE(storage.hasDomain(Dominio));
    EXPECT_THAT(storage.domainNames(), IsEmpty());
    // A second removal finds nothing and says so.
    EXPECT_FALSE(storage.removeDomain(Dominio));
    // A new storage knows just what is on disk, so this shows that the value is gone from there
    // too.
    EXPECT_EQ(DefaultsStorage(log, pasta.path()).value(Dominio, "a"), std::nullopt);
}

TEST_F(DefaultsStorageTest, inMemoryNothingReachesTheDisk) {
    // Without a folder the storage has no home and no file for a domain, and answers from memory.
    DefaultsStorage storage(log);
    storage.setValue(Dominio, "a", 1);
    EXPECT_EQ(storage.value(Dominio, "a"), PropertyList(1));
    EXPECT_EQ(storage.home(), std::nullopt);
    EXPECT_EQ(storage.fileForDomain(Dominio), std::nullopt);
    EXPECT_THAT(storage.domainNames(), ElementsAre(Dominio));
    EXPECT_FALSE(fs::exists(preferencias()));
}

TEST_F(DefaultsStorageTest, listenersHearEachChangeOnceWithItsDomain) {
    DefaultsStorage storage(log);
    std::vector<std::string> ouvidos;
    auto token = storage.addChangeListener([&](std::string_view d) { ouvidos.emplace_back(d); });
    // A listener that writes in reaction, as an app answering a change would.
    auto eco = storage.addChangeListener([&](std::string_view d) {
        // The guard ends the chain: the write to the other domain is heard by this listener as
        // well, which then does nothing.
        if (d == Dominio) storage.setValue(OutroDominio, "eco", 1);
    });

    storage.setValue(Dominio, "a", 1);
    EXPECT_FALSE(storage.removeValue(Dominio, "nunca"));
    eco.remove();
    storage.setDomain(OutroDominio, {});
    storage.removeDomain(OutroDominio);
    EXPECT_FALSE(storage.removeDomain("com.example.Never"));
    token.remove();
    storage.setValue(Dominio, "b", 2);

    // In order: "a" set, the echo it caused, the other domain emptied, the other domain removed.
    // The two removals that found nothing are not heard, nor is "b", set after the token was
    // removed.
    EXPECT_THAT(ouvidos, ElementsAre(Dominio, OutroDominio, OutroDominio, OutroDominio));
}

}  // namespace
}  // namespace plataforma::simulada
