/*
 * Checks the welcome window, from the frames of its views to the focus it leaves behind. The
 * layout tests build the content with BV::conteudo, without a window, and look its parts up by
 * type and text. The window tests go through BV::mostrar, BV::aberta and BV::comecar inside the
 * app's turn, then ask the simulated machine which app is in front. Resources and fonts are
 * replaced by opening the machine again with another folder.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NoMac.h"
#include "Plataforma/Platform.h"
#include "RecursosDeTeste.h"
#include "Tessela/BoasVindas.h"
#include "Tessela/MarcaMarovel.h"

namespace tessela::testes {
namespace {

using namespace plataforma;
namespace BV = tessela::BoasVindas;

// Gestures are numbered from 0 in their key text and share one description, so a test can tell the
// cards apart by the key.
BV::Conteudo comGestos(std::size_t quantos, std::string botao = "Começar") {
    BV::Conteudo c{"Bem-vindo", {0.2, 0.3, 0.5, 1}, "Quandri",       "MR-31", "Frase", {},
                   "Dica",      "Versão 2.0 (7)",   std::move(botao)};
    for (std::size_t i = 0; i < quantos; ++i) c.gestos.push_back({"tecla " + std::to_string(i), "descrição"});
    return c;
}

// Looks at direct children only, so the caller has to pass the view that holds the part: the icon
// is found under the top band and the mark under the root. The pointers are borrowed from the view
// and last no longer than it does.
template <typename T>
std::vector<T*> doTipo(const View& v) {
    std::vector<T*> achadas;
    for (const auto& s : v.subviews())
        if (auto* t = dynamic_cast<T*>(s.get())) achadas.push_back(t);
    return achadas;
}

// Gives null when no direct child has exactly this text; callers assert on it before they read the
// label.
const Label* rotulo(const View& v, const std::string& texto) {
    for (auto* l : doTipo<Label>(v))
        if (l->stringValue == texto) return l;
    return nullptr;
}

class BoasVindasTest : public NoMac {
protected:
    void SetUp() override { abrir(); }

    simulada::SimulatedWindows& janelas() { return *mac().appWindows(); }
    std::optional<int> naFrente() { return mac().workspaceRecord().frontmostProcessIdentifier(); }
    int pid() { return mac().runs().back().processIdentifier; }
    // Adds a second app and returns its process identifier, for tests of where the focus goes.
    int notas() { return mac().addApp("com.exemplo.notas", "Notas"); }
};

// Frames are measured from the bottom left corner. The bands stack without a gap: the footer takes
// 66 points, the gestures 122 up to 188, and the top band 176 up to 364, the full height.
TEST_F(BoasVindasTest, TheLayoutPlacesEachPartWhereTheMakerDrewIt) {
    auto raiz = BV::conteudo(comGestos(3));
    EXPECT_EQ(raiz->frame, Rect::make(0, 0, 520, 364));
    const auto& partes = raiz->subviews();
    ASSERT_EQ(partes.size(), 6u);
    const View& topo = *partes[0];
    const View& gestos = *partes[1];
    EXPECT_EQ(topo.frame, Rect::make(0, 188, 520, 176));
    EXPECT_EQ(gestos.frame, Rect::make(0, 66, 520, 122));

    struct Caso {
        const View* pai;
        std::string texto;
        Point origem;
    };
    // The last line starts at 87 because the mark before it spans 20 to 77 and 10 points are left
    // between them.
    const Caso casos[] = {{&topo, "MR-31", {24, 118}},
                          {&topo, "Quandri", {22, 64}},
                          {&topo, "Frase", {24, 26}},
                          {raiz.get(), "Dica", {20, 37}},
                          {raiz.get(), "Versão 2.0 (7) · © 2026 Velarim", {87, 14}}};
    for (const auto& caso : casos) {
        const Label* l = rotulo(*caso.pai, caso.texto);
        ASSERT_TRUE(l) << caso.texto;
        EXPECT_EQ(l->frame.origin, caso.origem) << caso.texto;
        EXPECT_EQ(l->frame.size, l->fittingSize()) << caso.texto;
    }
    EXPECT_EQ(rotulo(topo, "Quandri")->font, BV::fonteDaMarca(46));

    auto icone = doTipo<ImageView>(topo);
    ASSERT_EQ(icone.size(), 1u);
    // The icon ends at 420 + 76 = 496, which leaves 24 points on the right, as much as the texts
    // have on the left.
    EXPECT_EQ(icone[0]->frame, Rect::make(420, 46, 76, 76));

    auto marca = doTipo<ImageView>(*raiz);
    ASSERT_EQ(marca.size(), 1u);
    EXPECT_EQ(marca[0]->frame, Rect::make(20, 15, 57, 13));
    EXPECT_EQ(marca[0]->accessibilityLabel, "Marovel");
    EXPECT_EQ(marca[0]->image, MarcaMarovel::clara());
    EXPECT_NEAR(marca[0]->image->size().width / marca[0]->image->size().height, MarcaMarovel::proporcao,
                1e-3);

    auto botoes = doTipo<BV::BotaoDaMarca>(*raiz);
    ASSERT_EQ(botoes.size(), 1u);
    // The right edge is checked and not the left, since the button's width depends on its title.
    EXPECT_EQ(botoes[0]->frame.maxX(), 500);
    EXPECT_EQ(botoes[0]->frame.minY(), 18);
    // A carriage return as key equivalent lets the Return key press the button.
    EXPECT_EQ(botoes[0]->keyEquivalent, "\r");
}

TEST_F(BoasVindasTest, AtMostThreeCardsEachWithItsKeyChipAndItsWrappedDescription) {
    // Pairs of gestures given and cards expected; of five gestures the last two are left out.
    constexpr std::array<std::pair<std::size_t, std::size_t>, 4> casos{{{0, 0}, {2, 2}, {3, 3}, {5, 3}}};
    for (auto [gestos, cartoes] : casos) {
        auto raiz = BV::conteudo(comGestos(gestos));
        const auto& linha = raiz->subviews()[1];
        ASSERT_EQ(linha->subviews().size(), cartoes) << gestos;
        for (std::size_t i = 0; i < cartoes; ++i) {
            const View& cartao = *linha->subviews()[i];
            // Three cards and two gaps of one point fill the width: 3 * 518/3 + 2 = 520. A card
            // therefore starts 518/3 + 1 = 521/3 after the one before it. With two gestures the
            // cards keep this width and the last third stays empty.
            EXPECT_NEAR(cartao.frame.minX(), i * 521.0 / 3, 1e-9);
            EXPECT_EQ(cartao.frame.minY(), 1);
            EXPECT_NEAR(cartao.frame.width(), 518.0 / 3, 1e-9);
            EXPECT_EQ(cartao.layerBackgroundColor, DynamicColor(BV::fundoDoCartao()));
            // The spaces on both sides belong to the chip's text, so the search has to include
            // them.
            const Label* chip = rotulo(cartao, " tecla " + std::to_string(i) + " ");
            ASSERT_TRUE(chip);
            EXPECT_EQ(chip->backgroundColor, DynamicColor(BV::preto()));
            const CGFloat alto = chip->frame.height();
            // The chip hangs from a fixed top edge at 106, whatever its height.
            EXPECT_EQ(chip->frame.origin, (Point{14, 106 - alto}));
            const Label* descricao = rotulo(cartao, "descrição");
            ASSERT_TRUE(descricao);
            EXPECT_EQ(descricao->lineBreakMode, LineBreakMode::wordWrapping);
            EXPECT_EQ(descricao->frame.origin, (Point{14, 10}));
            // The card's width less 14 points on each side: 518/3 - 28 = 434/3.
            EXPECT_NEAR(descricao->frame.width(), 434.0 / 3, 1e-9);
            // The description starts at 10 and takes the rest of the height up to 8 points below
            // the chip: 10 + (106 - alto - 18) = 98 - alto, while the chip begins at 106 - alto.
            EXPECT_EQ(descricao->frame.height(), 106 - alto - 18);
        }
    }
}

TEST_F(BoasVindasTest, TheButtonIsAsWideAsItsTitleAndKeepsItsRightEdge) {
    for (const std::string titulo : {"OK", "Começar", "Vamos começar a usar agora mesmo"}) {
        auto raiz = BV::conteudo(comGestos(1, titulo));
        auto* botao = doTipo<BV::BotaoDaMarca>(*raiz).front();
        // Measured with the button's own font, 13 points semibold. The width is rounded up before
        // the 32 points are added, so a fractional width cannot cut the title.
        const CGFloat largura =
            textSystem().measure(titulo, Font::system(13, FontWeight::semibold), std::nullopt).width;
        EXPECT_EQ(botao->frame.size, (Size{std::ceil(largura) + 32, 30})) << titulo;
        // With this edge fixed, a longer title makes the button grow to the left.
        EXPECT_EQ(botao->frame.maxX(), 500) << titulo;
        EXPECT_EQ(botao->attributedTitle->runs.front().color, DynamicColor(BV::osso()));
    }
}

TEST_F(BoasVindasTest, TheButtonLightensItsGroundWhilePressed) {
    BV::BotaoDaMarca botao("Começar", BV::preto(), BV::osso());
    // The button is in no window here, so updateLayer is called by hand, once for each state.
    botao.updateLayer();
    EXPECT_EQ(botao.layerBackgroundColor, DynamicColor(BV::preto()));
    botao.highlighted = true;
    botao.updateLayer();
    Color claro = BV::preto();
    claro.alpha = 0.8;
    EXPECT_EQ(botao.layerBackgroundColor, DynamicColor(claro));
}

// The three values are a missing key, a value of the wrong type and a text. A number must lead to
// the same line as no value, so the type is checked and not only the key's presence.
TEST_F(BoasVindasTest, TheCopyrightIsTheBundlesTextElseTheMakersLine) {
    const std::array<std::optional<PropertyList>, 3> valores{std::nullopt, PropertyList(std::int64_t{2026}),
                                                             PropertyList(std::string("© Outro"))};
    const std::array<const char*, 3> linhas{"Versão 2.0 (7) · © Marovel", "Versão 2.0 (7) · © Marovel",
                                            "Versão 2.0 (7) · © Outro"};
    for (std::size_t i = 0; i < valores.size(); ++i) {
        RecursosDeTeste recursos([&](PropertyList::Dictionary& info) {
            // Erased first because emplace leaves an existing key as it is, and the first case
            // needs the key gone.
            info.erase("NSHumanReadableCopyright");
            if (valores[i]) info.emplace("NSHumanReadableCopyright", *valores[i]);
        });
        simulada::SimulatedMacOptions opcoes;
        opcoes.resources = recursos.path();
        abrir(opcoes);
        // The view lives only until the end of this statement, so the label is tested for null and
        // not kept.
        EXPECT_TRUE(rotulo(*BV::conteudo(comGestos(0)), linhas[i])) << linhas[i];
    }
}

TEST_F(BoasVindasTest, WithoutTheBrandFontTheNameIsTheHeavyCondensedSystemFont) {
    EXPECT_EQ(BV::fonteDaMarca(46), Font::system(46, FontWeight::heavy, FontWidth::condensed));

    // A file under the brand font's name holding another face is registered, and still no brand font.
    RecursosDeTeste recursos([](PropertyList::Dictionary&) {});
    std::filesystem::create_directory(recursos.path() / "Fontes");
    // Needs the DejaVu font installed at this path; copy_file throws if it is missing, and the
    // test fails.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                               recursos.path() / "Fontes" / "barlow-condensed-latin-800-normal.woff2");
    simulada::SimulatedMacOptions opcoes;
    opcoes.resources = recursos.path();
    abrir(opcoes);
    EXPECT_EQ(BV::fonteDaMarca(20), Font::system(20, FontWeight::heavy, FontWidth::condensed));
    // Shows that the file was loaded. The system font above was thus chosen because the face has
    // another name, not because the registration failed.
    EXPECT_TRUE(textSystem().fontWithName("DejaVuSansMono", 12));
}

TEST_F(BoasVindasTest, ShowingAgainReplacesTheWindow) {
    comoApp([] { BV::mostrar(comGestos(3)); });
    auto primeira = BV::aberta();
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->title, "Bem-vindo");
    // The first window is still read after its replacement, which a window that is released on
    // closing would not allow.
    EXPECT_FALSE(primeira->releasedWhenClosed);
    EXPECT_EQ(primeira->frame().size, (Size{520, 364}));

    comoApp([] { BV::mostrar(comGestos(3)); });
    EXPECT_NE(BV::aberta(), primeira);
    EXPECT_FALSE(primeira->isVisible());
    // One window is shown, so the second call took the first one's place and did not open beside
    // it.
    EXPECT_EQ(janelas().shownWindows().size(), 1u);
    EXPECT_EQ(naFrente(), pid());

    comoApp(BV::comecar);
    // Closing also clears what aberta returns.
    EXPECT_FALSE(BV::aberta());
}

// An accessory app should hand the focus back when its welcome window closes, unless another
// titled window of it is still on the screen. Both outcomes are tried in turn, with another app in
// front beforehand.
TEST_F(BoasVindasTest, ClosingLeavesTheFocusToAnotherTitledWindowOfTheApp) {
    const int outra = notas();
    mac().activateOtherApp(outra);
    std::shared_ptr<ContentWindow> ajustes;
    comoApp([&] {
        sharedApplication().setActivationPolicy(ActivationPolicy::accessory);
        BV::mostrar(comGestos(1));
        ajustes = windowFactory().makeWindow(Rect::make(0, 0, 300, 200), WindowStyle::titled,
                                             BackingStoreType::buffered, false);
        ajustes->orderFrontRegardless();
    });
    comoApp(BV::comecar);
    EXPECT_EQ(naFrente(), pid());

    // A borderless one keeps nothing: the focus goes back.
    comoApp([&] {
        // The titled window has to go first, or it would keep the focus as before and the
        // borderless one would prove nothing.
        ajustes->orderOut();
        ajustes = windowFactory().makeWindow(Rect::make(0, 0, 300, 200), WindowStyle::borderless,
                                             BackingStoreType::buffered, false);
        ajustes->orderFrontRegardless();
        BV::mostrar(comGestos(1));
    });
    comoApp(BV::comecar);
    EXPECT_EQ(naFrente(), outra);
}

// A regular app stays in front although no window of its own is left and another app was active
// before, and it is not hidden either.
TEST_F(BoasVindasTest, ARegularAppKeepsItsFocusWhenTheWindowCloses) {
    mac().activateOtherApp(notas());
    comoApp([] {
        sharedApplication().setActivationPolicy(ActivationPolicy::regular);
        BV::mostrar(comGestos(1));
    });
    comoApp(BV::comecar);
    EXPECT_EQ(naFrente(), pid());
    EXPECT_FALSE(mac().application()->isHidden());
}

}  // namespace
}  // namespace tessela::testes
