/*
 * Checks what the app's welcome content says, read on a simulated Mac whose bundle or system
 * language the test chooses. The Mac is opened through abrir before BoasVindasDoApp::conteudo is
 * called, since the version line and the translated texts depend on the options it was opened
 * with.
 */
#include <array>
#include <gtest/gtest.h>

#include "../tessela/NoMac.h"
#include "../tessela/RecursosDeTeste.h"
#include "Velarim/BoasVindasDoApp.h"

namespace velarim {
namespace {

using namespace plataforma;

class BoasVindasDoAppTest : public tessela::testes::NoMac {};

// The version line reads the bundle's two version keys, each with its own fallback.
TEST_F(BoasVindasDoAppTest, TheVersionLineFallsBackToOnePointZeroBuildOne) {
    struct Caso {
        std::optional<PropertyList> curta;
        std::optional<PropertyList> compilacao;
        const char* linha;
    };
    const std::array casos{
        Caso{PropertyList(std::string("2.3")), PropertyList(std::string("45")), "Versão 2.3 (45)"},
        Caso{std::nullopt, std::nullopt, "Versão 1.0 (1)"},
        Caso{PropertyList(std::int64_t{2}), PropertyList(true), "Versão 1.0 (1)"},
        Caso{std::nullopt, PropertyList(std::string("9")), "Versão 1.0 (9)"},
    };
    for (const auto& caso : casos) {
        tessela::testes::RecursosDeTeste recursos([&](PropertyList::Dictionary& info) {
            // Both keys are erased first so that a case with no value really finds none, and
            // because emplace leaves an existing entry as it is.
            info.erase("CFBundleShortVersionString");
            info.erase("CFBundleVersion");
            if (caso.curta) info.emplace("CFBundleShortVersionString", *caso.curta);
            if (caso.compilacao) info.emplace("CFBundleVersion", *caso.compilacao);
        });
        simulada::SimulatedMacOptions opcoes;
        opcoes.resources = recursos.path();
        abrir(opcoes);
        EXPECT_EQ(BoasVindasDoApp::conteudo().versao, caso.linha);
    }
}

TEST_F(BoasVindasDoAppTest, TheContentIsTheAppsOwnWithTheNameNeverTranslated) {
    simulada::SimulatedMacOptions opcoes;
    opcoes.systemLanguages = {"en"};
    abrir(opcoes);
    auto c = BoasVindasDoApp::conteudo();
    EXPECT_EQ(c.titulo, "Welcome to Quandri");
    EXPECT_EQ(c.nome, "Quandri");
    EXPECT_EQ(c.cor, (Color{41 / 255.0, 74 / 255.0, 120 / 255.0, 1}));
    // Stops here on a wrong count, so that gestos[0] below is never read from an empty list.
    ASSERT_EQ(c.gestos.size(), 3u);
    EXPECT_EQ(c.gestos[0].first, "⌘ + drag");
    EXPECT_EQ(c.botao, "Get Started");
    // Compares addresses, not texts: titulo has to hand out the same object on both calls.
    EXPECT_EQ(&BoasVindasDoApp::titulo(), &BoasVindasDoApp::titulo());
}

}  // namespace
}  // namespace velarim
