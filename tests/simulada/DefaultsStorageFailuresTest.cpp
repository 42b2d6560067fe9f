// The storage against files it cannot read or write now: nothing the person had is lost, every
// failure is logged with the errno of the call that failed, and the changes wait until they can be
// written.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "FailingFileOperations.h"
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "PreferencesFolder.h"
#include "RecordingLogSink.h"

namespace plataforma::simulada {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Dictionary = PropertyList::Dictionary;

// Also serves as the path fragment given to arquivos.fail and arquivos.count, since the domain's
// file is named after it.
constexpr auto Dominio = "com.example.Arbitrary";

class DefaultsStorageFailuresTest : public ::testing::Test {
protected:
    // With nullptr in the clock's place a change is written within the call that makes it, so the
    // tests can look at the file straight after setValue. The storage works with the fixture's log
    // and file operations, which outlive it.
    DefaultsStorage novoStorage() { return DefaultsStorage(log, pasta.home(), nullptr, &arquivos); }
    fs::path arquivo() const { return pasta.file(Dominio); }
    // With nothing logged it gives an empty text, so a check on it fails with a message instead of
    // reading the back of an empty vector.
    std::string ultimoRegistro() const { return log.entries.empty() ? "" : log.entries.back().text; }

    PreferencesFolder pasta;
    RecordingLogSink log;
    FailingFileOperations arquivos;
};

TEST_F(DefaultsStorageFailuresTest, aFileThatCannotBeReadNowIsKeptAndItsChangesAreMadeOnItOnceItReads) {
    struct Caso {
        const char* chamada;
        int erro;
    };
    // Each case breaks one call on the way to the file's bytes, so every stage of a read has to
    // end in the same way: nothing lost, one entry logged.
    const Caso casos[] = {
        {"open", EMFILE}, {"open", EACCES}, {"fstat", EIO}, {"read", EIO}, {"lstat", EACCES}};
    // Two keys that must survive untouched, and "velha", which is removed while the storage cannot
    // see it.
    const Dictionary original{{"recolherDepois", 30}, {"segundaBarra", false}, {"velha", "sai"}};
    const Data bytes = binaryPropertyList(PropertyList(original));

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.chamada + std::string(" ") + std::strerror(caso.erro));
        PreferencesFolder::write(arquivo(), bytes);
        log.entries.clear();
        arquivos.fail(caso.chamada, caso.erro, Dominio);
        DefaultsStorage storage = novoStorage();
        std::vector<std::string> ouvidos;
        auto token = storage.addChangeListener([&](std::string_view d) { ouvidos.emplace_back(d); });

        EXPECT_THAT(storage.domain(Dominio), IsEmpty());
        // The domain is still listed although its values read as empty: a file that cannot be read
        // now is not a missing one.
        EXPECT_THAT(storage.domainNames(), ::testing::ElementsAre(Dominio));
        EXPECT_THAT(ultimoRegistro(),
                    AllOf(HasSubstr(arquivo().string()),
                          HasSubstr(std::string(caso.chamada) + ": " + std::strerror(caso.erro) + ", errno " +
                                    std::to_string(caso.erro)),
                          HasSubstr("left as it is")));
        EXPECT_EQ(log.entries.back().subsystem, "com.apple.cfprefsd");
        EXPECT_EQ(log.entries.back().level, LogLevel::error);

        // The app's changes are seen at once and kept, while the file is not written over.
        storage.setValue(Dominio, "jaExplicou", true);
        // False because the storage does not know of the key yet. The removal is remembered all
        // the same and takes effect once the file reads, as the merged dictionary below shows.
        EXPECT_FALSE(storage.removeValue(Dominio, "velha"));
        storage.flush();
        EXPECT_EQ(storage.value(Dominio, "jaExplicou"), PropertyList(true));
        // Compared byte for byte: the flush must not replace the file with the little the storage
        // knows.
        EXPECT_EQ(readRegularFile(arquivo()), bytes);
        EXPECT_TRUE(storage.hasUnwrittenChanges());
        EXPECT_EQ(log.entries.size(), 1u) << "a lasting failure is logged once";

        arquivos.heal();
        // Emptied so that the notice checked below can come from the recovery alone and not from
        // the setValue above.
        ouvidos.clear();
        storage.flush();
        // The file's 30 and false stay, "jaExplicou" is added and "velha" is gone: the waiting
        // changes are applied to what the file held, not written in its place.
        const Dictionary juntos{{"recolherDepois", 30}, {"segundaBarra", false}, {"jaExplicou", true}};
        EXPECT_EQ(storage.domain(Dominio), juntos);
        EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(juntos));
        EXPECT_FALSE(storage.hasUnwrittenChanges());
        EXPECT_THAT(ouvidos, ::testing::ElementsAre(Dominio))
            << "what the file held is news to the listeners";
        EXPECT_THAT(ultimoRegistro(), HasSubstr("can be read again"));
        fs::remove(arquivo());
    }
}

TEST_F(DefaultsStorageFailuresTest, aFileTooLargeIsRefusedBeforeAnyByteIsReadAndLeftAlone) {
    fs::create_directories(pasta.preferences());
    {
        int fd = ::open(arquivo().c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // Sparse: it costs no disk.
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(regularFileMaximumSize) + 1), 0);
        ::close(fd);
    }
    DefaultsStorage storage = novoStorage();
    EXPECT_THAT(storage.domain(Dominio), IsEmpty());
    storage.setValue(Dominio, "a", 1);

    // The size is judged before the contents, so not a single read reaches the file.
    EXPECT_EQ(arquivos.count("read", Dominio), 0);
    EXPECT_EQ(fs::file_size(arquivo()), regularFileMaximumSize + 1);
    EXPECT_THAT(ultimoRegistro(), HasSubstr("is larger than 64 MiB"));
    // Neither a ".corrupt" copy nor a temporary file appears: too large is not taken for corrupt.
    EXPECT_THAT(PreferencesFolder::names(pasta.preferences()),
                ::testing::ElementsAre(std::string(Dominio) + ".plist"));
}

TEST_F(DefaultsStorageFailuresTest, aCorruptFileThatCannotBeMovedAsideIsNeverOverwritten) {
    const Data lixo = dataFromText("not a property list at all");
    PreferencesFolder::write(arquivo(), lixo);
    // The move aside goes through renameNoReplace, a call apart from the rename that ends a normal
    // write, so just the move fails here.
    arquivos.fail("renameNoReplace", EACCES, Dominio);

    DefaultsStorage storage = novoStorage();
    storage.setValue(Dominio, "novo", 1);
    storage.flush();
    EXPECT_EQ(readRegularFile(arquivo()), lixo);
    // The log names the system call as "rename", although the operation made to fail is
    // renameNoReplace.
    EXPECT_THAT(ultimoRegistro(),
                AllOf(HasSubstr("could not be moved aside"), HasSubstr("rename: Permission denied, errno 13"),
                      HasSubstr("left as it is")));

    // Once it can be moved, the domain starts afresh with the change made meanwhile.
    arquivos.heal();
    storage.flush();
    EXPECT_EQ(readRegularFile(arquivo().string() + ".corrupt"), lixo);
    // Nothing of the corrupt file is merged in; the new file holds just the waiting change.
    EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(Dictionary{{"novo", 1}}));
}

TEST_F(DefaultsStorageFailuresTest, aFailedWriteNamesTheCallThatFailedAndLeavesTheOldFileAndNoTemporaryOne) {
    struct Caso {
        const char* chamada;
        const char* trecho;  // the path the call works on
        int erro;
    };
    // One case for each step of a write, from creating the temporary file to renaming it into
    // place. Whichever step fails, the outcome checked below is the same.
    const Caso casos[] = {
        {"open", ".tmp-", ENOSPC}, {"write", ".tmp-", ENOSPC}, {"fchmod", ".tmp-", EPERM},
        {"fsync", ".tmp-", EIO},   {"close", ".tmp-", EIO},    {"rename", ".tmp-", EXDEV},
    };
    const Dictionary antes{{"a", 1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.chamada);
        PreferencesFolder::write(arquivo(), antes);
        DefaultsStorage storage = novoStorage();
        // The fragment ".tmp-" confines the failure to the temporary file. Without it, a failing
        // open or close could also hit the reading of the old file, which has to work here.
        arquivos.fail(caso.chamada, caso.erro, caso.trecho);
        // errno is left as a later call would leave it, so a stale one would show.
        errno = 0;
        storage.setValue(Dominio, "b", 2);

        EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(antes));
        // The temporary file must be cleaned up even though the write broke off halfway.
        EXPECT_THAT(PreferencesFolder::names(pasta.preferences()),
                    ::testing::ElementsAre(std::string(Dominio) + ".plist"));
        // The expected text has the form "(write: reason, errno number)". "Success" is what errno
        // 0 reads as, so finding it would mean that errno was taken after it had been overwritten.
        EXPECT_THAT(ultimoRegistro(),
                    AllOf(HasSubstr("Could not write preferences file " + arquivo().string()),
                          HasSubstr(std::string("(") + caso.chamada + ": " + std::strerror(caso.erro) +
                                    ", errno " + std::to_string(caso.erro) + ")"),
                          Not(HasSubstr("Success"))));
        EXPECT_TRUE(storage.hasUnwrittenChanges());

        arquivos.heal();
        // The failed change is still held, so the retry needs no new setValue.
        storage.flush();
        EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(Dictionary{{"a", 1}, {"b", 2}}));
    }
}

TEST_F(DefaultsStorageFailuresTest, aDomainRemovedWhileItsFileCannotBeReadIsRemovedOnceItReads) {
    PreferencesFolder::write(arquivo(), Dictionary{{"a", 1}});
    arquivos.fail("open", EIO, Dominio);
    DefaultsStorage storage = novoStorage();
    // False, as no value of the domain is known while its file cannot be read, yet the removal is
    // kept and carried out by the flush after heal.
    EXPECT_FALSE(storage.removeDomain(Dominio));
    storage.flush();
    EXPECT_TRUE(fs::exists(arquivo()));

    arquivos.heal();
    storage.flush();
    EXPECT_FALSE(fs::exists(arquivo()));
    EXPECT_FALSE(storage.hasDomain(Dominio));
}

// A persistent domain set whole, built on what was read while the file could not be read.
TEST_F(DefaultsStorageFailuresTest, aWholeDomainSetWhileItsFileCannotBeReadChangesOnlyTheKeysItSet) {
    PreferencesFolder::write(arquivo(), Dictionary{{"recolherDepois", 30}, {"posicao", 100.0}});
    arquivos.fail("open", EMFILE, Dominio);
    DefaultsStorage storage = novoStorage();
    // Empty, because the file cannot be read; the dictionary set below therefore holds "posicao"
    // alone.
    Dictionary vistos = storage.domain(Dominio);
    vistos["posicao"] = PropertyList(200.0);
    // Setting a whole domain counts as a change to the keys that differ from what was seen.
    // "recolherDepois" was not seen, so its absence here is not a removal and its 30 survives in
    // the file.
    storage.setDomain(Dominio, vistos);

    arquivos.heal();
    storage.flush();
    EXPECT_EQ(PreferencesFolder::contents(arquivo()),
              PropertyList(Dictionary{{"recolherDepois", 30}, {"posicao", 200.0}}));
}

TEST_F(DefaultsStorageFailuresTest, changesThatCouldNeverBeWrittenAreReportedWhenTheStorageEnds) {
    PreferencesFolder::write(arquivo(), Dictionary{{"a", 1}});
    arquivos.fail("read", EIO, Dominio);
    {
        // The storage ends with this block while the read still fails, so its destructor is the
        // last chance to write and has to report what it could not.
        DefaultsStorage storage = novoStorage();
        storage.setValue(Dominio, "b", 2);
    }
    EXPECT_THAT(ultimoRegistro(), AllOf(HasSubstr(Dominio), HasSubstr("never written")));
    EXPECT_EQ(PreferencesFolder::contents(arquivo()), PropertyList(Dictionary{{"a", 1}}));
}

// A binary list whose array refers to one integer over and over: whole and valid, but it expands
// to more objects than the simulated Mac builds (a large domain file does the same).
Data listaQueSeExpande(std::uint64_t referencias) {
    // Objects: 0 the dictionary {"a": 2}, 1 the key "a", 2 the array, 3 the integer 5.
    Data b{'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    // Each object's start is noted just before its bytes are added, so the order of these steps
    // gives the objects their numbers. With 3 references the starts are 8, 11, 13 and 26.
    std::vector<std::uint64_t> offsets;
    offsets.push_back(b.size());
    b.insert(b.end(), {0xD1, 0x01, 0x02});
    offsets.push_back(b.size());
    b.insert(b.end(), {0x51, 'a'});
    offsets.push_back(b.size());
    b.insert(b.end(), {0xAF, 0x13});
    // The array's length as eight bytes, highest first: 2,000,000 is 0x1E8480, so five zero bytes
    // and then 1E, 84, 80.
    for (int i = 7; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(referencias >> (8 * i)));
    // Each reference is one byte naming object 3, so two million of them make a file of about 2
    // MB, far below the size limit for files. What grows too large is the number of objects built
    // from it.
    b.insert(b.end(), referencias, 0x03);
    offsets.push_back(b.size());
    b.insert(b.end(), {0x10, 0x05});
    // Taken after the last object and before the table itself is added; with 3 references it is
    // 28.
    const std::uint64_t tabela = b.size();
    for (auto o : offsets)
        for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(o >> (8 * i)));
    Data trailer(32, 0);
    // These widths and the count must agree with the code above: four-byte offsets, one-byte
    // references, four objects. The bytes left at zero make object 0, the dictionary, the root.
    trailer[6] = 4;
    trailer[7] = 1;
    trailer[15] = 4;
    for (int i = 0; i < 8; ++i) trailer[24 + i] = static_cast<std::uint8_t>(tabela >> (8 * (7 - i)));
    b.insert(b.end(), trailer.begin(), trailer.end());
    return b;
}

TEST_F(DefaultsStorageFailuresTest, aValidFileTooLargeToReadIsLeftWhereItIsAndNeverCalledCorrupt) {
    const Data grande = listaQueSeExpande(2'000'000);
    // The same builder with 3 references gives a readable list, which shows that the large one is
    // refused for its size and not for a malformed layout.
    ASSERT_TRUE(readPropertyList(listaQueSeExpande(3)));
    PreferencesFolder::write(arquivo(), grande);
    {
        // The block also takes in the storage's end, so the checks after it cover the destructor's
        // attempt to write as well.
        DefaultsStorage storage = novoStorage();
        EXPECT_THAT(storage.domain(Dominio), IsEmpty());
        EXPECT_THAT(ultimoRegistro(), AllOf(HasSubstr("is too large to read"), HasSubstr("left as it is"),
                                            Not(HasSubstr("not a property list"))));
        storage.setValue(Dominio, "b", 2);
        storage.flush();
    }
    EXPECT_EQ(readRegularFile(arquivo()), grande);
    EXPECT_THAT(PreferencesFolder::names(pasta.preferences()),
                ::testing::ElementsAre(Dominio + std::string(".plist")));
}

// A Mac refuses to store 4 MiB or more in one domain, says so, and keeps the last good values.
TEST_F(DefaultsStorageFailuresTest, aDomainOfFourMebibytesOrMoreIsRefusedAndTheLastGoodFileKept) {
    const Dictionary bom{{"a", 1}};
    PreferencesFolder::write(arquivo(), bom);
    const auto antes = readRegularFile(arquivo());
    DefaultsStorage storage = novoStorage();
    std::vector<std::string> ouvidos;
    auto token = storage.addChangeListener([&](std::string_view d) { ouvidos.emplace_back(d); });

    // 4 << 20 is 4194304 bytes, the limit itself, so the value alone is enough to have the domain
    // refused.
    storage.setValue(Dominio, "grande", Data(std::size_t{4} << 20, 0x2A));
    EXPECT_EQ(readRegularFile(arquivo()), antes);
    EXPECT_THAT(
        ultimoRegistro(),
        AllOf(
            HasSubstr("Attempting to store >= 4194304 bytes of data in CFPreferences/NSUserDefaults on this "
                      "platform is invalid"),
            HasSubstr(Dominio)));
    EXPECT_EQ(log.entries.back().level, LogLevel::error);
    EXPECT_EQ(storage.domain(Dominio), bom);
    // Unlike a failed write, a refused one is not kept for another try: the domain goes back to
    // its last good values.
    EXPECT_FALSE(storage.hasUnwrittenChanges());
    // The change was heard when made, and heard undone.
    EXPECT_EQ(ouvidos.size(), 2u);

    // Just under the limit is stored.
    storage.setValue(Dominio, "b", Data(std::size_t{4} << 19, 0x2A));
    // The keys are "a" and "b"; the refused "grande" has not come back with the later write.
    EXPECT_EQ(PreferencesFolder::contents(arquivo())->dictionary()->size(), 2u);
}

}  // namespace
}  // namespace plataforma::simulada
