/*
 * Checks the facts Informacoes::doApp gathers: name, version and build from the bundle's
 * Info.plist, then system version, model, processor and language from the machine. The name falls
 * back through other sources, and a version, build or model that can't be read becomes a question
 * mark. Bundle and system options are given to abrir(), while sysctl answers are changed on the
 * running machine.
 */
#include <array>
#include <cerrno>
#include <gtest/gtest.h>
#include <list>
#include <vector>

#include "NoMac.h"
#include "RecursosDeTeste.h"
#include "Tessela/Informacoes.h"

namespace tessela::testes {
namespace {

using namespace plataforma;
using Info = PropertyList::Dictionary;

class InformacoesTest : public NoMac {
protected:
    // Each machine reads its bundle's folder for as long as it runs.
    std::list<RecursosDeTeste> pastas;
};

TEST_F(InformacoesTest, theFactsOfTheAppAndTheMac) {
    simulada::SimulatedMacOptions opcoes;
    opcoes.systemVersion = {15, 1, 0};
    opcoes.systemLanguages = {"en-GB"};
    abrir(opcoes);
    mac().systemCallsRecord().setText("hw.model", "MacBookAir10,1");
    // Without this key the process counts as not translated, which gives Intel below; the language
    // comes out as en for a Mac set to en-GB.
    mac().systemCallsRecord().remove("sysctl.proc_translated");
    EXPECT_EQ(Informacoes::doApp(),
              (Informacoes{"Quandri", "1.0", "1", "15.1.0", "MacBookAir10,1", "Intel", "en"}));
}

TEST_F(InformacoesTest, whatTheBundleLacksFallsBack) {
    struct Case {
        const char* nome;
        std::function<void(Info&)> mudar;
        const char* nomeDoApp;
        const char* versao;
        const char* compilacao;
    };
    const std::vector<Case> Cases = {
        {"display name first", [](Info& i) { i["CFBundleDisplayName"] = "Quandri Pro"; }, "Quandri Pro",
         "1.0", "1"},
        {"then the bundle name",
         [](Info& i) {
             i.erase("CFBundleDisplayName");
             i["CFBundleName"] = "Quandrinho";
         },
         "Quandrinho", "1.0", "1"},
        {"then the process",
         [](Info& i) {
             i.erase("CFBundleDisplayName");
             i.erase("CFBundleName");
             // The executable gets its own name here, so that a result taken from the process can
             // be told from the usual Quandri.
             i["CFBundleExecutable"] = "QuandriExe";
         },
         "QuandriExe", "1.0", "1"},
        {"a display name that is no text",
         [](Info& i) {
             // A number counts as no name, so the search goes on to the process name.
             i["CFBundleDisplayName"] = 7;
             i["CFBundleExecutable"] = "QuandriExe";
         },
         "QuandriExe", "1.0", "1"},
        {"no version or build",
         [](Info& i) {
             i.erase("CFBundleShortVersionString");
             i.erase("CFBundleVersion");
         },
         "Quandri", "?", "?"},
    };
    for (const auto& c : Cases) {
        simulada::SimulatedMacOptions opcoes;
        // A list never moves its elements, so the folders of earlier machines stay put as new ones
        // are added.
        opcoes.resources = pastas.emplace_back(c.mudar).path();
        abrir(opcoes);
        auto info = Informacoes::doApp();
        EXPECT_EQ(info.nome, c.nomeDoApp) << c.nome;
        EXPECT_EQ(info.versao, c.versao) << c.nome;
        EXPECT_EQ(info.compilacao, c.compilacao) << c.nome;
    }
}

TEST_F(InformacoesTest, aModelThatCannotBeReadIsAQuestionMark) {
    abrir();
    mac().systemCallsRecord().setFailure("hw.model", EPERM);
    // The failure shows as nullopt from sysctl and as ? from doApp; setting a text then replaces
    // the failure.
    EXPECT_EQ(Informacoes::sysctl("hw.model"), std::nullopt);
    EXPECT_EQ(Informacoes::doApp().modelo, "?");
    mac().systemCallsRecord().setText("hw.model", "Mac14,2");
    EXPECT_EQ(Informacoes::sysctl("hw.model"), "Mac14,2");
}

TEST_F(InformacoesTest, theProcessorIsRosettaOnlyWhenTheProcessIsTranslated) {
    struct Case {
        std::optional<int> traduzido;
        const char* processador;
    };
    // Only 1 means translated: 0 and a missing key both give Intel.
    static constexpr auto Cases = std::array{
        Case{1, "Apple Silicon (Rosetta)"},
        Case{0, "Intel"},
        Case{std::nullopt, "Intel"},
    };
    abrir();
    for (const auto& c : Cases) {
        if (c.traduzido)
            mac().systemCallsRecord().setInt32("sysctl.proc_translated", *c.traduzido);
        else
            mac().systemCallsRecord().remove("sysctl.proc_translated");
        EXPECT_EQ(processador(), c.processador);
    }
}

}  // namespace
}  // namespace tessela::testes
