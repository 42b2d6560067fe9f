/*
 * Checks the divider image in two system languages: its size, its flags, its description and the
 * exact marks it draws.
 */
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/RecordingGraphicsContext.h"
#include "Velarim/AppDelegate/ModoDaBarrinha.h"

using namespace plataforma;
using plataforma::simulada::Drawn;
using plataforma::simulada::RecordingGraphicsContext;
using plataforma::simulada::SimulatedMac;

namespace {

TEST(ImagemDaBarrinha, IsA4By16TemplateThatFillsOneRoundedBarInBlackNamedInTheSystemsLanguage) {
    struct Case {
        const char* language;
        const char* description;
    };
    static constexpr auto Cases =
        std::array{Case{"pt-BR", "Barrinha do Quandri"}, Case{"en", "Quandri divider"}};
    for (const auto& c : Cases) {
        // The language is an option the Mac is built with, so each case makes its own. The scope
        // is declared after the Mac and ends before it, ahead of the next case.
        SimulatedMac::Options options;
        options.systemLanguages = {c.language};
        SimulatedMac mac(options);
        PlatformScope scope(mac.platform());
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
        auto image = velarim::ModoDaBarrinha::imagemDaBarrinha();
        EXPECT_EQ(image->size(), (Size{4, 16})) << c.language;
        EXPECT_TRUE(image->isTemplate()) << c.language;
        EXPECT_FALSE(image->isFlipped()) << c.language;
        EXPECT_EQ(image->accessibilityDescription(), c.description) << c.language;

        RecordingGraphicsContext context;
        EXPECT_TRUE(image->drawInRect(context, Rect::make(0, 0, 4, 16))) << c.language;
        // The bar is inset by 1 on every side of the 4 by 16 image, and its radius of 1 is half
        // its width of 2, so the ends are half circles. The whole list of marks is compared, so an
        // extra operation fails as well as a missing one.
        std::vector<Drawn::Operation> expected = {
            Drawn::Fill{Path::roundedRect(Rect::make(1, 1, 2, 14), 1, 1), Color::black(), std::nullopt, 0}};
        EXPECT_EQ(context.marks(), expected) << c.language;
        EXPECT_EQ(context.depth(), 0) << c.language;
    }
}

}  // namespace
