/*
 * Fixes the text that consulta builds from key and value pairs: key=value items joined by & in the
 * given order, with values percent-encoded from their UTF-8 bytes.
 */
#include <array>
#include <gtest/gtest.h>

#include "Tessela/Consulta.h"

namespace tessela {
namespace {

TEST(Consulta, eachValueIsEncodedSoItCannotSpillIntoAnotherItem) {
    struct Case {
        const char* valor;
        const char* codificado;
    };
    // A plus sign becomes %2B, since many readers of queries take a bare + for a space; an empty
    // value stays empty.
    static constexpr auto Cases = std::array{
        Case{"a b", "a%20b"},
        Case{"C++ 1+1", "C%2B%2B%201%2B1"},
        Case{"x&y=z#w", "x%26y%3Dz%23w"},
        Case{"linha\nnova", "linha%0Anova"},
        Case{"ação — 100%", "a%C3%A7%C3%A3o%20%E2%80%94%20100%25"},
        Case{"a@b.c/d?e:f", "a@b.c/d?e:f"},
        Case{"-._~!$'()*,;", "-._~!$'()*,;"},
        Case{"", ""},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(consulta({{"k", c.valor}}), std::string("k=") + c.codificado) << c.valor;
}

TEST(Consulta, itemsKeepTheirOrder) {
    EXPECT_EQ(consulta({{"view", "cm"}, {"to", "a+b@c.d"}, {"su", ""}}), "view=cm&to=a%2Bb@c.d&su=");
}

}  // namespace
}  // namespace tessela
