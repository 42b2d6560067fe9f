#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "VelarimCore/Barra.h"
#include "tests/core/Fakes.h"

namespace velarim {
namespace {

using plataforma::CGFloat;
using plataforma::Date;
using plataforma::Point;
using plataforma::Rect;
using Trecho = plataforma::ClosedRange<CGFloat>;

// A main screen and its menu bar: x in [0, 1440], y in [876, 900].
constexpr auto TelaPrincipal = Rect::make(0, 0, 1440, 900);
constexpr CGFloat AlturaDaBarra = 24;

TEST(Barra, PodeRecolherOnlyWhenTheArrowStandsRightOfTheDivider) {
    struct Caso {
        std::optional<CGFloat> barrinhaX, botaoX;
        bool esperado;
    };
    const std::array casos = {
        Caso{100, 112, true},           Caso{100, 100, false},
        Caso{112, 100, false},          Caso{std::nullopt, 100, false},
        Caso{100, std::nullopt, false}, Caso{std::nullopt, std::nullopt, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Barra::podeRecolher(c.barrinhaX, c.botaoX), c.esperado)
            << c.barrinhaX.value_or(-1) << " " << c.botaoX.value_or(-1);
}

TEST(Barra, PosicaoColadaIsOneMoreThanAPositiveArrowPosition) {
    struct Caso {
        std::optional<double> seta, esperado;
    };
    const std::array casos = {
        Caso{5, 6},
        Caso{0.5, 1.5},
        Caso{0, std::nullopt},
        Caso{-1, std::nullopt},
        Caso{std::nullopt, std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(Barra::posicaoColada(c.seta), c.esperado) << c.seta.value_or(-99);
}

TEST(Barra, ColadaToleratesOnePointOfOverlapAndLessThanSixOfGap) {
    constexpr CGFloat SetaX = 100;
    struct Caso {
        CGFloat barrinhaFim;
        bool esperado;
    };
    constexpr Caso casos[] = {
        {100, true},  {101, true},  {101.5, false},  // overlap beyond 1 point
        {94.5, true}, {94, false},                   // a gap of exactly 6
        {0, false},   {200, false},
    };
    for (const auto& c : casos) EXPECT_EQ(Barra::colada(c.barrinhaFim, SetaX), c.esperado) << c.barrinhaFim;
}

TEST(Barra, IndicesEscondidosKeepsSpansWithWidthWhollyLeftOfTheDivider) {
    constexpr CGFloat BarrinhaX = 500;
    const std::vector<Trecho> trechos = {
        {100, 120},      // 0: hidden
        {130, 130},      // 1: no width yet, never hidden
        {480, 501},      // 2: ends exactly at barrinhaX + 1, hidden
        {495, 520},      // 3: straddles the divider, stays visible
        {600, 620},      // 4: right of the divider
        {-9000, -8980},  // 5: already pushed off the screen, hidden
        {480, 501.5},    // 6: ends past barrinhaX + 1
    };
    EXPECT_EQ(Barra::indicesEscondidos(trechos, BarrinhaX), (std::vector<long>{0, 2, 5}));
    EXPECT_EQ(Barra::escondidos(trechos, BarrinhaX), 3);

    EXPECT_TRUE(Barra::indicesEscondidos(trechos, std::nullopt).empty());
    EXPECT_EQ(Barra::escondidos(trechos, std::nullopt), 0);
}

TEST(Barra, NaBarraCountsEveryBorderAsInside) {
    // A screen away from the origin, so bounds taken from width or height instead of the frame's
    // edges show up: x in [1440, 3360], bar y in [1156, 1180].
    constexpr auto Tela = Rect::make(1440, 100, 1920, 1080);
    struct Caso {
        Point p;
        bool esperado;
    };
    constexpr Caso casos[] = {
        {{1440, 1156}, true},    {{3360, 1180}, true},    {{1440, 1180}, true},    {{3360, 1156}, true},
        {{2000, 1170}, true},    {{1439.5, 1170}, false}, {{3360.5, 1170}, false}, {{2000, 1155.5}, false},
        {{2000, 1180.5}, false}, {{100, 1170}, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Barra::naBarra(c.p, Tela, AlturaDaBarra), c.esperado) << c.p.x << "," << c.p.y;
}

TEST(Barra, NaSetaWidensTheArrowBySixPointsWithinTheScreensBar) {
    constexpr CGFloat Folga = 6;
    constexpr Trecho Seta{1000, 1030};
    constexpr Trecho SetaNaBorda{1420, 1440};
    struct Caso {
        std::optional<Trecho> seta;
        Point p;
        bool esperado;
    };
    const std::array casos = {
        Caso{Seta, {1036, 880}, true},         Caso{Seta, {1036.5, 880}, false},
        Caso{Seta, {994, 880}, true},          Caso{Seta, {993.5, 880}, false},
        Caso{Seta, {1015, 876}, true},         Caso{Seta, {1015, 900}, true},
        Caso{Seta, {1015, 875.5}, false},      Caso{Seta, {1015, 900.5}, false},
        Caso{SetaNaBorda, {1443, 880}, false},  // within the tolerance but past the screen's edge
        Caso{SetaNaBorda, {1440, 880}, true},  Caso{std::nullopt, {1015, 880}, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Barra::naSeta(c.p, c.seta, TelaPrincipal, AlturaDaBarra, Folga), c.esperado)
            << c.p.x << "," << c.p.y;
}

TEST(Barra, TrechoNaTelaKeepsTheDistanceFromTheRightEdge) {
    constexpr Trecho Seta{1000, 1030};
    struct Caso {
        Rect de, em;
        Trecho esperado;
    };
    constexpr Caso casos[] = {
        {TelaPrincipal, Rect::make(440, 900, 1000, 600), Seta},          // right edges coincide
        {TelaPrincipal, Rect::make(1440, 0, 1920, 1080), {2920, 2950}},  // a screen to the right
        {TelaPrincipal, Rect::make(-1280, 0, 1280, 800), {-440, -410}},  // a screen to the left
        {Rect::make(1440, 0, 1920, 1080), TelaPrincipal, {-920, -890}},  // back from the right one
    };
    for (const auto& c : casos) {
        const auto r = Barra::trechoNaTela(Seta, c.de, c.em);
        EXPECT_EQ(r, c.esperado) << r.lowerBound << "..." << r.upperBound;
    }
}

TEST(Barra, AVistaMeansWhollyOnTheScreenAndClearOfTheNotch) {
    // A 1352-point screen whose notch spans x 601 to 751.
    constexpr auto Tela = Rect::make(0, 0, 1352, 878);
    constexpr auto Esquerda = Rect::make(0, 854, 601, 24);
    constexpr auto Direita = Rect::make(751, 854, 601, 24);
    struct Caso {
        Rect quadro;
        bool comNotch;
        bool aVista;
    };
    constexpr Caso casos[] = {
        {Rect::make(762, 854, 24, 24), true, true},     // right of the notch
        {Rect::make(740, 854, 24, 24), true, false},    // over its right edge
        {Rect::make(650, 854, 24, 24), true, false},    // under it
        {Rect::make(577, 854, 24, 24), true, true},     // touching its left edge
        {Rect::make(650, 854, 24, 24), false, true},    // the same place on a screen without one
        {Rect::make(-10, 854, 24, 24), false, false},   // pushed off the left edge
        {Rect::make(1340, 854, 24, 24), false, false},  // past the right edge
        {Rect::make(500, 854, 0, 24), false, false},    // no width
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Barra::aVista(c.quadro, Tela, c.comNotch ? std::optional(Esquerda) : std::nullopt,
                                c.comNotch ? std::optional(Direita) : std::nullopt),
                  c.aVista)
            << c.quadro.minX() << " notch " << c.comNotch;
    }
}

TEST(Barra, PosicaoAoLadoDoSistemaIsTheMiddleOfTheLeftmostSystemSlotThatEndsTheBar) {
    using Item = Barra::ItemAVista;
    // Lembretes, then Spotlight, Wi-Fi and Control Center at the right end of a 1352-point bar.
    const std::vector<Item> itens = {
        {{1138, 1166}, false}, {{1166, 1196}, true}, {{1196, 1226}, true}, {{1264, 1294}, true}};
    // Spotlight's right edge is 156 from the end, Lembretes' 186.
    EXPECT_EQ(Barra::posicaoAoLadoDoSistema(itens, 1352), 171);
    // An app between the system's items: next to the ones that end the bar.
    const std::vector<Item> entremeado = {{{1166, 1196}, true}, {{1196, 1226}, false}, {{1264, 1294}, true}};
    EXPECT_EQ(Barra::posicaoAoLadoDoSistema(entremeado, 1352), 1352 - 1279);
    EXPECT_EQ(Barra::posicaoAoLadoDoSistema({{{1264, 1294}, false}}, 1352), std::nullopt);
    EXPECT_EQ(Barra::posicaoAoLadoDoSistema({}, 1352), std::nullopt);
}

TEST(Barra, PerdeuAvisoOnlyWhenTheProcessStartedStrictlyBefore) {
    constexpr Date Servico{1'000'000};
    EXPECT_TRUE(Barra::perdeuAvisoDePreferencias(Servico.addingTimeInterval(-1), Servico));
    EXPECT_FALSE(Barra::perdeuAvisoDePreferencias(Servico, Servico));
    EXPECT_FALSE(Barra::perdeuAvisoDePreferencias(Servico.addingTimeInterval(1), Servico));
}

TEST(Barra, TextoContagemChoosesTheKeyByCountAndFormatsThePlural) {
    const teste::TextosEntreColchetes pacote;
    struct Caso {
        long n;
        const char* esperado;
    };
    constexpr Caso casos[] = {
        {0, "[Nenhum ícone escondido]"},
        {1, "[Escondendo 1 ícone]"},
        {2, "[Escondendo 2 ícones]"},
        {17, "[Escondendo 17 ícones]"},
    };
    for (const auto& c : casos) EXPECT_EQ(Barra::textoContagem(c.n, pacote), c.esperado) << c.n;
}

}  // namespace
}  // namespace velarim
