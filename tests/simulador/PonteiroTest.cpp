#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "tests/simulador/SessaoInterativa.h"

namespace quandri_sim::testes {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Caso {
    std::string linha;
    const char* mensagem;
};

// The part of the output from the first occurrence of `de`.
std::string aPartirDe(const std::string& saida, const std::string& de) {
    auto onde = saida.find(de);
    return onde == std::string::npos ? std::string() : saida.substr(onde);
}

// The darkness of a picture's pixel at a point counted in points from its top-left corner: 0 white,
// 1 black.
double escuridao(const std::filesystem::path& foto, double x, double y) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(foto.c_str());
    double valor = -1;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        const int coluna = static_cast<int>(x * 2), linha = static_cast<int>(y * 2);
        if (coluna < cairo_image_surface_get_width(s) && linha < cairo_image_surface_get_height(s)) {
            const auto* dados = cairo_image_surface_get_data(s);
            std::uint32_t pixel;
            std::memcpy(&pixel, dados + linha * cairo_image_surface_get_stride(s) + coluna * 4, 4);
            const double verde = ((pixel >> 8) & 0xFF) / 255.0;
            valor = 1 - verde;
        }
    }
    cairo_surface_destroy(s);
    return valor;
}

TEST_F(Sessao, EveryBadPointerCommandSaysWhatWasWrongAndMovesNothing) {
    const Caso casos[] = {
        {"point",
         "point: needs X and Y, X from 0 to 1440 and Y from 0 to 900, in points from the top-left corner "
         "of the screen (the menu bar is Y 0 to 24)"},
        {"point 10", "point: needs X and Y"},
        {"point 1441 10", "point: X from 0 to 1440 and Y from 0 to 900"},
        {"point 10 -1", "got \"10 -1\""},
        {"point 10 901", "got \"10 901\""},
        {"point nan 5", "got \"nan 5\""},
        {"point 10px 5", "got \"10px 5\""},
        {"point 1 2 3", "point: takes only X and Y, X from 0 to 1440"},
        {"point-arrow now", "point-arrow: takes nothing after it (got \"now\")"},
        {"point-item", "point-item: needs the text of an item on the screen: \"Barrinha do Quandri\""},
        {"point-item Nada",
         "point-item: no item \"Nada\" shows on the screen; the items on it are: \"Barrinha do Quandri\""},
        {"rest", "rest: needs N, a number of seconds from 0 to 86400 (one day)"},
        {"rest -1", "rest: N must be a number of seconds from 0 to 86400 (one day); got \"-1\""},
        {"rest 86401", "got \"86401\""},
        {"scroll",
         "scroll: needs N, a whole number of notches from -50 to 50, not 0 (positive scrolls up, negative "
         "down)"},
        {"scroll 0", "scroll: N must be a whole number of notches from -50 to 50, not 0"},
        {"scroll 1.5", "got \"1.5\""},
        {"scroll 51", "got \"51\""},
        {"scroll -51", "got \"-51\""},
        {"swipe", "swipe: needs D, a distance in points from -2000 to 2000, not 0"},
        {"swipe 0", "swipe: D must be a distance in points from -2000 to 2000, not 0"},
        {"swipe 2001", "got \"2001\""},
        {"swipe up", "got \"up\""},
        {"command-drag", "command-drag: needs X and Y, X from 0 to 1440"},
        {"command-drag 1300", "command-drag: needs X and Y"},
        {"command-drag 1300 10 2", "command-drag: takes only X and Y"},
        {"command-drag -5 10", "got \"-5 10\""},
        {"click-here now", "click-here: takes nothing after it (got \"now\")"},
    };
    const auto barra = maquina_->barra();
    const auto agora = mac().clock().now();
    const auto ponteiro = mac().person().pointerLocation();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        auto saida = depois(caso.linha);
        EXPECT_THAT(saida, HasSubstr(caso.mensagem));
        EXPECT_THAT(saida, Not(HasSubstr("menu bar:")));
        EXPECT_EQ(std::count(saida.begin(), saida.end(), '\n'), 1);
        EXPECT_EQ(maquina_->barra(), barra);
        EXPECT_EQ(mac().clock().now(), agora);
        EXPECT_EQ(mac().person().pointerLocation(), ponteiro);
    }
    depois("quit-app");
    EXPECT_THAT(depois("point-arrow"), HasSubstr("Quandri is not running; \"launch\" opens it."));
}

// The status menu's tracking takes no pointer here, so the pointer's gestures wait for it to close.
TEST_F(Sessao, ThePointersGesturesAreRefusedWhileAMenuIsOpen) {
    const auto ponteiro = mac().person().pointerLocation();
    auto saida = conversando({"right-click", "point 10 10", "scroll 1", "click-here", "close-menu"});
    for (auto comando : {"point", "scroll", "click-here"})
        EXPECT_THAT(saida, HasSubstr(std::string(comando) +
                                     ": a menu is open; choose in it or \"close-menu\" first"));
    EXPECT_EQ(mac().person().pointerLocation(), ponteiro);
    EXPECT_EQ(mac().menuTracking().shown().back().closedBy, "dismiss");
}

TEST_F(Sessao, ARestOnTheArrowShowsTheHiddenIconsInPlaceAndLeavingTheBarHidesThem) {
    // In place: with the second bar on, a rest would open that instead.
    conversando({"right-click", "choose Usar a segunda barra", "click"});
    ASSERT_FALSE(mac().appDefaults().boolForKey("segundaBarra"));
    ASSERT_THAT(maquina_->barra(), HasSubstr("‹‹ Nuvem"));
    ASSERT_THAT(maquina_->barra(), Not(HasSubstr("│")));

    depois("point-arrow");
    auto repouso = depois("rest 0.5");
    EXPECT_THAT(repouso, HasSubstr("mouse parou nos ícones"));
    EXPECT_THAT(maquina_->barra(), HasSubstr("│ ›› Nuvem"));
    auto estado = depois("state");
    EXPECT_THAT(estado, HasSubstr("pointer: x 862, y 12 on screen 1 (1440 × 900, counted from its top-left "
                                  "corner), over the item \"Esconder ícones\"\n"));
    EXPECT_THAT(estado, HasSubstr("Quandri's pointer watcher: in the menu bar, on the arrow\n"));
    EXPECT_THAT(estado, HasSubstr("the pointer expanded the bar: it collapses once the pointer leaves"));

    // Along the bar is still in it; below it, the bar collapses once the pointer stayed out 0.8 s.
    depois("point 1100 10");
    depois("rest 2");
    EXPECT_THAT(maquina_->barra(), HasSubstr("│ ››"));
    EXPECT_THAT(depois("state"), HasSubstr("Quandri's pointer watcher: in the menu bar, not on the arrow\n"));
    depois("point 720 450");
    EXPECT_THAT(maquina_->barra(), HasSubstr("│ ››"));
    auto fora = depois("rest 1");
    EXPECT_THAT(fora, HasSubstr("mouse saiu da barra (aberto pelo mouse: true)"));
    EXPECT_THAT(maquina_->barra(), HasSubstr("‹‹ Nuvem"));
    EXPECT_THAT(depois("state"), HasSubstr("pointer: x 720, y 450 on screen 1"));
    EXPECT_THAT(depois("state"), HasSubstr("Quandri's pointer watcher: off the menu bar\n"));
}

TEST_F(Sessao, AScrollOnTheArrowTogglesAndACommandDragWithThePointerMovesIt) {
    depois("point-arrow");
    // One notch, then a swipe after a pause: each toggles once, however many events it makes.
    EXPECT_THAT(aPartirDe(depois("scroll 1"), "rolou nos ícones"), HasSubstr("‹‹ Nuvem"));
    depois("rest 0.5");
    EXPECT_THAT(aPartirDe(depois("swipe -120"), "rolou nos ícones"), HasSubstr("│ ›› Nuvem"));
    depois("rest 0.5");
    // Off the arrow a scroll does nothing.
    depois("point-item Clima");
    depois("rest 0.5");
    EXPECT_THAT(depois("scroll -3"), Not(HasSubstr("rolou nos ícones")));
    EXPECT_THAT(maquina_->barra(), HasSubstr("│ ›› Nuvem"));

    // A click where the pointer is reaches the arrow's button.
    depois("point-arrow");
    EXPECT_THAT(depois("click-here"), HasSubstr("recolheu"));

    // The system drags the arrow to where the pointer lets go; the divider follows it, so the
    // collapsed bar now hides Wi-Fi too.
    auto arraste = depois("command-drag 1320 10");
    EXPECT_THAT(arraste, HasSubstr("arraste com ⌘ na barra terminou (botão solto)"));
    depois("wait 1.5");
    EXPECT_THAT(maquina_->barra(), ::testing::StartsWith("‹‹ Bateria Central"));
    EXPECT_THAT(depois("state"), HasSubstr("pointer: x 1320, y 10 on screen 1"));
}

TEST_F(Sessao, PicturesDrawThePointerWhereItIs) {
    // A spot of the bar with nothing on it: light without the pointer, black under it.
    depois("point 600 10");
    depois("picture ali");
    depois("point 720 450");
    depois("picture longe");
    const auto ali = fotos_->pasta() / "01-ali.png";
    const auto longe = fotos_->pasta() / "02-longe.png";
    EXPECT_GT(escuridao(ali, 602, 17), 0.9);
    EXPECT_LT(escuridao(longe, 602, 17), 0.3);
    // Beside the arrow's tip, off its body.
    EXPECT_LT(escuridao(ali, 590, 17), 0.3);
}

}  // namespace
}  // namespace quandri_sim::testes
