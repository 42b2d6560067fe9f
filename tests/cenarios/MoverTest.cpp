// The app opened from its disk image: the offer to move it into Applications, accepted, declined,
// and each way it can fail.

#include <string>

#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::dataFromText;
using plataforma::FileType;

constexpr auto noDisco = "/Volumes/Quandri/Quandri.app";
constexpr auto instalado = "/Applications/Quandri.app";
// macOS puts this extended attribute on downloaded files, and Gatekeeper consults it when an app
// is opened, so a copied bundle that kept it could still be stopped on its first launch.
constexpr auto quarentena = "com.apple.quarantine";

// A free function, because the fixtures call it while initialising their base class, before any
// member of their own exists.
SimulatedMac::Options doInstalador(std::string caminho = noDisco) {
    SimulatedMac::Options opcoes;
    opcoes.bundlePath = std::move(caminho);
    return opcoes;
}

class NoInstalador : public Cenario {
protected:
    NoInstalador() : Cenario(doInstalador()) {}
    explicit NoInstalador(SimulatedMac::Options opcoes) : Cenario(std::move(opcoes)) {}

    // The person accepts the offer, and reads the failure.
    void aceitar() {
        // Two answers are queued, one for the offer and one for the failure alert that follows it.
        // Tests in which the move succeeds queue a single answer, since no second alert is due.
        mac.answerNextAlert(1000);
        mac.answerNextAlert(1000);
        abrirOApp();
        esperar(2);
    }
    // The last alert is the failure, right after the offer.
    bool falhou() const {
        // Looks at the last two alerts rather than the first two, because a test may fail more
        // than once on the same Mac: after two failed moves the list holds four alerts and this
        // judges the third and fourth. The size is tested first, since end()[-2] would be out of
        // range on a shorter list.
        const auto& alertas = mac.alertsShown();
        return alertas.size() >= 2 && alertas.end()[-2].messageText == "Mover o Quandri para Aplicativos?" &&
               alertas.back().messageText == "Não deu para mover sozinho" &&
               alertas.back().informativeText ==
                   "Arraste o Quandri para a pasta Aplicativos na janela do instalador e abra de lá." &&
               alertas.back().buttons.empty();
    }
};

TEST_F(NoInstalador, TheMoveIsOfferedAndDecliningLeavesEverythingAsItWas) {
    // 1001 picks the second of the two buttons checked below, "Agora não"; 1000, used elsewhere,
    // picks the first and accepts.
    mac.answerNextAlert(1001);
    abrirOApp();
    esperar(2);

    // An assertion rather than an expectation, because the next statement indexes the list.
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    const auto& oferta = mac.alertsShown()[0];
    EXPECT_EQ(oferta.messageText, "Mover o Quandri para Aplicativos?");
    EXPECT_EQ(oferta.informativeText,
              "O Quandri está abrindo direto do instalador. Na pasta Aplicativos ele fica instalado de vez e "
              "recebe as atualizações.");
    EXPECT_EQ(oferta.buttons, (std::vector<std::string>{"Mover para Aplicativos", "Agora não"}));
    EXPECT_FALSE(mac.fileSystem().fileExists(instalado));
    EXPECT_TRUE(mac.tasksRecord().launches().empty());
    EXPECT_TRUE(mac.workspaceRecord().openedApplications().empty());
    EXPECT_TRUE(mac.isRunning());
    EXPECT_TRUE(temASeta()) << barra();
}

TEST_F(NoInstalador, AcceptedTheAppIsCopiedFreedOfTheQuarantineAndOpensFromApplications) {
    // An older copy already in Applications goes to the Trash first.
    mac.fileSystem().writeFile(std::string(instalado) + "/Contents/Info.plist", dataFromText("antiga"));
    mac.answerNextAlert(1000);
    abrirOApp();
    esperar(1);

    EXPECT_EQ(
        mac.fileSystem().contentsAt(mac.fileSystem().trashFolder() + "/Quandri.app/Contents/Info.plist"),
        dataFromText("antiga"));
    // Compares the number of entries in the two trees, which shows that nothing was left out or
    // left over, but not that the contents match.
    EXPECT_EQ(mac.fileSystem().listTree(instalado).size(), mac.fileSystem().listTree(noDisco).size());
    ASSERT_EQ(mac.tasksRecord().launches().size(), 1u);
    const auto& xattr = mac.tasksRecord().launches()[0];
    EXPECT_EQ(xattr.executable, "/usr/bin/xattr");
    // With -r the attribute is deleted throughout the bundle, which the loop below confirms path
    // by path.
    EXPECT_EQ(xattr.arguments, (std::vector<std::string>{"-dr", quarentena, instalado}));
    // The app has to wait for xattr to finish; opening the copy earlier could launch it while
    // parts are still quarantined.
    EXPECT_TRUE(xattr.waitedFor);
    for (const auto& caminho : mac.fileSystem().listTree(instalado))
        EXPECT_TRUE(mac.fileSystem().extendedAttributes(caminho).empty()) << caminho;
    // The disk image's copy is read-only and keeps its attribute.
    EXPECT_EQ(mac.fileSystem().extendedAttributes(noDisco), std::vector<std::string>{quarentena});

    // The old run quit once the new instance was asked for; the new one runs from Applications and
    // offers nothing.
    ASSERT_EQ(mac.runs().size(), 2u);
    EXPECT_EQ(mac.runs()[0].end, plataforma::simulada::RunEnd::terminated);
    ASSERT_EQ(mac.workspaceRecord().openedApplications().size(), 1u);
    // Without asking for a new instance, macOS would bring forward the copy already running
    // instead of launching the one in Applications.
    EXPECT_TRUE(mac.workspaceRecord().openedApplications()[0].newInstance);
    EXPECT_EQ(mac.bundlePath(), instalado);
    EXPECT_TRUE(mac.isRunning());
    // Alerts accumulate across runs, so a count of one is the first run's offer and proves that
    // the second run showed none.
    EXPECT_EQ(mac.alertsShown().size(), 1u);
    esperar(2);
    EXPECT_TRUE(temASeta()) << barra();
}

// The app's windows on the screen, by their titles.
std::vector<std::string> janelasDoApp(SimulatedMac& mac) {
    std::vector<std::string> titulos;
    // With no app windows object there is nothing to list, and the result is an empty vector.
    if (auto* proprias = mac.appWindows())
        for (auto* j : proprias->shownWindows()) titulos.push_back(j->title);
    return titulos;
}

TEST_F(NoInstalador, TheCopyThatMovesLeavesTheFirstLaunchToTheNewOneWhichWelcomesAndDoesNotCollapse) {
    mac.answerNextAlert(1000);
    abrirOApp();
    esperar(0.3);
    ASSERT_EQ(mac.runs().size(), 2u);
    ASSERT_EQ(mac.bundlePath(), instalado);
    // The moving copy made no item, looked for no crash and kept no welcome for itself.
    for (const auto& entrada : mac.log().between(mac.runs()[0].firstLogEntry, mac.runs()[1].firstLogEntry))
        EXPECT_NE(entrada.subsystem, identificadorDoApp) << entrada.text;

    esperar(1.5);
    EXPECT_EQ(janelasDoApp(mac), std::vector<std::string>{"Bem-vindo ao Quandri"});
    // With the earlier waits this makes 0.3 + 1.5 + 10 = 11.8 seconds, and the bar must still be
    // expanded.
    esperar(10);
    EXPECT_FALSE(setaRecolhida()) << barra();
    EXPECT_TRUE(temASeta()) << barra();
}

TEST_F(NoInstalador, ACopyInApplicationsThatWillNotOpenLeavesThisOneRunningAndSaysSo) {
    // Only the opening fails here: the copy is already in Applications, which is why the alert
    // differs from the one falhou() looks for.
    mac.workspaceRecord().failNextOpenApplication(
        "The application \xE2\x80\x9CQuandri\xE2\x80\x9D can\xE2\x80\x99t be opened.");
    aceitar();

    EXPECT_TRUE(mac.isRunning());
    // The running copy may quit only after the new one has opened; with the opening refused, there
    // is still just the first run.
    EXPECT_EQ(mac.runs().size(), 1u);
    ASSERT_EQ(mac.alertsShown().size(), 2u);
    EXPECT_EQ(mac.alertsShown()[1].messageText, "Não deu para abrir o Quandri em Aplicativos");
    EXPECT_EQ(
        mac.alertsShown()[1].informativeText,
        "O Quandri já está na pasta Aplicativos e continua aberto daqui por enquanto. Da próxima vez, abra-o "
        "de lá.");
    EXPECT_EQ(diarioDoKit().back(),
              "mover para Aplicativos: a cópia não abriu: The application \xE2\x80\x9CQuandri\xE2\x80\x9D "
              "can\xE2\x80\x99t be opened.");
    // This copy makes the first launch after all.
    EXPECT_TRUE(temASeta()) << barra();
    EXPECT_EQ(janelasDoApp(mac), std::vector<std::string>{"Bem-vindo ao Quandri"});
    // Waits a little longer to catch a quit that would come late, after the failure was reported.
    esperar(5);
    EXPECT_TRUE(mac.isRunning());
}

// Each failure says so, and the app goes on from the disk image: no task, nothing opened, no new run.
TEST_F(NoInstalador, AnOlderCopyThatCannotGoToTheTrashStopsTheMove) {
    mac.fileSystem().writeFile(std::string(instalado) + "/Contents/Info.plist", dataFromText("antiga"));
    mac.fileSystem().failNextTrash("The operation couldn\xE2\x80\x99t be completed.");
    aceitar();
    EXPECT_TRUE(falhou());
    // The old copy goes to the Trash before anything is copied, so a failure at that step must
    // leave its contents untouched.
    EXPECT_EQ(mac.fileSystem().contentsAt(std::string(instalado) + "/Contents/Info.plist"),
              dataFromText("antiga"));
    EXPECT_TRUE(mac.tasksRecord().launches().empty());
    EXPECT_TRUE(mac.workspaceRecord().openedApplications().empty());
    EXPECT_EQ(diarioDoKit().back(),
              "mover para Aplicativos: The operation couldn\xE2\x80\x99t be completed.");
}

TEST_F(NoInstalador, ACopyThatFailsOrAReadOnlyApplicationsFolderStopsTheMove) {
    // Both passes share one simulated Mac. The first makes a single copy fail; the second makes
    // the folder read-only, which is not undone, so it has to come last.
    for (bool somenteLeitura : {false, true}) {
        SCOPED_TRACE(somenteLeitura);
        if (somenteLeitura)
            mac.fileSystem().setReadOnly("/Applications", true);
        else
            mac.fileSystem().failNextCopy("The volume is full.");
        aceitar();
        EXPECT_TRUE(falhou());
        // A failed copy must leave no partial bundle behind, since one would look like an
        // installed app.
        EXPECT_FALSE(mac.fileSystem().fileExists(instalado));
        EXPECT_TRUE(mac.tasksRecord().launches().empty());
        EXPECT_TRUE(mac.workspaceRecord().openedApplications().empty());
        EXPECT_TRUE(mac.isRunning());
        // Runs add up over the loop: one after the first pass, two after the second.
        EXPECT_EQ(mac.runs().size(), somenteLeitura ? 2u : 1u);
        // rfind with position 0 tests for a prefix; the rest of the line depends on which failure
        // occurred.
        EXPECT_EQ(diarioDoKit().back().rfind("mover para Aplicativos: ", 0), 0u);
        // Closes the app so that the next pass opens it afresh from the disk image and gets the
        // offer again.
        fecharOApp();
    }
}

// A name with spaces, quotes, a newline and shell syntax reaches every step as the same path.
constexpr auto nomeEstranho = "Quandri \"beta\"\n$(touch x) 'dois'.app";

class NoInstaladorComNomeEstranho : public NoInstalador {
protected:
    NoInstaladorComNomeEstranho()
        : NoInstalador(doInstalador(std::string("/Volumes/Quandri 1.0/") + nomeEstranho)) {}
};

TEST_F(NoInstaladorComNomeEstranho, TheBundleMovesAndOpensFromItsNewPlaceUnderTheSameName) {
    // The bundle's own name is kept and the volume's folder, "Quandri 1.0", is dropped.
    const auto destino = std::string("/Applications/") + nomeEstranho;
    mac.answerNextAlert(1000);
    abrirOApp();
    esperar(1);

    ASSERT_EQ(mac.tasksRecord().launches().size(), 1u);
    // The path must arrive as one literal argument: a command line put through a shell would split
    // it at the spaces and run the $(touch x) part, and added escaping would name a different
    // file.
    EXPECT_EQ(mac.tasksRecord().launches()[0].arguments,
              (std::vector<std::string>{"-dr", quarentena, destino}));
    EXPECT_TRUE(mac.fileSystem().extendedAttributes(destino).empty());
    EXPECT_EQ(mac.runs().size(), 2u);
    EXPECT_EQ(mac.bundlePath(), destino);
    EXPECT_TRUE(mac.isRunning());
}

}  // namespace
}  // namespace cenarios
