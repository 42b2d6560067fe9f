/*
 * Drives a simulated disk through cases an app can meet on a real one: pipes that block, links,
 * hidden files, name clashes in the trash, quarantine attributes and read-only folders. Each test
 * has its own disk, with a clock fixed at one instant, and fills it as it goes. Refusals come back
 * as values to check: an empty result from a listing, an open or a read, and a message from
 * trashing or copying. The last test hands the disk to the simulated tasks, so that a launched
 * command can change it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Simulada/Machine/SimulatedTasks.h"
#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr Date Agora{1767603600};

class DiscoSimulado : public ::testing::Test {
protected:
    SimulatedFileSystem disco{[] { return Agora; }};
    std::string pasta = std::string(SimulatedFileSystem::home) + "/Library/Logs/DiagnosticReports";
};

TEST_F(DiscoSimulado, aFifoOpenedToWaitForAWriterHangsWhileANonBlockingOpenAnswersAtOnce) {
    disco.makeFIFO(pasta + "/cano");
    // The target is relative, so it has to be resolved against the link's own folder for the opens
    // below to reach the pipe.
    disco.makeSymbolicLink(pasta + "/atalho", "cano");
    std::vector<std::string> travou;
    // The handler notes the reason and returns, so a blocking open comes back empty here instead
    // of stopping the test.
    disco.setHang([&](const std::string& porque) { travou.push_back(porque); });

    EXPECT_FALSE(disco.openForReading(pasta + "/atalho", false));
    ASSERT_EQ(travou.size(), 1u);
    EXPECT_THAT(travou[0], HasSubstr("waits for a writer"));

    auto aberto = disco.openForReading(pasta + "/atalho", true);
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto->type(), FileType::fifo);
    // With no writer the read gives empty data, not a missing value: end of file rather than an
    // error.
    EXPECT_EQ(aberto->readUpToCount(10), Data());
    EXPECT_EQ(travou.size(), 1u);
}

TEST_F(DiscoSimulado, listingsSkipHiddenEntriesAndDatesAreTheEntrysOwn) {
    disco.writeFile(pasta + "/b.ips", dataFromText("b"), Date{10});
    disco.writeFile(pasta + "/.a.ips", dataFromText("a"), Date{20});
    disco.makeSymbolicLink(pasta + "/c.ips", "b.ips");
    disco.setModificationDate(pasta + "/c.ips", Date{30});
    EXPECT_THAT(*disco.contentsOfDirectory(pasta, true), ElementsAre(pasta + "/b.ips", pasta + "/c.ips"));
    EXPECT_EQ(disco.contentsOfDirectory(pasta, false)->size(), 3u);
    // The link answers with its own date, 30, and not with the 10 of the file it points to.
    EXPECT_EQ(disco.contentModificationDate(pasta + "/c.ips"), Date{30});
    EXPECT_FALSE(disco.contentsOfDirectory(pasta + "/b.ips", true));
    // A device reads endlessly, a folder not at all.
    disco.makeCharacterDevice("/dev/zero");
    EXPECT_EQ(disco.openForReading("/dev/zero", false)->readUpToCount(4)->size(), 4u);
    // Opening the folder succeeds; it is the read that yields nothing.
    EXPECT_FALSE(disco.openForReading(pasta, false)->readUpToCount(4));
}

TEST_F(DiscoSimulado, theTrashNumbersANameAlreadyThereAndCopiesKeepAttributesAndRefuseWhatExists) {
    // Each pass writes and trashes the same path. Pass 0 lands as "Q.app"; pass 1 finds that name
    // taken and lands as "Q 2.app", with the number before the extension.
    for (int i = 0; i < 2; ++i) {
        disco.writeFile("/Applications/Q.app/Contents/Info.plist", dataFromText(std::to_string(i)));
        ASSERT_FALSE(disco.trashItem("/Applications/Q.app"));
    }
    EXPECT_EQ(disco.contentsAt(disco.trashFolder() + "/Q.app/Contents/Info.plist"), dataFromText("0"));
    EXPECT_EQ(disco.contentsAt(disco.trashFolder() + "/Q 2.app/Contents/Info.plist"), dataFromText("1"));
    EXPECT_THAT(*disco.trashItem("/Applications/Q.app"), HasSubstr("doesn\xE2\x80\x99t exist"));

    disco.writeFile("/Volumes/Q/Q.app/Contents/Info.plist", dataFromText("novo"));
    // The last argument applies the attribute to everything inside the bundle as well, which is
    // why the copied Info.plist is expected to carry it.
    disco.setExtendedAttribute("/Volumes/Q/Q.app", "com.apple.quarantine", true);
    ASSERT_FALSE(disco.copyItem("/Volumes/Q/Q.app", "/Applications/Q.app"));
    EXPECT_THAT(disco.extendedAttributes("/Applications/Q.app/Contents/Info.plist"),
                ElementsAre("com.apple.quarantine"));
    EXPECT_THAT(*disco.copyItem("/Volumes/Q/Q.app", "/Applications/Q.app"),
                HasSubstr("an item with the same name already exists"));
    // Trashing takes the entry out of its parent folder, so a read-only parent is enough to refuse
    // it.
    disco.setReadOnly("/Applications", true);
    EXPECT_THAT(*disco.trashItem("/Applications/Q.app"), HasSubstr("permission"));
}

TEST_F(DiscoSimulado, xattrRemovesTheAttributeFromExactlyThePathItIsGiven) {
    SimulatedTasks tarefas;
    tarefas.setFileSystem(&disco);
    // The space, the quotes and the line break reach the right file only if the path is passed on
    // as one untouched argument.
    const std::string estranho = "/Applications/Q \"x\"\n.app";
    disco.writeFile(estranho + "/Contents/Info.plist", dataFromText("q"));
    disco.setExtendedAttribute(estranho, "com.apple.quarantine", true);
    // Without -r only the bundle folder itself loses it.
    ASSERT_FALSE(tarefas.launch("/usr/bin/xattr", {"-d", "com.apple.quarantine", estranho}));
    EXPECT_TRUE(disco.extendedAttributes(estranho).empty());
    EXPECT_FALSE(disco.extendedAttributes(estranho + "/Contents").empty());
    // A shell line naming the path is only a recorded task.
    ASSERT_FALSE(tarefas.launch("/bin/sh", {"-c", "xattr -dr com.apple.quarantine '" + estranho + "'"}));
    EXPECT_FALSE(disco.extendedAttributes(estranho + "/Contents").empty());
    ASSERT_FALSE(tarefas.launchAndWaitUntilExit("/usr/bin/xattr", {"-dr", "com.apple.quarantine", estranho}));
    EXPECT_TRUE(disco.extendedAttributes(estranho + "/Contents/Info.plist").empty());
    EXPECT_TRUE(tarefas.launches().back().waitedFor);
}

}  // namespace
}  // namespace plataforma::simulada
