/*
 * Tests the two rows PlacaDeMenu puts in a menu: topo with the name, status dot and switch, and
 * rodape with two links and a brand line. Layout, colours and accessibility are read from the
 * subviews of each item's view; the switch's drawing is compared operation by operation on a
 * recording context. The click tests track a simulated menu: abrirCom plans the person's moves,
 * runs the menu until it closes and notes the close in diario, where the action must come after
 * it.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NoMac.h"
#include "Plataforma/Simulada/Windows/RecordingGraphicsContext.h"
#include "Tessela/PlacaDeMenu.h"

namespace tessela::testes {
namespace {

using namespace plataforma;
using plataforma::simulada::Drawn;
using plataforma::simulada::RecordingGraphicsContext;
using ::testing::ElementsAre;

constexpr auto Nome = "Quandri";
constexpr auto Linha = "Escondendo 3 ícones";
// Does nothing but is not empty: topo shows a switch for it, whereas an empty PlacaDeMenu::Acao()
// gives none.
const PlacaDeMenu::Acao Nada = [] {};

// The row's views of one kind, in the order they were added.
template <typename T>
std::vector<T*> vistas(const MenuItem& item) {
    // These pointers don't own the views, so the item must outlive them.
    std::vector<T*> achadas;
    for (const auto& v : item.view()->subviews())
        if (auto* t = dynamic_cast<T*>(v.get())) achadas.push_back(t);
    return achadas;
}

// The text must match in full; with no such label the result is null.
Label* rotulo(const MenuItem& item, const std::string& texto) {
    for (auto* l : vistas<Label>(item))
        if (l->stringValue == texto) return l;
    return nullptr;
}

// The status dot: the row's plain view with a layer colour.
View* sinal(const MenuItem& item) {
    for (const auto& v : item.view()->subviews())
        if (v->layerBackgroundColor) return v.get();
    return nullptr;
}

class PlacaDeMenuTest : public NoMac {
protected:
    void SetUp() override { abrir(); }

    // Opens the menu holding the row, lets the person do what the plan says in it, and writes down
    // how it closed; returns once it has.
    const plataforma::simulada::MenuRecord& abrirCom(
        std::shared_ptr<MenuItem> linha,
        const std::function<void(plataforma::simulada::MenuSession&)>& plano) {
        auto menu = std::make_shared<Menu>();
        menu->addItem(std::move(linha));
        menu->menuDidClose = [this](Menu&) { diario.push_back("menuDidClose"); };
        // The plan is laid before tracking starts, because track returns only once the menu has
        // closed.
        plano(mac().person().inNextMenu());
        mac().menuTracking().track(menu, 0, mac().runNumber());
        return mac().menusShown().back();
    }

    std::vector<std::string> diario;
};

TEST_F(PlacaDeMenuTest, theHeaderGivesTheSwitchItsRoomOnlyWhenThereIsASwitchAction) {
    struct Caso {
        bool comAcao;
        CGFloat larguraDaLinha;
        std::size_t interruptores;
    };
    // The row is 300 wide. With a switch at x 252 the status line runs from 66 to 236, leaving 16
    // before it; without one it runs to 286, 14 from the right edge.
    for (const auto& c : {Caso{true, 170, 1}, Caso{false, 220, 0}}) {
        auto item = PlacaDeMenu::topo(Nome, true, Linha, std::nullopt, std::nullopt,
                                      c.comAcao ? Nada : PlacaDeMenu::Acao());
        EXPECT_EQ(item->view()->frame, Rect::make(0, 0, 300, 50));
        ASSERT_TRUE(rotulo(*item, Linha));
        EXPECT_EQ(rotulo(*item, Linha)->frame, Rect::make(66, 7, c.larguraDaLinha, 16));
        EXPECT_EQ(rotulo(*item, Linha)->lineBreakMode, LineBreakMode::truncatingTail);
        EXPECT_EQ(rotulo(*item, Nome)->frame, Rect::make(52, 25, 180, 17));
        EXPECT_EQ(rotulo(*item, Nome)->font, Font::system(13, FontWeight::semibold));

        auto interruptores = vistas<PlacaDeMenu::Interruptor>(*item);
        ASSERT_EQ(interruptores.size(), c.interruptores);
        if (c.interruptores) {
            EXPECT_EQ(interruptores[0]->frame, Rect::make(252, 15, 34, 20));
        }

        auto icones = vistas<ImageView>(*item);
        ASSERT_EQ(icones.size(), 1u);
        EXPECT_EQ(icones[0]->frame, Rect::make(12, 9, 32, 32));
        EXPECT_TRUE(icones[0]->image);
    }
}

TEST_F(PlacaDeMenuTest, theSwitchIsACheckBoxToggleDescribedByItsLabelElseByTheName) {
    struct Caso {
        std::optional<std::string> rotulo;
        std::string descrito;
    };
    // The switch draws no text of its own, so a screen reader needs a label: the given one, or
    // Quandri when there is none.
    for (const auto& c : {Caso{"Esconder os ícones", "Esconder os ícones"}, Caso{std::nullopt, Nome}}) {
        auto item = PlacaDeMenu::topo(Nome, false, Linha, c.rotulo, std::nullopt, Nada);
        auto* interruptor = vistas<PlacaDeMenu::Interruptor>(*item).at(0);
        EXPECT_EQ(interruptor->accessibilityLabel, c.descrito);
        EXPECT_EQ(interruptor->accessibilityRole, "AXCheckBox");
        EXPECT_EQ(interruptor->accessibilitySubrole, "AXToggle");
    }
}

TEST_F(PlacaDeMenuTest, theDotIsAmberWhenOnTertiaryWhenOffAndAGivenColourWinsEither) {
    constexpr Color Verde{0.2, 0.8, 0.3, 1};
    struct Caso {
        bool ligado;
        std::optional<DynamicColor> cor;
        DynamicColor visto;
    };
    // The given colour is tried in both states, since a single case would not show that the other
    // state ignores it.
    const auto Casos = std::array{
        Caso{true, std::nullopt, PlacaDeMenu::ambar()},
        Caso{false, std::nullopt, SemanticColor::tertiaryLabel},
        Caso{true, Verde, Verde},
        Caso{false, Verde, Verde},
    };
    EXPECT_EQ(PlacaDeMenu::ambar(), (Color{1, 159.0 / 255, 10.0 / 255, 1}));
    for (const auto& c : Casos) {
        auto item = PlacaDeMenu::topo(Nome, c.ligado, Linha, std::nullopt, c.cor, Nada);
        auto* ponto = sinal(*item);
        ASSERT_TRUE(ponto);
        // The dot spans 53 to 60, which leaves 6 before the status line at 66.
        EXPECT_EQ(ponto->frame, Rect::make(53, 12, 7, 7));
        EXPECT_EQ(*ponto->layerBackgroundColor, c.visto);
        // Screen readers skip the dot; the status line beside it carries the words.
        EXPECT_FALSE(ponto->accessibilityElement);
    }
}

TEST_F(PlacaDeMenuTest, theFootersDotStandsOnlyBetweenTheTwoLinks) {
    auto item = PlacaDeMenu::rodape("MAROVEL · MR-31", {"Sobre", "Sobre o Quandri"},
                                    {"Sair", "Sair do Quandri"}, Nada, Nada);
    EXPECT_EQ(item->view()->frame, Rect::make(0, 0, 300, 26));
    auto links = vistas<PlacaDeMenu::Link>(*item);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->title, "Sobre");
    EXPECT_EQ(links[0]->accessibilityLabel, "Sobre o Quandri");
    EXPECT_EQ(links[1]->accessibilityLabel, "Sair do Quandri");
    EXPECT_EQ(links[0]->frame.origin, (Point{14, 4}));
    EXPECT_EQ(links[0]->frame.size, links[0]->fittingSize());

    std::vector<Label*> pontos;
    for (auto* l : vistas<Label>(*item))
        if (l->stringValue == "·") pontos.push_back(l);
    ASSERT_EQ(pontos.size(), 1u);
    // Each piece is placed from the measured end of the one before, plus 4, so a longer title
    // pushes the rest right instead of overlapping it.
    EXPECT_EQ(pontos[0]->frame.origin, (Point{links[0]->frame.maxX() + 4, 5}));
    EXPECT_EQ(links[1]->frame.origin, (Point{pontos[0]->frame.maxX() + 4, 4}));
}

TEST_F(PlacaDeMenuTest, theBrandLineEndsFourteenPointsFromTheRightWhateverItsLength) {
    std::vector<CGFloat> larguras;
    for (std::string marca : {"MR-31", "MAROVEL · MR-31 · EDIÇÃO DE COLECIONADOR"}) {
        auto item =
            PlacaDeMenu::rodape(marca, {"Sobre", "Sobre o Quandri"}, {"Sair", "Sair do Quandri"}, Nada, Nada);
        auto* linha = rotulo(*item, marca);
        ASSERT_TRUE(linha);
        // 300 minus 14 is 286. The right edge is fixed, so a longer text starts further left.
        EXPECT_DOUBLE_EQ(linha->frame.maxX(), 286);
        EXPECT_EQ(linha->frame.minY(), 6);
        EXPECT_EQ(linha->font, Font::monospacedSystem(10.5, FontWeight::semibold));
        larguras.push_back(linha->frame.width());
    }
    // Guards the test itself: had both lines the same width, the fixed right edge would prove
    // nothing about length.
    EXPECT_LT(larguras[0], larguras[1]);
}

TEST_F(PlacaDeMenuTest, theSwitchDrawsItsTrackAndAShadowedKnobOnTheSideOfItsState) {
    struct Caso {
        bool ligado;
        SemanticColor trilho;
        CGFloat xDoBotao;
    };
    const Shadow Sombra{{0, -0.5}, 1.5, {0, 0, 0, 0.3}};
    for (const auto& c :
         {Caso{true, SemanticColor::controlAccent, 16}, Caso{false, SemanticColor::quaternaryLabel, 2}}) {
        PlacaDeMenu::Interruptor interruptor(c.ligado);
        RecordingGraphicsContext contexto;
        interruptor.draw(contexto, interruptor.bounds());
        const Color cor = textSystem().resolve(c.trilho);
        // The 34 by 20 switch is inset by 0.5 on each side, giving 33 by 19, and the radius 9.5 is
        // half that height, so the ends are full half circles. The knob is 16 wide: off it starts
        // at 2, on it starts at 34 - 16 - 2 = 16.
        const Path trilho = Path::roundedRect(Rect::make(0.5, 0.5, 33, 19), 9.5, 9.5);
        const Path botao = Path::oval(Rect::make(c.xDoBotao, 2, 16, 16));
        // The shadow is set between save and restore, so it falls on the knob alone: the track's
        // fill is recorded with no shadow at depth 0, the knob's with Sombra at depth 1.
        EXPECT_THAT(
            contexto.operations(),
            ElementsAre(Drawn::Operation(Drawn::SetFillColor{cor}),
                        Drawn::Operation(Drawn::Fill{trilho, cor, std::nullopt, 0}),
                        Drawn::Operation(Drawn::SaveGState{1}), Drawn::Operation(Drawn::SetShadow{Sombra}),
                        Drawn::Operation(Drawn::SetFillColor{Color::white()}),
                        Drawn::Operation(Drawn::Fill{botao, Color::white(), Sombra, 1}),
                        Drawn::Operation(Drawn::RestoreGState{0})))
            << (c.ligado ? "on" : "off");
    }
    // If the two colours were equal, the cases above couldn't tell the on track from the off one.
    EXPECT_NE(textSystem().resolve(SemanticColor::controlAccent),
              textSystem().resolve(SemanticColor::quaternaryLabel));
}

// The action may open a modal alert: it must never open it over a menu that is still tracking.
TEST_F(PlacaDeMenuTest, aClickOnTheSwitchOrALinkClosesTheMenuAndRunsTheActionOnALaterTurn) {
    struct Caso {
        std::string clicado;
        std::function<std::shared_ptr<MenuItem>(PlacaDeMenu::Acao)> linha;
    };
    const Caso Casos[] = {
        {Nome,
         [](PlacaDeMenu::Acao a) {
             return PlacaDeMenu::topo(Nome, true, Linha, std::nullopt, std::nullopt, a);
         }},
        {"Sair do Quandri",
         [](PlacaDeMenu::Acao a) {
             return PlacaDeMenu::rodape("MR-31", {"Sobre", "Sobre o Quandri"}, {"Sair", "Sair do Quandri"},
                                        Nada, a);
         }},
    };
    for (const auto& c : Casos) {
        diario.clear();
        const auto& registro = abrirCom(c.linha([this] {
            // Records whether a menu is still open at the moment the action runs, so both order
            // and overlap show in the diary.
            diario.push_back(mac().person().openMenu() ? "action over the menu" : "action");
        }),
                                        [&](auto& sessao) { sessao.clickView(c.clicado); });
        EXPECT_EQ(registro.closedBy, "cancelTracking") << c.clicado;
        // Tracking has returned, yet the action hasn't run: it waits in the queue until
        // runUntilIdle gives it a turn.
        EXPECT_THAT(diario, ElementsAre("menuDidClose"));
        mac().runUntilIdle();
        EXPECT_THAT(diario, ElementsAre("menuDidClose", "action")) << c.clicado;
    }
}

TEST_F(PlacaDeMenuTest, aClickWithoutAnActionLeavesTheMenuOpen) {
    const auto& registro =
        abrirCom(PlacaDeMenu::rodape("MR-31", {"Sobre", "Sobre o Quandri"}, {"Sair", "Sair do Quandri"},
                                     PlacaDeMenu::Acao(), PlacaDeMenu::Acao()),
                 [this](auto& sessao) {
                     // The wait gives a wrongly queued close or action time to happen before the
                     // look. The empty diary shows neither did.
                     sessao.clickView("Sobre o Quandri").wait(1).look([this](const Menu& aberto) {
                         EXPECT_EQ(mac().person().openMenu().get(), &aberto);
                         EXPECT_TRUE(diario.empty());
                     });
                 });
    EXPECT_EQ(registro.closedBy, "dismiss");
}

}  // namespace
}  // namespace tessela::testes
