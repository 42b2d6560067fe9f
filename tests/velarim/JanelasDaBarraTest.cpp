// The window list read as untrusted dictionaries.

#include <gtest/gtest.h>

#include "Velarim/JanelasDaBarra.h"

namespace {

using plataforma::ClosedRange;
using plataforma::PropertyList;
using Dicionario = PropertyList::Dictionary;
namespace JanelasDaBarra = velarim::JanelasDaBarra;

// Typed long so that the property lists built from them hold integers. The cases with 25.0 and
// 101.0 then differ from these in type alone.
constexpr long Status = 25;
constexpr long Menu = 101;

// Takes property lists rather than numbers, so that a case can put a value of the wrong type, or
// an empty one, in either place.
PropertyList janela(PropertyList camada, PropertyList limites) {
    return Dicionario{{"kCGWindowLayer", std::move(camada)}, {"kCGWindowBounds", std::move(limites)}};
}
PropertyList limites(PropertyList x, PropertyList largura) {
    return Dicionario{{"X", x}, {"Width", largura}};
}

// A window counts when its layer is an integer equal to the one asked for and its X and Width are
// numbers, with a Width above zero. Anything else is passed over without an error.
TEST(JanelasDaBarra, onlyStatusWindowsWithNumericBoundsOfSomeWidthGiveSpansInListOrder) {
    struct Caso {
        const char* oQue;
        PropertyList janela;
        bool conta;
    };
    // Each rejected case spoils one thing, so a failure points at the check that let it through.
    const Caso Casos[] = {
        {"integer bounds", janela(Status, limites(1200, 30)), true},
        {"real bounds", janela(Status, limites(-8000.5, 10000.0)), true},
        {"another layer", janela(Menu, limites(10, 30)), false},
        {"a boolean layer", janela(true, limites(10, 30)), false},
        {"a real layer", janela(25.0, limites(10, 30)), false},
        {"a text layer", janela("25", limites(10, 30)), false},
        {"no width", janela(Status, Dicionario{{"X", 10}}), false},
        {"no x", janela(Status, Dicionario{{"Width", 30}}), false},
        {"zero width", janela(Status, limites(10, 0)), false},
        {"negative width", janela(Status, limites(10, -4)), false},
        {"a text width", janela(Status, limites(10, "30")), false},
        {"a boolean x", janela(Status, limites(false, 30)), false},
        {"bounds not a dictionary", janela(Status, PropertyList::Array{10, 30}), false},
        {"no bounds", Dicionario{{"kCGWindowLayer", Status}}, false},
        {"not a dictionary", PropertyList("janela"), false},
    };
    for (const auto& c : Casos) {
        auto trechos = JanelasDaBarra::trechos({c.janela}, Status);
        EXPECT_EQ(trechos.size(), c.conta ? 1u : 0u) << c.oQue;
    }

    auto trechos = JanelasDaBarra::trechos({janela(Status, limites(1200, 30)), janela(Menu, limites(0, 300)),
                                            janela(Status, limites(-8000.5, 10000.0))},
                                           Status);
    // Each span runs from X to X + Width: −8000.5 + 10000 ends at 1999.5. The menu between the two
    // is left out, and the order is the list's, not sorted by position.
    EXPECT_EQ(trechos, (std::vector<ClosedRange<double>>{{1200, 1230}, {-8000.5, 1999.5}}));
}

TEST(JanelasDaBarra, aMenuIsOpenOnlyWhenSomeWindowIsAnIntegerOfThePopUpMenuLayer) {
    // The junk entry comes first to show that it does not end the search. The menu's bounds are
    // empty, so only its layer decides.
    EXPECT_TRUE(JanelasDaBarra::algumaNaCamada({PropertyList("lixo"), janela(Menu, PropertyList())}, Menu));
    // Equal in value is not enough: 101.0 is a real number, not an integer.
    EXPECT_FALSE(JanelasDaBarra::algumaNaCamada(
        {janela(101.0, PropertyList()), janela(Status, limites(0, 30))}, Menu));
    EXPECT_FALSE(JanelasDaBarra::algumaNaCamada({}, Menu));
}

TEST(JanelasDaBarra, anAppsMenuIsAWindowOfItsProcessWithAnIntegerLayerAboveTheStatusItems) {
    constexpr int App = 612;
    auto de = [](PropertyList dono, PropertyList camada) {
        return PropertyList(
            Dicionario{{"kCGWindowOwnerPID", std::move(dono)}, {"kCGWindowLayer", std::move(camada)}});
    };
    struct Caso {
        const char* oQue;
        PropertyList janela;
        bool aberto;
    };
    // The layer has to be strictly above the one given: 26 passes against 25, and 25 itself does
    // not. The owner must be an integer too, so the text 612 does not match the process 612.
    const Caso Casos[] = {
        {"its pop-up menu", de(App, Menu), true},
        {"any layer above", de(App, 26), true},
        {"its status item", de(App, Status), false},
        {"another process's menu", de(App + 1, Menu), false},
        {"a text owner", de("612", Menu), false},
        {"a real layer", de(App, 101.0), false},
        {"no owner", Dicionario{{"kCGWindowLayer", Menu}}, false},
        {"not a dictionary", PropertyList("janela"), false},
    };
    for (const auto& c : Casos)
        EXPECT_EQ(JanelasDaBarra::algumaDoProcessoAcima({c.janela}, App, Status), c.aberto) << c.oQue;
}

// What a pressed item opened hangs below the bar: a window of its process that reaches below the
// bar's height, at any level; its status items sit in the bar.
TEST(JanelasDaBarra, theWindowsOfAProcessBelowTheBarAreNamedByTheirNumbers) {
    // Every window built here has layer 3, below both Status and Menu, so a result can't come from
    // its level.
    auto deProcesso = [](PropertyList pid, PropertyList numero, PropertyList y, PropertyList altura) {
        return PropertyList(Dicionario{
            {"kCGWindowOwnerPID", std::move(pid)},
            {"kCGWindowNumber", std::move(numero)},
            {"kCGWindowLayer", 3},
            {"kCGWindowBounds", Dicionario{{"X", 10}, {"Y", y}, {"Width", 30}, {"Height", altura}}}});
    };
    // A window is outside the bar when Y + Height goes past 24. Window 1 ends at exactly 24 and
    // stays out of the result, window 2 ends at 184, and window 3 ends at 300 although it starts
    // inside the bar. The last entry has no bounds, so nothing says where it ends and it is
    // dropped.
    const PropertyList::Array janelas{
        deProcesso(7, 1, 0, 24),      // its status item, in the bar
        deProcesso(7, 2, 24, 160),    // a menu or a popover below it
        deProcesso(7, 3, 0, 300),     // a panel from the top of the screen down
        deProcesso(8, 4, 24, 160),    // another process's
        deProcesso(7, "5", 24, 160),  // a number that is text
        deProcesso(7, 6, "24", 160),  // bounds that are not numbers
        PropertyList(Dicionario{{"kCGWindowOwnerPID", 7}, {"kCGWindowNumber", 9}}),
    };
    // The numbers come back in list order, and unusable entries among them do not stop the later
    // ones from being looked at.
    EXPECT_EQ(JanelasDaBarra::doProcessoForaDaBarra(janelas, 7, 24), (std::vector<long>{2, 3}));
    EXPECT_TRUE(JanelasDaBarra::doProcessoForaDaBarra({}, 7, 24).empty());
}

}  // namespace
