/*
 * Checks formatString, which fills Foundation-style placeholders from a list of typed arguments,
 * and the format template, which builds that list from plain C++ values.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "Plataforma/Valores/Format.h"

using plataforma::FormatArgument;
using plataforma::formatString;

namespace {

struct Caso {
    const char* formato;
    std::vector<FormatArgument> argumentos;
    const char* esperado;
};

using I = std::int64_t;
using U = std::uint64_t;

}  // namespace

TEST(FormatString, RendersAsStringFormatWould) {
    // Input that does not fit never fails: a missing argument becomes empty text, and a
    // placeholder outside the supported set, such as "%5d" or one cut short, stays as written.
    // Numbers are read by the placeholder's type, so -1 under "%lu" prints as
    // 18446744073709551615.
    const Caso casos[] = {
        {"%@ tem %@ itens", {std::string("Barra"), I{3}}, "Barra tem 3 itens"},
        {"%@", {2.5}, "2.5"},
        {"%d %ld %lld %i", {I{-1}, I{2}, I{-3}, I{4}}, "-1 2 -3 4"},
        {"%lu %u", {std::numeric_limits<U>::max(), U{7}}, "18446744073709551615 7"},
        {"%lu", {I{-1}}, "18446744073709551615"},
        {"100%%", {}, "100%"},
        {"%% %@", {std::string("x")}, "% x"},
        {"%2$@ de %1$@", {std::string("um"), std::string("dois")}, "dois de um"},
        {"%1$lld/%1$lld", {I{5}}, "5/5"},
        {"%@ e %@!", {std::string("só")}, "só e !"},
        {"[%3$@]", {std::string("a")}, "[]"},
        {"%k %x %5d", {I{1}}, "%k %x %5d"},
        {"%lllld", {I{1}}, "%lllld"},
        {"50%", {}, "50%"},
        {"fim %l", {I{1}}, "fim %l"},
        {"%1$", {I{1}}, "%1$"},
    };
    for (const auto& c : casos) EXPECT_EQ(formatString(c.formato, c.argumentos), c.esperado) << c.formato;
}

TEST(FormatString, TemplateTakesTheProductsArgumentTypes) {
    EXPECT_EQ(plataforma::format("%@ %d %lu %@", "texto", 3, 4u, std::string_view("vista")),
              "texto 3 4 vista");
}
