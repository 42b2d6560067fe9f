// The app's door to the list of apps allowed in the menu bar, on a simulated macOS 27: the person
// grants the file in the open panel, and the app hides and shows apps through the list.

#include <algorithm>

#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "Velarim/CentralDeControle.h"
#include "tests/cenarios/Cenario.h"
#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

using plataforma::PropertyListFormat;
using plataforma::simulada::OpenPanelAnswer;
using plataforma::simulada::SystemAgents;
namespace central = velarim::CentralDeControle;

// Each test runs once per simulated machine it is instantiated with. googletest sets the parameter
// before it constructs the fixture, so GetParam() can already choose the machine in the
// constructor's initializer list.
class CentralDeControleTest : public Cenario, public ::testing::WithParamInterface<Maquina> {
protected:
    CentralDeControleTest() : Cenario(noMacOS27(GetParam())) {}
    // Lets a derived fixture choose the format the list's file starts in. It stays protected
    // because only such fixtures need it.
    explicit CentralDeControleTest(PropertyListFormat formato)
        : Cenario(noMacOS27(GetParam()), {false, false, formato}) {}

    void abrirOAppNoLugar() { primeiroUsoComASetaNoLugar(); }
    // Queues the block on the app's main run loop and runs the machine until nothing is left to
    // do. The block has finished by the time this returns, so callers may capture locals by
    // reference and read the results on the next line.
    void naApp(const std::function<void()>& bloco) {
        plataforma::mainRunLoop().async(bloco);
        mac.runUntilIdle();
    }
    // Matches a whole line of the diary, not a prefix or a part of one, so an expected text must
    // be complete down to its punctuation.
    bool temNoDiario(const std::string& linha) const {
        auto linhas = diario();
        return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
    }
    std::string arquivo() const { return plataforma::simulada::controlCenterFilePath(); }
    // Reads what is on the disk rather than what the app believes it wrote. The file must exist
    // and hold a readable list: both results are unwrapped here without a fallback.
    plataforma::simulada::TrackedApplications listaNoDisco() {
        return plataforma::simulada::readTrackedApplications(*mac.fileSystem().contentsAt(arquivo())).value();
    }
    // The person asks for access from the status menu and answers the panel.
    void liberarPeloMenu(OpenPanelAnswer resposta) {
        // The answer has to be queued before the menu item is chosen, since choosing it opens the
        // panel that takes the answer. A failed ASSERT here returns from this helper only; the
        // calling test goes on.
        mac.openPanels().answerNextPanel(std::move(resposta));
        ASSERT_TRUE(escolherNoMenu("Liberar a lista da barra de menus…"));
    }
};

TEST_P(CentralDeControleTest, ThePanelOpensOnTheFileAndTheRightChoiceIsKeptForTheNextLaunch) {
    abrirOAppNoLugar();
    // The baseline: with no access granted yet, a read gives nothing. Without it, the successful
    // read after the relaunch would not show that the panel made the difference.
    naApp([] { EXPECT_FALSE(central::lerArquivo()); });

    liberarPeloMenu({OpenPanelAnswer::How::click, arquivo()});

    const auto& painel = mac.openPanels().shown().back();
    EXPECT_EQ(painel.title, "Liberar a lista da barra de menus");
    EXPECT_EQ(painel.prompt, "Permitir");
    // The panel's directory is the path of the file itself, not of the folder around it.
    EXPECT_EQ(painel.directory, arquivo());
    EXPECT_TRUE(painel.directoryEnabled);
    EXPECT_TRUE(painel.showsHiddenFiles);
    EXPECT_FALSE(painel.canChooseDirectories);
    EXPECT_TRUE(temNoDiario("acesso à Central de Controle: liberado"));
    EXPECT_TRUE(mac.appDefaults().objectForKey("acessoCentralDeControle").has_value());

    // No panel answer is queued for the second launch, so the access it finds open has to come
    // from what the first launch stored.
    fecharOApp();
    abrirOApp();
    naApp([] {
        EXPECT_TRUE(central::lerArquivo().has_value());
        EXPECT_TRUE(central::acessoAberto());
    });
    EXPECT_TRUE(temNoDiario("marcador da Central de Controle: aberto"));
}

// Characters of a text in UTF-8; -1 when it is not well formed at its ends.
long caracteres(const std::string& texto) {
    // In UTF-8 the bytes 10xxxxxx only continue a character. A text that starts with one was cut
    // in the middle of a character, and the -1 can never equal the 900 expected of a full chunk.
    if (!texto.empty() && (static_cast<unsigned char>(texto.front()) & 0xC0) == 0x80) return -1;
    long n = 0;
    // Counts the bytes that begin a character. "Có" is the three bytes 43 C3 B3; B3 is a
    // continuation byte, so the count is 2.
    for (unsigned char c : texto) n += (c & 0xC0) != 0x80;
    return n;
}

TEST_P(CentralDeControleTest, TheDiagnosticsDescribeTheListInChunksOfWholeCharacters) {
    abrirOAppNoLugar();
    liberarPeloMenu({OpenPanelAnswer::How::click, arquivo()});
    std::vector<std::string> pedacos;
    const std::string prefixo = "trackedApplications [";
    // A chunk is what follows the first "]: " of its line, so a later "]: " inside the chunk stays
    // part of it.
    for (const auto& linha : diario())
        if (linha.starts_with(prefixo)) pedacos.push_back(linha.substr(linha.find("]: ") + 3));
    // With a single chunk the check for exactly 900 characters would apply to nothing, so the list
    // must be long enough to be split.
    ASSERT_GE(pedacos.size(), 2u);
    EXPECT_LE(pedacos.size(), 7u);
    std::string junto;
    for (std::size_t i = 0; i < pedacos.size(); ++i) {
        // Every chunk but the last must be full. With three chunks, the first two must have
        // exactly 900 characters, while the third is bounded only by the next check.
        EXPECT_EQ(caracteres(pedacos[i]), i + 1 < pedacos.size() ? 900 : caracteres(pedacos[i])) << i;
        EXPECT_LE(caracteres(pedacos[i]), 900);
        // The chunks are joined with nothing between them, so that a text split across two of them
        // can still be found below.
        junto += pedacos[i];
    }
    EXPECT_TRUE(junto.starts_with("( ")) << junto.substr(0, 40);
    EXPECT_NE(junto.find("relative = file:///Applications/Cópia.app/Contents/MacOS/Cópia;"),
              std::string::npos);
    EXPECT_EQ(junto.find('\n'), std::string::npos);
}

TEST_P(CentralDeControleTest, AnotherFileGivesItemErradoAndCancelGivesNothing) {
    abrirOAppNoLugar();
    const std::string outro = std::string(plataforma::simulada::SimulatedFileSystem::home) + "/Notas.txt";
    mac.fileSystem().writeFile(outro, plataforma::dataFromText("notas"));

    // Clicked in the list, another file stays dim: the person gives up.
    liberarPeloMenu({OpenPanelAnswer::How::click, outro});
    // The panel itself refused the click, so this choice never reached the app and raised no
    // alert.
    EXPECT_TRUE(mac.openPanels().shown().back().refused);
    // Typed in Go to Folder, it comes back to the app, which refuses it.
    mac.answerNextAlert(plataforma::alertFirstButtonReturn);
    liberarPeloMenu({OpenPanelAnswer::How::typePath, outro});
    ASSERT_FALSE(mac.alertsShown().empty());
    EXPECT_EQ(mac.alertsShown().back().messageText, "Item errado");
    EXPECT_EQ(mac.alertsShown().back().informativeText, "Escolha o item que já vem marcado na janela.");
    liberarPeloMenu({OpenPanelAnswer::How::cancel, {}});

    EXPECT_FALSE(mac.appDefaults().objectForKey("acessoCentralDeControle").has_value());
    // The one alert belongs to the typed path. Neither the dimmed click nor the cancel adds
    // another.
    EXPECT_EQ(mac.alertsShown().size(), 1u);
}

// Starts its tests with access granted and the stale row already repaired, so that the writes and
// restarts they see come from their own requests.
class PermitirTest : public CentralDeControleTest {
protected:
    PermitirTest() = default;
    explicit PermitirTest(PropertyListFormat formato) : CentralDeControleTest(formato) {}
    // The order matters: the repair needs the access, and the wait has to follow the restart that
    // the repair causes. Clearing the log does not reset the count of kills sent, so tests that
    // look at it must allow for the one made here.
    void SetUp() override {
        abrirOAppNoLugar();
        liberarPeloMenu({OpenPanelAnswer::How::click, arquivo()});
        // The desktop's list has a stale row, which the first write repairs; the menu bar's agent
        // it restarts is back, and the 10 s after that wake-up have passed.
        permitir({});
        esperar(11);
        mac.log().clear();
    }
    // Answers the apps whose setting was changed. The map sorts the requests by identifier, so the
    // order in which a test writes them has no effect.
    std::vector<std::string> permitir(std::map<std::string, bool> pedidos) {
        std::vector<std::string> feitos;
        naApp([&] { feitos = central::permitir(pedidos); });
        return feitos;
    }
};

// What the bar shows right after the door's own writes, on the machine whose agents apply a write at
// the synchronize. Where they apply it only as they start, the bar changes once the app's flows have
// seen it unchanged and ended the agent, which the list mode's scenarios show on both machines.
class PermitirNaBarraTest : public PermitirTest {};

// Built on the plain fixture because PermitirTest's set-up would already have repaired the row
// this test needs to find stale.
TEST_P(CentralDeControleTest, ARepairAloneWritesTheListAndRestartsTheMenuBarAgentOnly) {
    abrirOAppNoLugar();
    liberarPeloMenu({OpenPanelAnswer::How::click, arquivo()});
    auto antes = listaNoDisco();
    // Starts with a dummy entry, so that an empty result proves the call ran and answered nothing.
    std::vector<std::string> feitos{"algo"};
    naApp([&] { feitos = central::permitir({{"com.exemplo.nuvem", true}}); });
    EXPECT_TRUE(feitos.empty()) << "Nuvem was allowed already";
    EXPECT_TRUE(temNoDiario("lista: linha velha consertada: com.exemplo.antigo"));
    EXPECT_TRUE(temNoDiario("reiniciando MenuBarAgent: lista consertada"));
    EXPECT_EQ(mac.systemAgents().timesEnded(SystemAgents::menuBarAgent), 1);
    EXPECT_EQ(mac.systemAgents().timesEnded(SystemAgents::controlCenter), 0);

    auto depois = listaNoDisco();
    ASSERT_EQ(depois.list.size(), antes.list.size());
    for (std::size_t i = 0; i < antes.list.size(); ++i) {
        auto esperado = antes.list[i];
        // The list comes in pairs: an app's location at an even index and its row at the odd index
        // after it. Only the odd elements 1, 3, 5 and so on have a "location" to look into.
        if (i % 2 == 1 &&
            *esperado.find("location")->find("bundle")->find("_0")->text() == "com.exemplo.antigo")
            (*esperado.dictionary())["menuItemLocations"] =
                plataforma::PropertyList::Array{plataforma::simulada::bundleLocation("com.exemplo.antigo")};
        // Comparing every element, not just the repaired row, also catches a write that disturbs a
        // neighbour or changes the order.
        EXPECT_EQ(depois.list[i], esperado) << "element " << i;
    }
}

TEST_P(PermitirNaBarraTest, HidingChangesOnlyTheFlagsAndTheMenuBarLeavesTheAppsOut) {
    auto antes = listaNoDisco();
    // The third app has no row in the list: asking for it is harmless, and it is missing from the
    // answer.
    EXPECT_EQ(
        permitir(
            {{"com.exemplo.nuvem", false}, {"com.exemplo.timer", false}, {"com.exemplo.ausente", false}}),
        (std::vector<std::string>{"com.exemplo.nuvem", "com.exemplo.timer"}));

    auto depois = listaNoDisco();
    EXPECT_EQ(depois.format, PropertyListFormat::binary);
    ASSERT_EQ(depois.list.size(), antes.list.size());
    for (std::size_t i = 0; i < antes.list.size(); ++i) {
        auto esperado = antes.list[i];
        // Builds the expected list from the old one by changing the flag in two rows, so any other
        // difference in the file fails the comparison.
        if (auto* linha = esperado.dictionary(); linha && i % 2 == 1) {
            auto* dono = esperado.find("location")->find("bundle")->find("_0")->text();
            if (*dono == "com.exemplo.nuvem" || *dono == "com.exemplo.timer") (*linha)["isAllowed"] = false;
        }
        EXPECT_EQ(depois.list[i], esperado) << "element " << i;
    }
    EXPECT_EQ(barra().find("Nuvem"), std::string::npos) << barra();
    EXPECT_EQ(barra().find("Timer"), std::string::npos) << barra();
    EXPECT_NE(barra().find("Conversa"), std::string::npos) << barra();
    EXPECT_TRUE(
        temNoDiario("lista: com.exemplo.nuvem, com.exemplo.timer → escondido; gravou=true; confere no "
                    "arquivo=escondido"));

    EXPECT_EQ(permitir({{"com.exemplo.nuvem", true}, {"com.exemplo.timer", true}}).size(), 2u);
    // Allowing both again must restore the list exactly, with no trace left of the hiding.
    EXPECT_EQ(listaNoDisco().list, antes.list);
    EXPECT_NE(barra().find("Nuvem"), std::string::npos) << barra();
}

TEST_P(PermitirTest, AskingForWhatIsAlreadySetWritesNothing) {
    const auto antes = *mac.fileSystem().contentModificationDate(arquivo());
    // Moves the clock on, so that a needless rewrite would carry a later modification date than
    // the one noted.
    esperar(5);
    EXPECT_TRUE(permitir({{"com.exemplo.nuvem", true}}).empty());
    EXPECT_EQ(*mac.fileSystem().contentModificationDate(arquivo()), antes);
    EXPECT_EQ(mac.systemCallsRecord().killsSent().size(), 1u) << "only the set-up's repair";
}

TEST_P(PermitirTest, AWriteThatFailsAnswersNothingSetAndLeavesTheFile) {
    const auto antes = *mac.fileSystem().contentsAt(arquivo());
    mac.preferences().failNextSynchronize();
    EXPECT_TRUE(permitir({{"com.exemplo.nuvem", false}}).empty());
    // The app reads the file again after writing: the last part of the line reports the state
    // found there, still allowed, not the state asked for.
    EXPECT_TRUE(
        temNoDiario("lista: com.exemplo.nuvem → escondido; gravou=false; confere no arquivo=permitido"));
    // Compares raw bytes, so even a rewrite with the same meaning would be noticed.
    EXPECT_EQ(*mac.fileSystem().contentsAt(arquivo()), antes);
    EXPECT_NE(barra().find("Nuvem"), std::string::npos) << barra();
}

TEST_P(PermitirNaBarraTest, AnAgentThatMissedTheDaemonRestartIsRestartedOnceAndThenSeesTheList) {
    auto& agentes = mac.systemAgents();
    // The set-up's repair restarted the menu bar's agent once already.
    const int antes = agentes.timesEnded(SystemAgents::menuBarAgent);
    // The agents keep running while the daemon restarts and so lose their connection to it, which
    // the assertion below confirms before the test relies on it.
    agentes.restartPreferencesDaemon();
    esperar(SystemAgents::restartDelay + 1);
    ASSERT_FALSE(agentes.connected(SystemAgents::menuBarAgent));

    permitir({{"com.exemplo.nuvem", false}});
    // The change is on the disk, but the agent still lays the bar out by the list it read.
    EXPECT_NE(barra().find("Nuvem"), std::string::npos) << barra();
    EXPECT_TRUE(temNoDiario("reconectando MenuBarAgent: aberto antes do cfprefsd reiniciar"));
    EXPECT_TRUE(temNoDiario("reconectando ControlCenter: aberto antes do cfprefsd reiniciar"));

    esperar(SystemAgents::restartDelay);
    EXPECT_EQ(barra().find("Nuvem"), std::string::npos) << barra();
    EXPECT_TRUE(agentes.connected(SystemAgents::menuBarAgent));

    // The daemon restarts again at once: within 10 s of the last wake-up the agents are left alone,
    // so that a daemon that keeps restarting does not make the app end them in a loop.
    agentes.restartPreferencesDaemon();
    esperar(SystemAgents::restartDelay);
    permitir({{"com.exemplo.timer", false}});
    // Counted from the set-up's value, the agent's endings go +1 for Nuvem, still +1 for Timer, +2
    // for Clima and still +2 for VPN.
    EXPECT_EQ(agentes.timesEnded(SystemAgents::menuBarAgent), antes + 1);
    EXPECT_NE(barra().find("Timer"), std::string::npos) << barra();

    esperar(10);
    permitir({{"com.exemplo.clima", false}});
    EXPECT_EQ(agentes.timesEnded(SystemAgents::menuBarAgent), antes + 2);
    esperar(SystemAgents::restartDelay);
    // Timer was hidden on the disk during the quiet period. The agent reads the whole list as it
    // starts, so this one restart applies both changes.
    EXPECT_EQ(barra().find("Timer"), std::string::npos) << barra();
    EXPECT_EQ(barra().find("Clima"), std::string::npos) << barra();

    // An agent that started after the daemon is left alone.
    esperar(11);
    permitir({{"com.exemplo.vpn", false}});
    // The agent is connected this time, so the change reaches the bar without ending it.
    EXPECT_EQ(agentes.timesEnded(SystemAgents::menuBarAgent), antes + 2);
    EXPECT_EQ(barra().find("VPN"), std::string::npos) << barra();
}

TEST_P(PermitirNaBarraTest, TwoAppsOfOneRowSetItOnceAndARowFoundByItsEntriesIsNoted) {
    using plataforma::simulada::bundleLocation;
    // One pair whose row belongs to Clima but also lists Nuvem among its entries. Nuvem has no row
    // of its own, so it can be found only through those entries.
    const plataforma::PropertyList::Array lista{
        bundleLocation("com.exemplo.clima"),
        plataforma::PropertyList::Dictionary{
            {"location", bundleLocation("com.exemplo.clima")},
            {"menuItemLocations", plataforma::PropertyList::Array{bundleLocation("com.exemplo.clima"),
                                                                  bundleLocation("com.exemplo.nuvem")}},
            {"isAllowed", true}}};
    plataforma::simulada::installControlCenterList(mac, lista);
    // Both apps are answered as changed although they share a single flag.
    EXPECT_EQ(permitir({{"com.exemplo.nuvem", false}, {"com.exemplo.clima", false}}),
              (std::vector<std::string>{"com.exemplo.clima", "com.exemplo.nuvem"}));
    EXPECT_EQ(barra().find("Nuvem"), std::string::npos) << barra();
    EXPECT_EQ(barra().find("Clima"), std::string::npos) << barra();

    // Only the app asked for is answered, yet the shared flag brings Clima back too.
    EXPECT_EQ(permitir({{"com.exemplo.nuvem", true}}), std::vector<std::string>{"com.exemplo.nuvem"});
    EXPECT_TRUE(temNoDiario("lista: com.exemplo.nuvem na linha de com.exemplo.clima"));
    EXPECT_NE(barra().find("Clima"), std::string::npos) << "one row governs both: " << barra();
}

// Same set-up, but the list starts as XML. The set-up's repair has therefore already rewritten the
// file once before the test's own write.
class PermitirEmXmlTest : public PermitirTest {
protected:
    PermitirEmXmlTest() : PermitirTest(PropertyListFormat::xml) {}
};

TEST_P(PermitirEmXmlTest, TheListGoesBackInTheFormatItCameIn) {
    permitir({{"com.exemplo.nuvem", false}});
    EXPECT_EQ(listaNoDisco().format, PropertyListFormat::xml);
}

TEST_P(CentralDeControleTest, AnUnreadableOrNonDictionaryFileIsNeverWritten) {
    abrirOAppNoLugar();
    liberarPeloMenu({OpenPanelAnswer::How::click, arquivo()});
    // Well-formed XML with an array at the root, where the app expects a dictionary. The access is
    // still granted, so it is the content that makes the read give nothing.
    const auto lixo = plataforma::dataFromText("<?xml version=\"1.0\"?><plist><array/></plist>");
    mac.fileSystem().writeFile(arquivo(), lixo);
    naApp([] {
        EXPECT_FALSE(central::lerArquivo());
        EXPECT_TRUE(central::permitir({{"com.exemplo.nuvem", false}}).empty());
    });
    EXPECT_EQ(*mac.fileSystem().contentsAt(arquivo()), lixo);
}

// Instantiations are not inherited: each fixture used with TEST_P needs its own line here, or its
// tests have no machine to run on.
INSTANTIATE_TEST_SUITE_P(DuasMaquinas, CentralDeControleTest, duasMaquinas(), nomeDaMaquina);
INSTANTIATE_TEST_SUITE_P(DuasMaquinas, PermitirTest, duasMaquinas(), nomeDaMaquina);
// Runs on one machine only, because these tests look at the bar right after the write, before any
// agent has to restart.
INSTANTIATE_TEST_SUITE_P(LeNaSincronizacao, PermitirNaBarraTest, ::testing::Values(leNaSincronizacao),
                         nomeDaMaquina);
INSTANTIATE_TEST_SUITE_P(DuasMaquinas, PermitirEmXmlTest, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
