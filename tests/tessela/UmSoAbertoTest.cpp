/*
 * Checks two services that run at start-up: one closes other running copies of the app, the other
 * offers to move the app to the Applications folder. Both depend on where the bundle lies and on
 * the environment, so rodar opens a Mac with the given path and variables, starts a second copy,
 * and calls the services one after the other. Other tests cover the pure rules, the wait for a
 * copy that does not quit, and the English wording.
 */
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "NoMac.h"
#include "Tessela/MoverParaAplicativos.h"
#include "Tessela/UmSoAberto.h"

namespace tessela::testes {
namespace {

TEST(UmSoAbertoParaFechar, everyOtherIdentifierInItsOrderDuplicatesKept) {
    // The first argument is the caller's own identifier, which must never be in the result or the
    // app would close itself. A list holding just that one, or nothing, gives nothing to close.
    EXPECT_EQ(UmSoAberto::paraFechar(7, {3, 7, 9, 3}), (std::vector<int>{3, 9, 3}));
    EXPECT_TRUE(UmSoAberto::paraFechar(7, {7}).empty());
    EXPECT_TRUE(UmSoAberto::paraFechar(7, {}).empty());
}

// Which environment variables keep the services out of the way of automated tests, and where the
// bundle must be for them to act.
class ServicosDeInicio : public NoMac {
protected:
    struct Resultado {
        bool fechou;
        bool ofereceu;
    };
    Resultado rodar(std::string caminho, std::map<std::string, std::string> ambiente) {
        auto opcoes = noCaminho(std::move(caminho));
        opcoes.environment = std::move(ambiente);
        abrir(std::move(opcoes));
        const int copia = mac().startOtherCopy({.quitsAfter = 0.2});
        // Refuses the offer with its second button, "Not Now", so that no row goes on to move the
        // bundle.
        mac().answerNextAlert(1001);
        comoApp([] {
            UmSoAberto::fecharCopiasAntigas();
            MoverParaAplicativos::oferecerSePreciso({});
        });
        // An alert of either kind would count as an offer. The rows that expect a closed copy and
        // no offer therefore also require that closing shows no alert.
        return {mac().processes().find(copia)->ended.has_value(), !mac().alertsShown().empty()};
    }
};

TEST_F(ServicosDeInicio, actOnlyInAnAppBundleAndOutsideAutomatedTests) {
    struct Caso {
        const char* caminho;
        const char* variavel;
        bool fecha;
        bool oferece;
    };
    // HOME stands for a variable that changes nothing. AUTOTEST inside a longer name stops both
    // services, but UMA_PROVA_QUALQUER stops just the closing, so the two do not share one rule.
    // The ".app" ending is matched by case. A user's own Applications folder counts as installed,
    // while a translocated path, where macOS may run a downloaded app, gets the offer.
    constexpr auto casos = std::array{
        Caso{"/Volumes/Quandri/Quandri.app", "HOME", true, true},
        Caso{"/Volumes/Quandri/Quandri.app", "MY_AUTOTEST_FLAG", false, false},
        Caso{"/Volumes/Quandri/Quandri.app", "VOSK_PROVA", false, false},
        Caso{"/Volumes/Quandri/Quandri.app", "UMA_PROVA_QUALQUER", false, true},
        Caso{"/Volumes/Quandri/Quandri", "HOME", false, false},
        Caso{"/Volumes/Quandri/Quandri.APP", "HOME", false, false},
        Caso{"/Applications/Quandri.app", "HOME", true, false},
        Caso{"/Users/pessoa/Applications/Quandri.app", "HOME", true, false},
        Caso{"/private/var/folders/x/T/AppTranslocation/AB12/d/Quandri.app", "HOME", true, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.caminho) + " " + caso.variavel);
        auto resultado = rodar(caso.caminho, {{caso.variavel, "1"}});
        EXPECT_EQ(resultado.fechou, caso.fecha);
        EXPECT_EQ(resultado.ofereceu, caso.oferece);
    }
}

TEST_F(ServicosDeInicio, theWaitRunsTheLoopSoWhatFallsDueMeanwhileRuns) {
    abrir();
    // This copy never quits by itself, which makes the wait last long enough for the block due
    // after 1 second.
    mac().startOtherCopy({.quitsAfter = std::nullopt});
    bool rodou = false;
    comoApp([&] {
        plataforma::mainRunLoop().after(1, [&] { rodou = true; });
        UmSoAberto::fecharCopiasAntigas();
        // Inside the same call: the block ran during the wait, before it ended.
        EXPECT_TRUE(rodou);
    });
    EXPECT_TRUE(rodou);
}

TEST(MoverParaAplicativosDestino, isTheBundleNameInApplications) {
    EXPECT_EQ(MoverParaAplicativos::destino("Quandri.app"), "/Applications/Quandri.app");
    EXPECT_TRUE(MoverParaAplicativos::precisaMover("/Volumes/Q/Quandri.app"));
    // "/Volumes" counts at the start of the path, not further inside it.
    EXPECT_FALSE(MoverParaAplicativos::precisaMover("/Users/a/Volumes/Quandri.app"));
}

class TextosDoMoverEmIngles : public NoMac {};

TEST_F(TextosDoMoverEmIngles, theOfferAndTheFailureSpeakTheAppsLanguage) {
    auto opcoes = noCaminho("/Volumes/Quandri/Quandri.app");
    opcoes.systemLanguages = {"en-GB"};
    abrir(std::move(opcoes));
    // Two answers are queued for two alerts: the first accepts the move, and the second closes the
    // message that the failed copy brings up.
    mac().answerNextAlert(1000);
    mac().answerNextAlert(1000);
    mac().fileSystem().failNextCopy("The disk is full.");
    comoApp([] { MoverParaAplicativos::oferecerSePreciso({}); });
    ASSERT_EQ(mac().alertsShown().size(), 2u);
    const auto& oferta = mac().alertsShown()[0];
    EXPECT_EQ(oferta.messageText, "Move Quandri to Applications?");
    EXPECT_EQ(oferta.informativeText,
              "Quandri is running from the installer. In the Applications folder it stays installed and gets "
              "updates.");
    EXPECT_EQ(oferta.buttons, (std::vector<std::string>{"Move to Applications", "Not Now"}));
    const auto& falha = mac().alertsShown()[1];
    EXPECT_EQ(falha.messageText, "Couldn't move it automatically");
    EXPECT_EQ(falha.informativeText,
              "Drag Quandri to the Applications folder in the installer window and open it from there.");
}

}  // namespace
}  // namespace tessela::testes
