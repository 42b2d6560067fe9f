/*
 * Runs one table of format strings through renderLogFormat, each with its arguments and the exact
 * text expected back.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "Plataforma/Log.h"

using plataforma::LogArgument;
using plataforma::renderLogFormat;

namespace {

struct Caso {
    const char* formato;
    std::vector<LogArgument> argumentos;
    const char* esperado;
};

using I = std::int64_t;
using U = std::uint64_t;

TEST(RenderLogFormat, RendersAsTheSystemLogShows) {
    // An argument that runs out renders as nothing and the literal text stays, so "a %{public}s b"
    // with none gives two spaces. An unclosed brace, an unknown conversion or a lone % at the end
    // comes out as written. Under %{bool} a 2 is "true", while a bool under a plain %d is "1".
    const Caso casos[] = {
        {"item %{public}s", {std::string("Wi-Fi")}, "item Wi-Fi"},
        {"%{public}ld", {I{-42}}, "-42"},
        {"%{public}lu", {std::numeric_limits<U>::max()}, "18446744073709551615"},
        {"%{bool,public}d", {true}, "true"},
        {"%{bool,public}d", {false}, "false"},
        {"%{bool}d", {I{2}}, "true"},
        {"%{BOOL}d %{BOOL}d", {true, false}, "YES NO"},
        {"%{private}s", {std::string("segredo")}, "<private>"},
        {"%{private}ld", {I{7}}, "<private>"},
        {"100%% %{public}s", {std::string("feito")}, "100% feito"},
        {"%d", {true}, "1"},
        {"a %{public}s b", {}, "a  b"},
        {"%{public}s %{public}s", {std::string("só")}, "só "},
        {"%{public", {std::string("x")}, "%{public"},
        {"%k", {I{1}}, "%k"},
        {"fim %", {}, "fim %"},
    };
    for (const auto& c : casos) EXPECT_EQ(renderLogFormat(c.formato, c.argumentos), c.esperado) << c.formato;
}

}  // namespace
