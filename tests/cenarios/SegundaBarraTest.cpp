// The second bar as the person meets it: a rest on the arrow of the collapsed bar opens a strip of
// the hidden icons below it, their names show in a balloon under the pointer, and the strip goes
// when the pointer leaves the bar.

#include <algorithm>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"
#include "Plataforma/Views.h"
#include "Velarim/SegundaBarra.h"
#include "tests/cenarios/BotoesDaFaixa.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::Point;
using plataforma::Rect;
using plataforma::simulada::SimulatedWindow;

// The middle of the 1440 by 900 screen, clear of the menu bar and of the strip, where the pointer
// goes to leave both.
constexpr Point naMesa{720, 450};

class SegundaBarra : public Cenario {
protected:
    using Cenario::Cenario;
    // The setting is stored before the helper opens the app, so the collapse already happens with
    // the second bar turned on.
    void recolhidoComOMouseNaMesa() {
        mac.appDefaults().setBool("segundaBarra", true);
        recolhidoNumaNovaAbertura();
    }
    // Looked up anew at each call, because the arrow moves as the bar changes. When no item has
    // that name the frame is a default one, so a comparison fails instead of reading an empty
    // optional.
    Rect seta() const {
        return mac.findItem("Mostrar ícones escondidos")
            .value_or(plataforma::simulada::StatusItemInfo{})
            .frame;
    }
    // Each call reads the strip again. A test that compares buttons with one another keeps one
    // result in a local, so that all of them come from the same moment.
    std::vector<BotaoVisto> botoes() { return botoesDa(faixa()); }
    // Answers the first label directly inside the balloon's content view, and an empty string when
    // there is no balloon, no content or no label. Comparing it with a name therefore also proves
    // that the balloon is up.
    std::string textoDoBalao() {
        auto* b = balao();
        if (!b || !b->contentView) return "";
        for (const auto& filho : b->contentView->subviews())
            if (auto* l = dynamic_cast<const plataforma::Label*>(filho.get())) return l->stringValue;
        return "";
    }
    // The label must match in full. A failed ASSERT leaves only this helper and the calling test
    // goes on, so a test that dereferences the balloon afterwards checks it for null first.
    void passarSobre(const std::string& nome) {
        ASSERT_TRUE(mac.person().movePointerOntoWindowButton([&](const plataforma::Button& b) {
            return b.accessibilityLabel == nome;
        })) << nome;
    }
};

TEST_F(SegundaBarra, ARestOnTheCollapsedArrowShowsTheHiddenIconsRightAlignedUnderIt) {
    recolhidoComOMouseNaMesa();
    repousarNaSeta();

    EXPECT_EQ(barra(), barraRecolhida) << "the bar itself stays collapsed";
    auto* f = faixa();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->placedFrame().maxX(), seta().maxX());
    // 4 points below the 24-point bar of the 900-point screen.
    EXPECT_EQ(f->placedFrame().maxY(), 900 - 24 - 4);
    // The mask keeps this one bit, so the strip may carry other style bits without failing here.
    EXPECT_EQ(f->styleMask() & plataforma::WindowStyle::nonactivatingPanel,
              plataforma::WindowStyle::nonactivatingPanel);
    EXPECT_FALSE(f->isKeyWindow());
    // The last of the runs is the app under test. Together with the key-window check this holds
    // that opening the strip takes neither the keyboard nor the front place from the person's
    // program.
    EXPECT_NE(mac.workspaceRecord().frontmostProcessIdentifier(), mac.runs().back().processIdentifier);

    const auto vistos = botoes();
    // An ASSERT, because front() and back() below need a list that is not empty.
    ASSERT_EQ(vistos.size(), 12u);
    EXPECT_EQ(quantasVezes("segunda barra com 12 ícones"), 1);
    for (std::size_t i = 0; i < vistos.size(); ++i) {
        // The index follows the order on the screen from left to right. With the gap check below,
        // a button that ends at x = 128 is followed by one that starts at 130.
        EXPECT_EQ(vistos[i].indice, static_cast<long>(i));
        EXPECT_GE(vistos[i].quadro.width(), 22);
        EXPECT_EQ(vistos[i].quadro.height(), 22);
        if (i > 0) {
            EXPECT_EQ(vistos[i].quadro.minX(), vistos[i - 1].quadro.maxX() + 2) << "2 points apart";
        }
    }
    // Both ends keep a margin of 6, so twelve buttons make a strip as wide as their widths
    // together plus 34: two margins of 6 and eleven gaps of 2.
    EXPECT_EQ(vistos.front().quadro.minX(), f->placedFrame().minX() + 6);
    EXPECT_EQ(vistos.back().quadro.maxX(), f->placedFrame().maxX() - 6);
}

// The steps are done by hand instead of through recolhidoComOMouseNaMesa, so this test never
// writes the segundaBarra setting itself.
TEST_F(SegundaBarra, InTheFirstSessionARestOnTheArrowOpensTheStripAsInEveryLaterOne) {
    // A new person: the welcome, its button, the arrow put in its place, a click that collapses.
    abrirOApp();
    esperar(2);
    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    mac.runUntilIdle();
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", xAntesDoSpotlight));
    esperar(0.5);
    ASSERT_TRUE(mac.person().leftClick("Esconder ícones"));
    esperar(11);
    // Stops here unless the bar did collapse, since a rest on the arrow of an open bar would say
    // nothing about the strip.
    ASSERT_EQ(barra(), barraRecolhida);

    repousarNaSeta();
    EXPECT_EQ(quantasVezes("segunda barra com 12 ícones"), 1);
    ASSERT_NE(faixa(), nullptr) << "the strip the log speaks of is on the screen";
    EXPECT_EQ(botoes().size(), 12u);
    passarSobre("Clima");
    EXPECT_EQ(textoDoBalao(), "Clima");
}

// The bitmap a button of the strip shows, when it shows a picture taken of the screen.
const plataforma::simulada::SimulatedBitmap* bitmap(const BotaoVisto& botao) {
    // The cast gives null for any other kind of image, so null means either no image at all or one
    // that is not a screen picture. The pointer owns nothing and is used only while the button's
    // image lives.
    return botao.imagem ? dynamic_cast<const plataforma::simulada::SimulatedBitmap*>(
                              botao.imagem->platformImage().get())
                        : nullptr;
}

TEST_F(SegundaBarra, TheStripShowsTheHiddenIconsAsTheyLookedAndAClickOnOneOpensTheRealItemsMenu) {
    recolhidoComOMouseNaMesa();
    const int nuvem = processoDe("com.exemplo.nuvem");
    // Set before the click, because the length is needed when the press opens the menu. The times
    // checked at the end of the test are counted from these 3 seconds.
    mac.accessibility().app(nuvem).press.menuOpenFor = 3;
    repousarNaSeta();

    const auto vistos = botoes();
    ASSERT_EQ(vistos.size(), 12u);
    const auto* texto = dynamic_cast<const plataforma::simulada::SimulatedTextSystem*>(&mac.textSystem());
    for (const auto& botao : vistos) {
        SCOPED_TRACE(botao.nome);
        const auto* foto = bitmap(botao);
        ASSERT_TRUE(foto) << "a picture, not the app's icon";
        // The reference picture is drawn from the item the menu bar lists under the button's name.
        // An item 28 points wide is compared at 56 pixels across.
        auto item = mac.menuBar().find(botao.nome);
        ASSERT_TRUE(item);
        // As the item showed on the bar, at twice its size.
        EXPECT_TRUE(foto->samePixels(*plataforma::simulada::SimulatedScreenCapture::render(
            *texto, *item, static_cast<long>(2 * item->frame.width()),
            static_cast<long>(2 * item->frame.height()))));
    }

    passarSobre("Nuvem");
    EXPECT_EQ(textoDoBalao(), "Nuvem");
    // Clicks where the pointer already is, on the button passarSobre left it over. Strip and
    // balloon must be gone before any time passes, while the bar gets 0.4 s to open.
    mac.person().clickButton();
    EXPECT_EQ(faixa(), nullptr);
    EXPECT_EQ(balao(), nullptr);
    esperar(0.4);
    EXPECT_EQ(barra(), barraAberta);
    EXPECT_TRUE(menuDoAppAberto(nuvem)) << "Nuvem's menu is on the screen";
    const auto& aberto = mac.otherAppsMenus().openMenu();
    ASSERT_TRUE(aberto);
    // The id ties the open menu to this very item, which the process alone would not do if the app
    // had several.
    EXPECT_EQ(aberto->itemId, mac.menuBar().find("Nuvem")->id);

    // The person closes it 3 s after the press; the next check, within half a second, collapses.
    esperar(2.9);
    // Now 3.3 s after the click, and the bar has to be open still.
    EXPECT_EQ(barra(), barraAberta);
    // Reaches 3.9 s after the click. A press at 0.4 s at the latest, a menu open for 3 s and a
    // check up to 0.5 s later add up to just that.
    esperar(0.6);
    EXPECT_FALSE(menuDoAppAberto(nuvem));
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(SegundaBarra, WithoutScreenRecordingTheStripShowsTheAppsIcons) {
    // Withdrawn before the app is opened and collapsed, so no picture taken earlier can turn up in
    // the strip.
    mac.privacyGrants().setScreenCaptureAllowed(false);
    recolhidoComOMouseNaMesa();
    repousarNaSeta();
    const auto vistos = botoes();
    ASSERT_EQ(vistos.size(), 12u);
    for (const auto& botao : vistos) {
        SCOPED_TRACE(botao.nome);
        ASSERT_TRUE(botao.imagem);
        // An image is there but it is not a screen picture. Its size is 22 by 22 whatever the
        // width of the item on the bar.
        EXPECT_FALSE(bitmap(botao));
        EXPECT_EQ(botao.imagem->size(), (plataforma::Size{22, 22}));
    }
}

TEST_F(SegundaBarra, HoveringAButtonNamesItInABalloonBelowTheStripAndLeavingTheBarClosesBoth) {
    recolhidoComOMouseNaMesa();
    repousarNaSeta();
    const auto vistos = botoes();
    ASSERT_FALSE(vistos.empty());
    const std::string nome = vistos[3].nome;

    passarSobre(nome);
    EXPECT_EQ(textoDoBalao(), nome);
    ASSERT_NE(balao(), nullptr);
    // The y axis points up, so minY is the strip's lower edge and the balloon's top lies 4 points
    // under it.
    EXPECT_EQ(balao()->placedFrame().maxY(), faixa()->placedFrame().minY() - 4);
    // Half a point of tolerance leaves room for a window placed on whole points under a button
    // whose centre falls between two.
    EXPECT_NEAR(balao()->placedFrame().midX(), vistos[3].quadro.midX(), 0.5);

    // Down from the bar into the strip counts as in the bar: it stays open.
    mac.person().rest(2);
    EXPECT_NE(faixa(), nullptr);

    // Off the button: its balloon goes, the strip stays.
    passarSobre(vistos[4].nome);
    EXPECT_EQ(textoDoBalao(), vistos[4].nome);

    mac.person().movePointer(naMesa, 0.2);
    EXPECT_EQ(balao(), nullptr) << "leaving the button hides the balloon at once";
    // The balloon was checked before this rest and the strip is checked after it: the strip may
    // outlast the pointer's leaving by up to this second.
    mac.person().rest(1);
    EXPECT_EQ(faixa(), nullptr);
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(SegundaBarra, AClickOnTheArrowWhileTheStripIsOpenOnlyClosesItAndTheNextExpands) {
    recolhidoComOMouseNaMesa();
    repousarNaSeta();
    ASSERT_NE(faixa(), nullptr);
    ASSERT_TRUE(mac.person().leftClick("Mostrar ícones escondidos"));
    mac.runUntilIdle();
    EXPECT_EQ(faixa(), nullptr);
    // The first click is spent on closing the strip. Only the second one, with no strip up,
    // reaches the expansion.
    EXPECT_EQ(barra(), barraRecolhida);
    ASSERT_TRUE(mac.person().leftClick("Mostrar ícones escondidos"));
    umMomento();
    EXPECT_EQ(barra(), barraAberta);
}

TEST_F(SegundaBarra, ARightClickOnTheArrowWhileTheStripIsOpenClosesItAsTheStatusMenuOpens) {
    recolhidoComOMouseNaMesa();
    repousarNaSeta();
    passarSobre(botoes()[2].nome);
    ASSERT_NE(balao(), nullptr);
    // Both start as true, so the test also fails when the menu never opens and the look below
    // never runs.
    bool faixaComOMenu = true;
    bool balaoComOMenu = true;
    usarOMenu([&](auto& sessao) {
        // Sampled while the menu is up. Once it is dismissed, a strip that had closed late would
        // look the same as one that closed in time.
        sessao.look([&](const plataforma::Menu&) {
            faixaComOMenu = faixa() != nullptr;
            balaoComOMenu = balao() != nullptr;
        });
        sessao.dismiss();
    });
    EXPECT_FALSE(faixaComOMenu) << "the strip stays up behind the status menu";
    EXPECT_FALSE(balaoComOMenu);
    EXPECT_EQ(faixa(), nullptr);
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(SegundaBarra, AScrollOnTheArrowExpandsTheBarAndClosesTheStrip) {
    mac.appDefaults().setBool("mostrarAoRolar", true);
    recolhidoComOMouseNaMesa();
    repousarNaSeta();
    ASSERT_NE(faixa(), nullptr);
    passarSobre(botoes()[0].nome);
    // The wheel turns under the pointer, so it has to be back on the arrow first. The way up from
    // a button must not close the strip either.
    mac.person().movePointer({seta().midX(), seta().midY()}, 0.2);
    EXPECT_NE(faixa(), nullptr) << "back up on the arrow, still in the bar";
    mac.person().scrollWheel(1);
    mac.runUntilIdle();
    EXPECT_EQ(faixa(), nullptr);
    EXPECT_EQ(balao(), nullptr);
    umMomento();
    EXPECT_EQ(barra(), barraAberta);
}

TEST_F(SegundaBarra, WithoutAccessibilityARestExpandsInPlaceInstead) {
    recolhidoComOMouseNaMesa();
    // Withdrawn only after the collapse, so the rest on the arrow is the one step that meets the
    // missing permission.
    mac.privacyGrants().setAccessibilityTrusted(false);
    repousarNaSeta();
    EXPECT_EQ(faixa(), nullptr);
    umMomento();
    EXPECT_EQ(barra(), barraAberta);
}

TEST_F(SegundaBarra, EachButtonIsNamedByItsAppAndTitleAndIsAtLeast22PointsWide) {
    // Left of everything: hidden once the bar collapses.
    mac.addApp("com.exemplo.radio", "Rádio");
    mac.addStatusItem({"com.exemplo.radio", "Tocando", 60, "Item-radio", 5000, "Tocando"});
    // A process without either optional text and with an empty last one. Its item has no title
    // either, and the strip falls back to the name "App".
    mac.addApp("sem-nome", plataforma::simulada::ProcessDescription{
                               std::nullopt, std::nullopt, plataforma::ActivationPolicy::accessory, ""});
    mac.addStatusItem({"sem-nome", "", 10, "Item-fino", 5100, ""});
    recolhidoComOMouseNaMesa();
    repousarNaSeta();

    const auto vistos = botoes();
    // The usual twelve hidden icons and the two added above.
    ASSERT_EQ(vistos.size(), 14u);
    auto achar = [&](const std::string& nome) {
        auto b =
            std::find_if(vistos.begin(), vistos.end(), [&](const BotaoVisto& v) { return v.nome == nome; });
        // A name that is not found gives an empty rectangle, so the width check fails instead of
        // reading past the end.
        return b == vistos.end() ? Rect{} : b->quadro;
    };
    // App name and title differ here, so both appear, joined by a colon, and the button keeps the
    // item's own 60 points.
    EXPECT_EQ(achar("Rádio: Tocando").width(), 60);
    EXPECT_EQ(achar("App").width(), 22) << "a 10-point item still gets a 22-point button";
    EXPECT_EQ(achar("Lembretes").width(), 28) << "a title equal to the app's name is not repeated";
}

// The strip and the balloon placed by the second bar itself, as the list mode will place them too.
class SegundaBarraPosta : public SegundaBarra {
protected:
    void SetUp() override {
        abrirOApp();
        // The callback only records the key it is handed, so these tests see what a click reports
        // without any real item being opened.
        barra.aoClicar = [this](const std::string& chave) { clicadas.push_back(chave); };
    }
    // Key and name carry the same index, so a click on "Item 1" must report "chave-1".
    std::vector<velarim::SegundaBarra::Mostrado> entradas(int n, double largura = 22) {
        std::vector<velarim::SegundaBarra::Mostrado> lista;
        for (int i = 0; i < n; ++i)
            lista.push_back({"chave-" + std::to_string(i), "Item " + std::to_string(i),
                             plataforma::Image::systemSymbol("app", std::nullopt), largura});
        return lista;
    }
    plataforma::Screen tela() { return mac.screens().screens().front(); }
    // This member hides the inherited barra() that the other tests compare, so in this fixture the
    // plain name means the second bar object.
    velarim::SegundaBarra barra;
    std::vector<std::string> clicadas;
};

TEST_F(SegundaBarraPosta, TheStripKeepsFourPointsInsideEitherScreenEdgeTheRightOneWinning) {
    struct Caso {
        double xDireita;
        int botoes;
        double esquerda;
    };
    // 6 + 22 + 6 = 34 points for one button; 6 + 3 × 22 + 2 × 2 + 6 = 82 for three.
    const Caso casos[] = {
        {1000, 1, 1000 - 34},
        {10, 3, 4},
        {1439, 3, 1440 - 4 - 82},
        // Wider than the screen: its right end stays 4 points in.
        {1440, 100, 1440 - 4 - (12 + 100 * 22 + 99 * 2)},
    };
    // One object is shown four times with no hide in between, so each call must also replace the
    // strip before it. A right end at 10 would start three buttons at -72, which is moved to 4;
    // one at 1439 is pulled back to 1436 and starts at 1354; a hundred buttons take 2410 points
    // and start at -974.
    for (const auto& caso : casos) {
        barra.mostrar(entradas(caso.botoes), caso.xDireita, tela());
        EXPECT_EQ(barra.painel->frame().minX(), caso.esquerda) << caso.xDireita;
        EXPECT_EQ(barra.painel->frame().height(), 34);
    }
}

TEST_F(SegundaBarraPosta, WithNothingHiddenTheStripSaysSoAndTheBalloonKeepsInsideTheScreen) {
    barra.mostrar(std::vector<velarim::SegundaBarra::Mostrado>{}, 1000, tela());
    ASSERT_NE(faixa(), nullptr);
    EXPECT_TRUE(botoes().empty());
    // The line is matched whole, with the two leading spaces of its indent.
    const auto& linhas = plataforma::simulada::describeWindow(*faixa());
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "  Nenhum ícone escondido"), linhas.end());

    auto longas = entradas(1);
    longas[0].nome = "Um nome bem comprido que passa da borda da tela";
    // A right end at 0 moves the 34-point strip to x = 4, so its button is centred at 21. A
    // balloon wider than 34 points centred there would cross the 4-point margin, and has to stop
    // at it.
    barra.mostrar(longas, 0, tela());
    passarSobre(longas[0].nome);
    ASSERT_NE(balao(), nullptr);
    EXPECT_EQ(balao()->placedFrame().minX(), 4);
}

TEST_F(SegundaBarraPosta, AClickHidesStripAndBalloonAndHandsTheKeyOnButAStaleButtonDoesNothing) {
    barra.mostrar(entradas(3), 1000, tela());
    // The last button of the three, kept alive by this shared pointer after its strip is gone.
    auto antigo = std::dynamic_pointer_cast<plataforma::Button>(
        barra.painel->contentView->subviews().front()->subviews().back());
    ASSERT_TRUE(antigo);
    ASSERT_EQ(antigo->tag, 2);

    passarSobre("Item 1");
    ASSERT_NE(balao(), nullptr);
    mac.person().clickButton();
    EXPECT_EQ(clicadas, std::vector<std::string>{"chave-1"});
    EXPECT_EQ(faixa(), nullptr);
    EXPECT_EQ(balao(), nullptr);

    barra.mostrar(entradas(1), 1000, tela());
    // Called on the button directly, since it is no longer on the screen. Its tag 2 lies outside
    // the new list of one entry, so the click must report no key and leave the new strip alone.
    antigo->performClick();
    EXPECT_EQ(clicadas.size(), 1u);
    EXPECT_NE(faixa(), nullptr) << "a stale button leaves the strip up";
}

class SegundaBarraEmDuasTelas : public SegundaBarra {
protected:
    // Uses the constructor inherited from Cenario to give the simulated Mac a second screen from
    // the start.
    SegundaBarraEmDuasTelas() : SegundaBarra(opcoes(), {.secondScreen = true}) {}
};

TEST_F(SegundaBarraEmDuasTelas, TheStripIsOnTheArrowsScreen) {
    recolhidoComOMouseNaMesa();
    repousarNaSeta();
    ASSERT_NE(faixa(), nullptr);
    // A window may be on no screen at all, so this is checked before its frame is read.
    ASSERT_TRUE(faixa()->screen());
    EXPECT_EQ(faixa()->screen()->frame, mac.screens().screens().front().frame);
}

}  // namespace
}  // namespace cenarios
