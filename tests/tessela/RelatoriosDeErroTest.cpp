/*
 * Checks how Suporte recognises the crash reports macOS leaves behind and how the app reacts to
 * one at its next start. The first tests feed header bytes and file names straight to the rules.
 * The Relatorios tests write files to the simulated Mac's reports folder, then list them, open
 * them, or run the whole start-up check inside comoApp. That check measures reports against the
 * date kept under chaveDoVisto, so the date, the files and the alert's answer must be in place
 * before it runs.
 */
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "NoMac.h"
#include "Tessela/RelatoriosDeErro.h"
#include "Tessela/Suporte.h"

namespace tessela::testes {
namespace {

using namespace plataforma;

TEST(RelatorioCabecalho, onlyAFirstLineObjectWithTheTextBugType309IsACrash) {
    struct Caso {
        std::string_view bytes;
        bool queda;
    };
    // Blank lines before the header are skipped and nothing after its line is parsed. The value
    // must be the text "309", since the number 309 is refused, and the line must be a complete
    // object in valid UTF-8. In the row with \xC3\x28, the first byte announces a two-byte
    // character that the second cannot complete, so the line fails although its bug_type is right.
    constexpr auto casos = std::array{
        Caso{R"({"bug_type":"309","app_name":"Quandri"})", true},
        Caso{"\n\n{\"bug_type\":\"309\"}\n{\"not\":\"read\"}", true},
        Caso{"{\"bug_type\":\"309\"}\r\n", true},
        Caso{R"({"bug_type":309})", false},
        Caso{R"({"bug_type":"288"})", false},
        Caso{R"({"app_name":"Quandri"})", false},
        Caso{R"(["bug_type","309"])", false},
        Caso{"\"309\"", false},
        Caso{"{\"name\":\"x\"}\n{\"bug_type\":\"309\"}", false},
        Caso{R"({"bug_type":"309")", false},
        Caso{"{\"bug_type\":\"309\",\"name\":\"\xC3\x28\"}", false},
        Caso{"\xFF\xFE{}", false},
        Caso{"", false},
        Caso{"\n\n\n", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.bytes));
        EXPECT_EQ(Suporte::cabecalhoDeQueda(dataFromText(caso.bytes)), caso.queda);
    }
}

TEST(RelatorioNome, isTheExecutableADashADigitAndIps) {
    struct Caso {
        std::string_view nome;
        bool dele;
    };
    // The dash must follow the executable's name directly, which keeps out Quandrix, and a digit
    // must follow the dash, which keeps out "Quandri-foo.ips".
    constexpr auto casos = std::array{
        Caso{"Quandri-2025-03-01-101500.ips", true},
        Caso{"Quandri-1.ips", true},
        Caso{"Quandri-foo.ips", false},
        Caso{"Quandri.ips", false},
        Caso{"Quandri-.ips", false},
        Caso{"Outro-2025-01-01.ips", false},
        Caso{"Quandri-2025-01-01.crash", false},
        Caso{"Quandrix-2025-01-01.ips", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Suporte::nomeDeRelatorio(std::string(caso.nome), "Quandri"), caso.dele) << caso.nome;
}

class Relatorios : public NoMac {
protected:
    void SetUp() override { abrir(); }
    std::string pasta() { return mac().diagnosticReportsFolder(); }
    void escrever(const std::string& nome, Date quando, std::string_view texto = R"({"bug_type":"309"})") {
        mac().fileSystem().writeFile(pasta() + "/" + nome, dataFromText(texto), quando);
    }
    Date em(double segundos) { return Date{1767603600 + segundos}; }
};

TEST_F(Relatorios, newerThanTheDateOldestFirstEqualDatesInListingOrder) {
    // Written out of date order so that the result shows the sorting. The limit is em(10): report
    // 0 has exactly that date and is left out, 1 and 2 tie at em(20), and 3 comes last.
    escrever("Quandri-3.ips", em(30));
    escrever("Quandri-1.ips", em(20));
    escrever("Quandri-2.ips", em(20));
    escrever("Quandri-0.ips", em(10));
    EXPECT_EQ(Suporte::relatoriosDeErro(pasta(), "Quandri", em(10)),
              (std::vector<std::string>{pasta() + "/Quandri-1.ips", pasta() + "/Quandri-2.ips",
                                        pasta() + "/Quandri-3.ips"}));
    EXPECT_TRUE(Suporte::relatoriosDeErro(pasta() + "/nada", "Quandri", em(0)).empty());
}

TEST_F(Relatorios, aReportIsReadOnlyWhenItIsARegularFileAndOnlyItsStart) {
    auto& disco = mac().fileSystem();
    disco.makeFIFO(pasta() + "/fifo");
    disco.makeCharacterDevice(pasta() + "/dispositivo");
    disco.makeDirectory(pasta() + "/pasta");
    // The link names itself, so following it never reaches a file. Targets are relative to the
    // link's own folder.
    disco.makeSymbolicLink(pasta() + "/circulo", "circulo");
    disco.writeFile(pasta() + "/real", dataFromText(R"({"bug_type":"309"})"));
    disco.makeSymbolicLink(pasta() + "/atalho", "real");
    // A header line cut at the reading limit is no JSON.
    disco.writeFile(pasta() + "/longo",
                    dataFromText(R"({"bug_type":"309","x":")" + std::string(5000, 'a') + "\"}"));
    // Opening a FIFO that has no writer can block, so the kind of file has to be settled before
    // reading. "longo" is 5025 bytes, 23 before the run of letters and 2 after, and it fails
    // because the limit falls before its closing brace.
    for (const auto* nome : {"fifo", "dispositivo", "pasta", "circulo", "longo", "ausente"})
        EXPECT_FALSE(Suporte::eErro(pasta() + "/" + nome)) << nome;
    EXPECT_TRUE(Suporte::eErro(pasta() + "/real"));
    EXPECT_TRUE(Suporte::eErro(pasta() + "/atalho"));
}

TEST_F(Relatorios, theCheckStaysOutOfAutomatedTestsAndStartsOverFromAValueThatIsNoDate) {
    auto& padroes = standardUserDefaults();
    padroes.setObject(Suporte::chaveDoVisto, PropertyList(std::string("ontem")));
    comoApp([] { Suporte::verificarQuedaAnterior(standardUserDefaults()); });
    // Text in place of a date counts as no earlier check: the present moment is stored over it.
    EXPECT_EQ(padroes.objectForKey(Suporte::chaveDoVisto)->date(), now());

    auto opcoes = simulada::SimulatedMacOptions();
    opcoes.environment = {{"QUANDRI_AUTOTEST", "1"}};
    abrir(opcoes);
    comoApp([] { Suporte::verificarQuedaAnterior(standardUserDefaults()); });
    // abrir gave the app fresh defaults, so a missing key means the check stopped before recording
    // a date.
    EXPECT_FALSE(standardUserDefaults().objectForKey(Suporte::chaveDoVisto));
}

TEST_F(Relatorios, theOfferSpeaksEnglishInAnEnglishApp) {
    auto opcoes = simulada::SimulatedMacOptions();
    opcoes.systemLanguages = {"en"};
    abrir(opcoes);
    standardUserDefaults().setObject(Suporte::chaveDoVisto, PropertyList(em(-60)));
    mac().leaveCrashReport(em(-30));
    // 1001 is the second button, "Not Now". The report is 30 seconds newer than the stored date,
    // which is what brings up the offer.
    mac().answerNextAlert(1001);
    comoApp([] { Suporte::verificarQuedaAnterior(standardUserDefaults()); });
    ASSERT_EQ(mac().alertsShown().size(), 1u);
    EXPECT_EQ(mac().alertsShown()[0].messageText, "Quandri quit unexpectedly last time.");
    EXPECT_EQ(mac().alertsShown()[0].informativeText,
              "macOS saved a technical report of the error. If you send it, we'll use it to fix the problem. "
              "You'll see the email before it's sent.");
    EXPECT_EQ(mac().alertsShown()[0].buttons, (std::vector<std::string>{"Send Report", "Not Now"}));
}

}  // namespace
}  // namespace tessela::testes
