/*
 * Follows a language choice through its whole life: read from the app's own defaults by atual,
 * written by gravar, picked in the submenu of itemDeMenu, and put into force by reabrirApp, which
 * quits and reopens the app. The stored form is an array of language codes under Idioma::chave,
 * and a stored value that can't be understood reads as automatico. The tests on the simulated Mac
 * call abrir() first, because mac() needs a machine to exist.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

#include "NoMac.h"
#include "Tessela/Idioma.h"

namespace tessela::testes {
namespace {

using namespace plataforma;
using ::testing::ElementsAre;

class IdiomaTest : public NoMac {
protected:
    const std::string& dominio() { return mac().appBundleIdentifier(); }
};

TEST(IdiomaValores, theRawValuesAreExactlyTheThreeNames) {
    for (auto valor : Idioma::todos)
        EXPECT_EQ(Idioma::comValorBruto(Idioma(valor).valorBruto()), Idioma(valor));
    EXPECT_EQ(Idioma(Idioma::portugues).valorBruto(), "portugues");
    // The match is exact: letter case, an accent or a trailing space is enough to give nullopt.
    for (const char* outro : {"", "Portugues", "português", "english", "automatico "})
        EXPECT_EQ(Idioma::comValorBruto(outro), std::nullopt) << outro;
}

TEST_F(IdiomaTest, theChoiceIsTheFirstLanguageInTheAppsOwnDomain) {
    struct Case {
        const char* nome;
        std::optional<PropertyList> guardado;
        bool comDominio;
        Idioma esperado;
    };
    // Only the first entry decides the language and its region is ignored: pt-PT gives portugues,
    // while fr followed by en gives automatico, not ingles. One entry that is no text spoils the
    // list, even after a good en.
    const std::vector<Case> Cases = {
        {"pt-PT then en", PropertyList::Array{"pt-PT", "en"}, true, Idioma::portugues},
        {"pt-BR", PropertyList::Array{"pt-BR"}, true, Idioma::portugues},
        {"en-GB", PropertyList::Array{"en-GB", "pt-BR"}, true, Idioma::ingles},
        {"fr", PropertyList::Array{"fr", "en"}, true, Idioma::automatico},
        {"empty list", PropertyList::Array{}, true, Idioma::automatico},
        {"not an array", PropertyList("en"), true, Idioma::automatico},
        {"not all texts", PropertyList::Array{"en", 1}, true, Idioma::automatico},
        {"missing key", std::nullopt, true, Idioma::automatico},
        {"no domain named", PropertyList::Array{"en"}, false, Idioma::automatico},
    };
    abrir();
    for (const auto& c : Cases) {
        // Another key keeps something in the app's domain, so the missing key case reads a domain
        // that exists but lacks the language.
        mac().appDefaults().setBool("outra", true);
        if (c.guardado)
            mac().appDefaults().setObject(Idioma::chave, *c.guardado);
        else
            mac().appDefaults().removeObjectForKey(Idioma::chave);
        auto nome = c.comDominio ? std::optional(dominio()) : std::nullopt;
        EXPECT_EQ(Idioma::atual(standardUserDefaults(), nome), c.esperado) << c.nome;
    }
}

TEST_F(IdiomaTest, aLanguageChosenForTheWholeMacDoesNotCount) {
    abrir();
    // Ordinary defaults lookups fall through to NSGlobalDomain, so reading the key alone would
    // find en here; atual must look in the named domain.
    mac().storage().setValue("NSGlobalDomain", Idioma::chave, PropertyList::Array{"en"});
    EXPECT_EQ(Idioma::atual(standardUserDefaults(), dominio()), Idioma::automatico);
}

TEST_F(IdiomaTest, storingWritesOneLanguageOrRemovesTheKey) {
    abrir();
    Idioma(Idioma::portugues).gravar(standardUserDefaults());
    EXPECT_EQ(mac().appDefaults().objectForKey(Idioma::chave), PropertyList(PropertyList::Array{"pt-BR"}));
    Idioma(Idioma::ingles).gravar(standardUserDefaults());
    EXPECT_EQ(mac().appDefaults().objectForKey(Idioma::chave), PropertyList(PropertyList::Array{"en"}));
    Idioma(Idioma::automatico).gravar(standardUserDefaults());
    EXPECT_EQ(mac().appDefaults().objectForKey(Idioma::chave), std::nullopt);
}

TEST_F(IdiomaTest, theSubmenuOffersTheThreeChoicesWithTheCurrentOneChecked) {
    abrir();
    mac().appDefaults().setObject(Idioma::chave, PropertyList::Array{"en"});
    std::vector<Idioma> escolhidos;
    auto item = Idioma::itemDeMenu("Idioma", "Automático (segue o Mac)", standardUserDefaults(), dominio(),
                                   [&](Idioma i) { escolhidos.push_back(i); });

    EXPECT_EQ(item->title, "Idioma");
    EXPECT_FALSE(item->action);
    ASSERT_NE(item->submenu(), nullptr);
    std::vector<std::string> titulos, objetos;
    std::vector<ControlState> estados;
    for (const auto& opcao : item->submenu()->items()) {
        titulos.push_back(opcao->title);
        objetos.push_back(*opcao->representedObject->text());
        estados.push_back(opcao->state);
    }
    EXPECT_THAT(titulos, ElementsAre("Automático (segue o Mac)", "Português", "English"));
    EXPECT_THAT(objetos, ElementsAre("automatico", "portugues", "ingles"));
    EXPECT_THAT(estados, ElementsAre(ControlState::off, ControlState::off, ControlState::on));

    // The action is called with the item itself as sender and takes the choice from
    // representedObject, so swapping that object changes the result; the two bad objects add
    // nothing to escolhidos.
    auto& portugues = *item->submenu()->items()[1];
    portugues.action(portugues);
    // An item whose object is no known language is ignored.
    portugues.representedObject = PropertyList("klingon");
    portugues.action(portugues);
    portugues.representedObject = PropertyList(1);
    portugues.action(portugues);
    EXPECT_THAT(escolhidos, ElementsAre(Idioma::portugues));
}

TEST_F(IdiomaTest, theTargetLivesAsLongAsTheSubmenu) {
    abrir();
    int escolhas = 0;
    auto item = Idioma::itemDeMenu("Idioma", "Automático", standardUserDefaults(), dominio(),
                                   [&](Idioma) { ++escolhas; });
    // This pointer keeps the option alive after item.reset() drops the rest. Its action then calls
    // nothing, so it can't itself be what holds the target.
    auto ingles = item->submenu()->items()[2];
    item.reset();
    ingles->setMenu(nullptr);
    ingles->action(*ingles);
    EXPECT_EQ(escolhas, 0);
}

constexpr auto CaminhoEstranho = R"(/Users/ana/Meus "apps" novos/Quandri 2.app)";

TEST_F(IdiomaTest, theRelaunchHandsTheBundlePathToTheShellAsItsOwnArgument) {
    abrir(noCaminho(CaminhoEstranho));
    // Read before the relaunch, since the command must wait for the process that is about to quit.
    const int pid = processInfo().processIdentifier();
    comoApp([] { (void)Idioma::reabrirApp(); });

    ASSERT_EQ(mac().tasksRecord().launches().size(), 1u);
    const auto& tarefa = mac().tasksRecord().launches()[0];
    EXPECT_EQ(tarefa.executable, "/bin/sh");
    // With sh -c, the argument after the script becomes $0, so quotes and spaces in the path are
    // never parsed as shell code. kill -0 sends no signal and succeeds while the process exists,
    // so the loop polls every 0.1 s until the app is gone and only then opens it.
    EXPECT_THAT(tarefa.arguments,
                ElementsAre("-c",
                            "while /bin/kill -0 " + std::to_string(pid) +
                                " 2>/dev/null; do /bin/sleep 0.1; done; /usr/bin/open \"$0\"",
                            CaminhoEstranho));
    EXPECT_FALSE(mac().isRunning());
    // Lets the waiting shell notice the exit and open the app, which counts as run 2.
    mac().advance(1);
    EXPECT_TRUE(mac().isRunning());
    EXPECT_EQ(mac().runNumber(), 2);
}

TEST_F(IdiomaTest, outsideAnAppBundleNothingIsRelaunched) {
    abrir(noCaminho("/usr/local/bin/quandri"));
    // Starts true so that false can only come from reabrirApp.
    bool comecou = true;
    comoApp([&] { comecou = Idioma::reabrirApp(); });
    EXPECT_FALSE(comecou);
    EXPECT_TRUE(mac().tasksRecord().launches().empty());
    EXPECT_TRUE(mac().isRunning());
}

TEST_F(IdiomaTest, aShellThatCannotStartIsLoggedAndTheAppKeepsRunning) {
    abrir();
    mac().tasksRecord().setFailure("The operation couldn’t be completed.");
    bool comecou = true;
    comoApp([&] { comecou = Idioma::reabrirApp(); });
    EXPECT_FALSE(comecou);
    EXPECT_TRUE(mac().isRunning());
    EXPECT_THAT(mac().log().texts("com.velarim.Tessela", "tessela"),
                ElementsAre("reabrir para trocar o idioma: The operation couldn’t be completed."));
    EXPECT_EQ(mac().log().entries().back().level, LogLevel::error);
}

}  // namespace
}  // namespace tessela::testes
