/*
 * Checks that decodificarBase64 gives back the bytes of well-formed, padded text and refuses
 * everything else as a whole, with no partial result.
 */
#include <array>
#include <gtest/gtest.h>
#include <string>

#include "Tessela/Base64.h"

namespace tessela {
namespace {

TEST(Base64, decodesPaddedTextsAndRefusesTheRest) {
    struct Caso {
        std::string_view texto;
        std::optional<std::string> bytes;
    };
    static constexpr auto naoE = std::nullopt;
    // The refused texts are one character short, padded too much, continued after the padding,
    // padded in the middle, broken by a newline, or use the URL alphabet's hyphen.
    const std::array casos{
        Caso{"", ""},        Caso{"TQ==", "M"},         Caso{"TWE=", "Ma"},
        Caso{"TWFy", "Mar"}, Caso{"PHN2Zz4=", "<svg>"}, Caso{"TQ=", naoE},
        Caso{"T===", naoE},  Caso{"TQ==TQ==", naoE},    Caso{"TW=y", naoE},
        Caso{"TW\ny", naoE}, Caso{"TW-y", naoE},
    };
    for (const auto& caso : casos) {
        auto lido = decodificarBase64(caso.texto);
        ASSERT_EQ(lido.has_value(), caso.bytes.has_value()) << caso.texto;
        if (lido) {
            EXPECT_EQ(std::string(lido->begin(), lido->end()), *caso.bytes) << caso.texto;
        }
    }
}

}  // namespace
}  // namespace tessela
