#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(LinhaDeComando, HelpGoesToStandardOutput) {
    for (auto ajuda : {"-h", "--help"}) {
        auto e = rodar({"--interactive", ajuda}, Ambiente{});
        EXPECT_EQ(e.codigo, 0);
        EXPECT_THAT(e.saida, StartsWith("Usage: quandri-sim [options]"));
        EXPECT_EQ(e.erros, "");
    }
}

TEST(LinhaDeComando, AMistakeIsOneLineAndAHintOnStandardError) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{"-x"}, "unknown option \"-x\""},
        {{"--hme", "a"}, "unknown option \"--hme\""},
        {{"tour"}, "unexpected argument \"tour\""},
        {{"--home"}, "--home needs a value"},
        {{"--home", ""}, "--home needs a value, and it is empty"},
        {{"--home=a", "--home", "b"}, "--home is given twice"},
        {{"--fresh=yes"}, "--fresh takes no value"},
        {{"--language", "pt BR"}, "--language: \"pt BR\" is not a language tag"},
        {{"--real-time"}, "--real-time needs --interactive"},
        {{"--from-download"}, "--from-download needs --interactive"},
        {{"--interactive", "--from-download=yes"}, "--from-download takes no value"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        auto e = rodar(caso.argumentos, Ambiente{});
        EXPECT_EQ(e.codigo, 2);
        EXPECT_EQ(e.saida, "");
        EXPECT_THAT(e.erros, StartsWith(std::string("quandri-sim: ") + caso.mensagem));
        EXPECT_THAT(e.erros, EndsWith("\nTry 'quandri-sim --help' for more information.\n"));
        EXPECT_EQ(std::count(e.erros.begin(), e.erros.end(), '\n'), 2);
    }
}

TEST(LinhaDeComando, TheInteractiveModeReadsCommandsUntilTheEndOfInput) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({"--interactive", "--language=en", "--home", (maquina.raiz() / "sim").string()},
                           "click\nwait 10\n");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, HasSubstr("Quandri on the simulated Mac"));
    EXPECT_THAT(e.saida, HasSubstr("menu bar: ‹‹"));
}

}  // namespace
}  // namespace quandri_sim::testes
