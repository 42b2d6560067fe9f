// Round trips through the standard defaults and through another domain's preferences keep each
// value's kind: a Boolean stays a Boolean, an integer an integer, a real a real, even 1 and 1.0.

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "Plataforma/Platform.h"

namespace conformidade {
namespace {

using namespace plataforma;

// Both tests walk this one table, built on the first call and handed out by reference. The entries
// 1, 1.0 and true, like 0, 0.0 and false, differ only in kind, so a store that turns them all into
// numbers is caught. The integer 2^53 ends the range in which a double holds every whole number,
// and the date's half second shows whether fractions survive.
const std::vector<std::pair<std::string, PropertyList>>& valores() {
    static const std::vector<std::pair<std::string, PropertyList>> tabela{
        {"verdadeiro", true},
        {"falso", false},
        {"um", 1},
        {"zero", 0},
        {"umReal", 1.0},
        {"zeroReal", 0.0},
        {"grande", PropertyList(std::int64_t{1} << 53)},
        {"negativo", -7},
        {"meio", 0.5},
        {"texto", "Conformidade ção"},
        {"dados", PropertyList(dataFromText("\x01\x02\x03"))},
        {"data", PropertyList(Date{1700000000.5})},
        {"lista", PropertyList(PropertyList::Array{1, true, 2.5, "x"})},
        {"dicionario", PropertyList(PropertyList::Dictionary{{"a", 1}, {"b", false}, {"c", 1.0}})},
    };
    return tabela;
}

TEST(Preferencias, theStandardDefaultsGiveBackEveryValueOfTheKindItWasStored) {
    auto& padroes = standardUserDefaults();
    for (const auto& [chave, valor] : valores()) {
        // The prefix keeps the test's keys apart from others in the same defaults, and the removal
        // below has to build the same names.
        padroes.setObject("conformidade." + chave, valor);
        auto lido = padroes.objectForKey("conformidade." + chave);
        ASSERT_TRUE(lido) << chave;
        // Checked apart from equality, so that the promise about kinds does not rest on how ==
        // compares 1 with 1.0.
        EXPECT_EQ(lido->kind(), valor.kind()) << chave;
        EXPECT_EQ(*lido, valor) << chave;
    }
    for (const auto& [chave, valor] : valores()) padroes.removeObjectForKey("conformidade." + chave);
    EXPECT_FALSE(padroes.objectForKey("conformidade.um"));
}

TEST(Preferencias, anotherDomainsPreferencesGiveBackEveryKindAfterSynchronizingAndForgetARemovedKey) {
    const std::string dominio = "com.velarim.Quandri.conformidade";
    auto& preferencias = preferences();
    const auto usuario = PreferencesUser::currentUser;
    const auto maquina = PreferencesHost::anyHost;
    for (const auto& [chave, valor] : valores())
        preferencias.setValue(chave, valor, dominio, usuario, maquina);
    // Everything is set first and synchronized once; the reads below then use the same domain,
    // user and host as the writes.
    ASSERT_TRUE(preferencias.synchronize(dominio, usuario, maquina));
    for (const auto& [chave, valor] : valores()) {
        auto lido = preferencias.copyValue(chave, dominio, usuario, maquina);
        ASSERT_TRUE(lido) << chave;
        EXPECT_EQ(lido->kind(), valor.kind()) << chave;
        EXPECT_EQ(*lido, valor) << chave;
    }
    // Setting an absent value is how a key is removed here. The removal is synchronized too before
    // the last read looks for the key.
    for (const auto& [chave, valor] : valores())
        preferencias.setValue(chave, std::nullopt, dominio, usuario, maquina);
    EXPECT_TRUE(preferencias.synchronize(dominio, usuario, maquina));
    EXPECT_FALSE(preferencias.copyValue("um", dominio, usuario, maquina));
}

}  // namespace
}  // namespace conformidade
