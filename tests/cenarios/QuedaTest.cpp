// A crash of the previous run: its report offered at the next launch and sent through the support
// e-mail; reports of other kinds, other apps or earlier times, and special files named like
// reports, are passed over without a word.

#include <string>

#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::dataFromText;
using plataforma::SharingItem;

// The date under this key decides what counts as new: the tests expect the launch moment there
// after a first run or an offer, and an unchanged value when nothing was offered.
constexpr auto chaveDoVisto = "tessela.relatorioDeErroVistoAte";

// Works on the simulated machine's clock and report folder, so a report's age against the last
// look is set exactly by waiting or by passing a date.
class Queda : public Cenario {
protected:
    // A first run, which only notes the moment, then a while before the crash report comes.
    void primeiraVez() {
        abrirOApp();
        esperar(2);
        fecharOApp();
        // With the first launch at 09:00:00, the 2 s run and these 60 s bring the clock to
        // 09:01:02. A report left now, or dated up to a minute back, is therefore newer than the
        // noted moment.
        esperar(60);
    }
    std::string pasta() const { return mac.diagnosticReportsFolder(); }
    std::vector<plataforma::simulada::AlertRecord> avisosDeQueda() const {
        std::vector<plataforma::simulada::AlertRecord> avisos;
        // Matching the title leaves alerts on other subjects out of the count. The record spans
        // launches, so a second offer would raise it from 1 to 2.
        for (const auto& alerta : mac.alertsShown())
            if (alerta.messageText == "O Quandri fechou inesperadamente da última vez.")
                avisos.push_back(alerta);
        return avisos;
    }
};

TEST_F(Queda, TheFirstLaunchOnlyNotesTheMomentEvenWithAReportThere) {
    // Dated before the launch, with no noted moment to compare it with: the first launch must stay
    // silent even so.
    mac.leaveCrashReport(mac.clock().now().addingTimeInterval(-30));
    abrirOApp();
    esperar(2);

    // The noted date is the launch itself, not the time 2 s later when the check is over.
    EXPECT_EQ(mac.appDefaults().objectForKey(chaveDoVisto)->date(), mac.runs()[0].launched);
    EXPECT_TRUE(mac.alertsShown().empty());
}

TEST_F(Queda, TheReportOfThePreviousRunIsOfferedAndSentWithTheSupportEmail) {
    primeiraVez();
    const auto relatorio = mac.leaveCrashReport();
    // 1000 is the first button, here "Enviar relatório", and 1001 the second. The answer is queued
    // before the launch because the alert comes up during it.
    mac.answerNextAlert(1000);
    abrirOApp();
    esperar(1);

    ASSERT_EQ(mac.alertsShown().size(), 1u);
    const auto& aviso = mac.alertsShown()[0];
    EXPECT_EQ(aviso.messageText, "O Quandri fechou inesperadamente da última vez.");
    EXPECT_EQ(aviso.informativeText,
              "O macOS guardou um relatório técnico do erro. Se você enviar, vamos usá-lo para corrigir o "
              "problema. Você verá o e-mail antes de enviar.");
    EXPECT_EQ(aviso.buttons, (std::vector<std::string>{"Enviar relatório", "Agora não"}));

    ASSERT_EQ(mac.sharingRecord().composedEmails().size(), 1u);
    const auto& email = mac.sharingRecord().composedEmails()[0];
    EXPECT_EQ(email.subject, "Quandri 1.0 (1) \xE2\x80\x94 relatório de erro");
    ASSERT_EQ(email.items.size(), 2u);
    EXPECT_EQ(email.items[1], (SharingItem{SharingItem::Kind::fileURL, "file://" + relatorio}));
    // The stamp in the name is the clock when the report was left: 09:00:00 plus 2 s plus 60 s
    // gives 090102.
    EXPECT_EQ(diarioDoKit().back(), "relatório de erro encontrado: Quandri-2026-01-05-090102.ips");
    EXPECT_EQ(mac.appDefaults().objectForKey(chaveDoVisto)->date(), mac.runs()[1].launched);

    // Seen once, never offered again.
    fecharOApp();
    // The noted moment is now the second launch, which is no earlier than the report's date, so
    // this third launch finds nothing newer.
    abrirOApp();
    esperar(1);
    EXPECT_EQ(mac.alertsShown().size(), 1u);
}

TEST_F(Queda, NotNowSendsNothingAndTheReportCountsAsSeen) {
    primeiraVez();
    mac.leaveCrashReport();
    mac.answerNextAlert(1001);
    abrirOApp();
    esperar(1);
    EXPECT_EQ(avisosDeQueda().size(), 1u);
    EXPECT_TRUE(mac.sharingRecord().composedEmails().empty());
    EXPECT_TRUE(mac.workspaceRecord().openedURLs().empty());

    fecharOApp();
    abrirOApp();
    esperar(1);
    EXPECT_EQ(avisosDeQueda().size(), 1u);
}

TEST_F(Queda, OfTwoNewReportsOnlyTheNewerIsOffered) {
    primeiraVez();
    // Both reports are later than the noted moment, by 42 s and 62 s, so age against the last look
    // cannot rule either out; only their order picks the one to offer.
    mac.leaveCrashReport(mac.clock().now().addingTimeInterval(-20));
    const auto novo = mac.leaveCrashReport();
    mac.answerNextAlert(1000);
    abrirOApp();
    esperar(1);
    ASSERT_EQ(mac.sharingRecord().composedEmails().size(), 1u);
    EXPECT_EQ(mac.sharingRecord().composedEmails()[0].items[1].value, "file://" + novo);
}

TEST_F(Queda, OldForeignAndOtherReportsAreIgnoredAndTheMomentStays) {
    primeiraVez();
    // The whole stored value is kept, to show at the end that a launch which offers nothing leaves
    // it as it was.
    const auto visto = mac.appDefaults().objectForKey(chaveDoVisto);
    auto& disco = mac.fileSystem();
    const auto agora = mac.clock().now();
    mac.leaveCrashReport(visto->date()->addingTimeInterval(-1));
    // Exactly as old as the last look is not newer.
    disco.writeFile(pasta() + "/Quandri-2026-01-05-085959.ips", dataFromText(R"({"bug_type":"309"})"),
                    *visto->date());
    // This report and the next have a valid name and a current date, so only the content excludes
    // them: another type here, then 309 as a number where a crash has the text "309".
    disco.writeFile(pasta() + "/Quandri-2026-01-05-090100.ips", dataFromText(R"({"bug_type":"288"})"), agora);
    disco.writeFile(pasta() + "/Quandri-2026-01-05-090101.ips", dataFromText(R"({"bug_type":309})"), agora);
    // The reverse case: content and date are those of a crash, and only the name is wrong, by its
    // app, a missing date, another extension or a leading dot.
    for (const auto* nome : {"Outro-2026-01-05-090100.ips", "Quandri-foo.ips", "Quandri.ips",
                             "Quandri-2026.crash", ".Quandri-2026-01-05-090100.ips"})
        disco.writeFile(pasta() + "/" + nome, dataFromText(R"({"bug_type":"309"})"), agora);
    disco.makeDirectory(pasta() + "/Quandri-2026-01-05-090103.ips");
    abrirOApp();
    esperar(1);

    EXPECT_TRUE(mac.alertsShown().empty());
    EXPECT_EQ(mac.appDefaults().objectForKey(chaveDoVisto), visto);
}

TEST_F(Queda, AFifoOrADeviceNamedLikeAReportDoesNotHoldTheLaunch) {
    primeiraVez();
    auto& disco = mac.fileSystem();
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    disco.makeFIFO(pasta() + "/Quandri-2026-01-05-090100.ips");
    disco.makeCharacterDevice("/dev/zero");
    // The relative target resolves in the link's own folder, so this leads to the FIFO above, and
    // the next link to a device whose data never ends. A check of the link alone would miss both.
    disco.makeSymbolicLink(pasta() + "/Quandri-2026-01-05-090101.ips", "Quandri-2026-01-05-090100.ips");
    disco.makeSymbolicLink(pasta() + "/Quandri-2026-01-05-090102.ips", "/dev/zero");
    // Opening any of them to wait for a writer would end this test with the machine's hang message.
    abrirOApp();
    esperar(2);

    EXPECT_TRUE(mac.alertsShown().empty());
    // The arrow in the bar shows that the launch went on to its end.
    EXPECT_TRUE(temASeta());
}

TEST_F(Queda, AHugeOrGarbledReportIsReadNoFurtherThanItsStart) {
    primeiraVez();
    auto& disco = mac.fileSystem();
    // The header first, then megabytes of report: only the start is read, and it is a crash.
    std::string grande = R"({"bug_type":"309","name":"Quandri"})"
                         "\n";
    // 8 << 20 is 8,388,608 bytes. They follow the header's line break and are not JSON, so parsing
    // the file as a whole would fail where parsing its first line succeeds.
    grande += std::string(8 << 20, 'x');
    disco.writeFile(pasta() + "/Quandri-2026-01-05-090100.ips", dataFromText(grande));
    // The byte 0xFF never occurs in valid UTF-8, and the next file stops in the middle of a
    // string. Both have later names than the good report, so they must be skipped without ending
    // the search.
    disco.writeFile(pasta() + "/Quandri-2026-01-05-090101.ips", dataFromText("{\"bug_type\":\"30\xff\"}"));
    disco.writeFile(pasta() + "/Quandri-2026-01-05-090102.ips", dataFromText(R"({"bug_type":"3)"));
    mac.answerNextAlert(1001);
    abrirOApp();
    esperar(1);

    EXPECT_EQ(avisosDeQueda().size(), 1u);
    EXPECT_EQ(diarioDoKit().back(), "relatório de erro encontrado: Quandri-2026-01-05-090100.ips");
}

}  // namespace
}  // namespace cenarios
