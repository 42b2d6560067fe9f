// A row's state in the system's list of apps allowed in the menu bar, read from its flag, and how
// the log names it.

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "Velarim/CentralDeControle.h"

namespace {

namespace central = velarim::CentralDeControle;
using central::EstadoDaLinha;
using plataforma::PropertyList;

TEST(EstadoDaLinha, OnlyABooleanFlagSaysAllowedOrHiddenAndTheLogNamesARowWithoutOneHidden) {
    struct Caso {
        const char* flag;
        std::optional<PropertyList> isAllowed;
        EstadoDaLinha estado;
        std::string nome;
    };
    const auto casos = std::array{
        Caso{"true", PropertyList(true), EstadoDaLinha::permitido, "permitido"},
        Caso{"false", PropertyList(false), EstadoDaLinha::escondido, "escondido"},
        Caso{"none", std::nullopt, EstadoDaLinha::semMarca, "escondido"},
        // Written by something else than the system: no Boolean, so nobody switched it off.
        Caso{"the integer 1", PropertyList(std::int64_t{1}), EstadoDaLinha::semMarca, "escondido"},
        Caso{"the text \"true\"", PropertyList("true"), EstadoDaLinha::semMarca, "escondido"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(central::estadoDaMarca(caso.isAllowed), caso.estado) << caso.flag;
        const central::Linha linha{{1, std::nullopt}, caso.isAllowed};
        EXPECT_EQ(linha.estado(), caso.estado) << caso.flag;
        EXPECT_EQ(central::nome(caso.estado), caso.nome) << caso.flag;
    }
    EXPECT_EQ(std::string(central::nome(EstadoDaLinha::foraDaLista)), "não está na lista");
}

}  // namespace
