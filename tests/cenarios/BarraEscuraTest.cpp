// The second bar under a dark menu bar. Over a dark desktop picture the bar is dark in Light Mode
// too and draws the icons in it white, so the pictures taken of them are white; the strip that
// shows them hangs under the bar looking as the bar does, where a person can still make them out.

#include <algorithm>
#include <cmath>
#include <memory>

#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"
#include "Plataforma/Views.h"
#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

using plataforma::Color;
using plataforma::Point;
using plataforma::Rect;
using plataforma::simulada::CairoCanvas;
using plataforma::simulada::SimulatedWindow;

// The relative luminance of a colour as a screen shows it, and the contrast of two such colours,
// from 1 (the same) to 21 (black on white).
double luminancia(Color c) {
    auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.red) + 0.7152 * canal(c.green) + 0.0722 * canal(c.blue);
}
double contraste(Color a, Color b) {
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
bool escura(Color c) { return luminancia(c) < 0.2; }

// What the eye makes of a stretch of the screen against the background around it: how many of its
// pixels stand out from it enough to read (4.5:1, the contrast small text needs).
long legiveis(const CairoCanvas& tela, Rect quadro, Color fundo) {
    constexpr double escala = 2;
    const double topo = tela.pixelHeight() / escala;
    long n = 0;
    for (int linha = static_cast<int>((topo - quadro.maxY()) * escala);
         linha < static_cast<int>((topo - quadro.minY()) * escala); ++linha)
        for (int coluna = static_cast<int>(quadro.minX() * escala);
             coluna < static_cast<int>(quadro.maxX() * escala); ++coluna)
            n += contraste(tela.pixel(coluna, linha), fundo) >= 4.5;
    return n;
}

// The bitmap the strip's button of that tag shows, when it shows a picture taken of the screen.
const plataforma::simulada::SimulatedBitmap* fotoDoBotao(const plataforma::View& v, long tag) {
    if (const auto* b = dynamic_cast<const plataforma::Button*>(&v); b && b->tag == tag && b->image)
        return dynamic_cast<const plataforma::simulada::SimulatedBitmap*>(b->image->platformImage().get());
    for (const auto& filho : v.subviews())
        if (const auto* foto = fotoDoBotao(*filho, tag)) return foto;
    return nullptr;
}

struct Mesa {
    const char* nome;
    bool papelDeParedeEscuro;
};

SimulatedMac::Options opcoesDe(const Mesa& mesa) {
    SimulatedMac::Options opcoes;
    opcoes.darkWallpaper = mesa.papelDeParedeEscuro;
    return opcoes;
}

class NaFaixa : public Cenario {
protected:
    using Cenario::Cenario;

    // The whole screen as the person sees it, one point of the picture a point of the screen.
    std::unique_ptr<CairoCanvas> tela() {
        plataforma::simulada::PictureOptions opcoes;
        opcoes.height = 900;
        return plataforma::simulada::drawTopOfScreen(mac, opcoes);
    }
    // The strip's background, inside its inset beside its first button.
    Color fundoDaFaixa(const CairoCanvas& imagem) {
        const Rect f = faixa()->placedFrame();
        return imagem.colorAt({f.minX() + 3, f.midY()});
    }
};

class BarraEscura : public NaFaixa, public ::testing::WithParamInterface<Mesa> {
protected:
    BarraEscura() : NaFaixa(opcoesDe(GetParam())) {}
};

TEST_P(BarraEscura, TheStripLooksLikeTheBarAboveItAndEveryPictureInItCanBeMadeOut) {
    mac.appDefaults().setBool("segundaBarra", true);
    recolhidoNumaNovaAbertura();
    repousarNaSeta();
    auto* faixa = this->faixa();
    ASSERT_NE(faixa, nullptr);
    auto imagem = tela();
    ASSERT_TRUE(imagem);

    // The bar between the front app's menus and the arrow, where no item stands any more.
    const Color barra = imagem->colorAt({700, 890});
    EXPECT_EQ(escura(barra), GetParam().papelDeParedeEscuro);
    const Color fundo = fundoDaFaixa(*imagem);
    EXPECT_EQ(escura(fundo), escura(barra)) << "the strip looks like the bar";

    const auto botoes = plataforma::simulada::windowButtons(*faixa);
    ASSERT_EQ(botoes.size(), 12u);
    const auto* texto = dynamic_cast<const plataforma::simulada::SimulatedTextSystem*>(&mac.textSystem());
    for (const auto& botao : botoes) {
        SCOPED_TRACE(botao.name);
        // The picture is the item as this bar drew it: white on the dark one.
        auto item = mac.menuBar().find(botao.name);
        ASSERT_TRUE(item);
        const auto* foto = fotoDoBotao(*faixa->contentView, botao.tag);
        ASSERT_TRUE(foto) << "a picture, not the app's icon";
        EXPECT_TRUE(foto->samePixels(*plataforma::simulada::SimulatedScreenCapture::render(
            *texto, *item, static_cast<long>(2 * item->frame.width()),
            static_cast<long>(2 * item->frame.height()), mac.menuBar().appearance())));
        // Some fifteen square points of the picture stand out from the strip, as a title's letters do.
        EXPECT_GE(legiveis(*imagem, botao.frame, fundo), 60)
            << "the picture is lost on the strip's background";
    }

    // The balloon under a picture is read as easily.
    ASSERT_TRUE(mac.person().movePointerOntoWindowButton(
        [](const plataforma::Button& b) { return b.accessibilityLabel == "Clima"; }));
    auto* balao = this->balao();
    ASSERT_NE(balao, nullptr);
    imagem = tela();
    const Rect b = balao->placedFrame();
    const Color fundoDoBalao = imagem->colorAt({b.minX() + 3, b.midY()});
    EXPECT_EQ(escura(fundoDoBalao), escura(barra));
    EXPECT_GE(legiveis(*imagem, b, fundoDoBalao), 60);
}

INSTANTIATE_TEST_SUITE_P(Mesas, BarraEscura,
                         ::testing::Values(Mesa{"PapelDeParedeClaro", false},
                                           Mesa{"PapelDeParedeEscuro", true}),
                         [](const auto& variante) { return std::string(variante.param.nome); });

// The person changes the desktop picture to a dark one while the bar is collapsed: the pictures
// were taken on the light bar, dark ink that the strip, now dark as the bar, would lose.
TEST_F(NaFaixa, AfterTheWallpaperTurnsDarkTheStripShowsTheAppsIconsUntilAnExpandTakesThePicturesAgain) {
    mac.appDefaults().setBool("segundaBarra", true);
    recolhidoNumaNovaAbertura();
    mac.menuBar().setAppearance(plataforma::Appearance::darkAqua);
    repousarNaSeta();
    auto* faixa = this->faixa();
    ASSERT_NE(faixa, nullptr);
    auto imagem = tela();
    const Color fundo = fundoDaFaixa(*imagem);
    EXPECT_TRUE(escura(fundo));
    for (const auto& botao : plataforma::simulada::windowButtons(*faixa)) {
        SCOPED_TRACE(botao.name);
        EXPECT_EQ(fotoDoBotao(*faixa->contentView, botao.tag), nullptr)
            << "the app's icon, not the old picture";
        EXPECT_GE(legiveis(*imagem, botao.frame, fundo), 60);
    }

    // A click on the arrow expands; the pictures are taken again as the dark bar shows the items.
    mac.person().movePointer({700, 450}, 0.2);
    esperar(1);
    ASSERT_TRUE(mac.person().leftClick("Mostrar ícones escondidos"));
    esperar(1);
    ASSERT_TRUE(mac.person().leftClick("Esconder ícones"));
    esperar(1);
    ASSERT_EQ(barra(), barraRecolhida);
    repousarNaSeta();
    faixa = this->faixa();
    ASSERT_NE(faixa, nullptr);
    imagem = tela();
    for (const auto& botao : plataforma::simulada::windowButtons(*faixa)) {
        SCOPED_TRACE(botao.name);
        EXPECT_NE(fotoDoBotao(*faixa->contentView, botao.tag), nullptr);
        EXPECT_GE(legiveis(*imagem, botao.frame, fundoDaFaixa(*imagem)), 60);
    }
}

// On macOS 27 the hidden apps leave the bar and the strip shows their icons and the system icons'
// symbols: under a dark bar it is dark, and the symbols white.
class BarraEscuraNoMacOS27 : public NoMacOS27 {
protected:
    BarraEscuraNoMacOS27() : NoMacOS27(comPapelDeParedeEscuro(noMacOS27(GetParam()))) {}
    static SimulatedMac::Options comPapelDeParedeEscuro(SimulatedMac::Options opcoes) {
        opcoes.darkWallpaper = true;
        return opcoes;
    }
};

TEST_P(BarraEscuraNoMacOS27, TheStripOfTheHiddenAppsAndSystemIconsIsDarkAndEachOfThemCanBeMadeOut) {
    comAcesso();
    // Between Wi-Fi and Bateria: Spotlight and Wi-Fi hide too, and show by their symbols.
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", 1320));
    esperar(1);
    clicarNaSeta();
    esperar(5);
    ASSERT_EQ(barra(), "‹‹ Bateria Central 09:00");
    repousarNaSeta();

    auto* f = faixa();
    ASSERT_NE(f, nullptr);
    plataforma::simulada::PictureOptions opcoes;
    opcoes.height = 900;
    auto imagem = plataforma::simulada::drawTopOfScreen(mac, opcoes);
    const Color fundo = imagem->colorAt({f->placedFrame().minX() + 3, f->placedFrame().midY()});
    EXPECT_TRUE(escura(fundo));
    const auto botoes = plataforma::simulada::windowButtons(*f);
    ASSERT_EQ(botoes.size(), 14u);
    for (const auto& botao : botoes) {
        SCOPED_TRACE(botao.name);
        EXPECT_GE(legiveis(*imagem, botao.frame, fundo), 60);
    }
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, BarraEscuraNoMacOS27, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
