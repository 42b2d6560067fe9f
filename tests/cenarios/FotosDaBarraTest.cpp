// The second bar's pictures: what the app photographs of the bar while the items show, and what it
// keeps of them.

#include <array>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::simulada::SimulatedBitmap;
using plataforma::simulada::SimulatedScreenCapture;

// A key is the app's identifier, the item's title and its slot number, joined by "#". The number
// tells apart items of one app: the tests below expect "com.exemplo.duplo#Duplo#0" and
// "com.exemplo.duplo#D2#1".
constexpr auto chaveDaNuvem = "com.exemplo.nuvem#Nuvem#0";
constexpr long outrosApps = 12;

class FotosDaBarra : public Cenario {
protected:
    void recolhido() { recolhidoNumaNovaAbertura(); }
    // Returns without waiting for the pictures, so the delays in the tests count from this call.
    // The arrow carries this label only while the bar is collapsed; a fatal failure here leaves
    // the helper but not the test that called it.
    void expandir() {
        ASSERT_TRUE(mac.person().leftClick("Mostrar ícones escondidos"));
        mac.runUntilIdle();
    }
    void recolher() {
        ASSERT_TRUE(mac.person().leftClick("Esconder ícones"));
        esperar(0.5);
    }
    velarim::AppDelegate& app() {
        // The cast makes a temporary shared pointer, so the reference lasts only as long as the
        // application keeps its delegate. Needs a running app, since the result is dereferenced
        // unchecked.
        return *std::dynamic_pointer_cast<velarim::AppDelegate>(mac.application()->delegate());
    }
    const auto& fotos() { return app().segunda.fotos; }
    // Null means either no picture under that key or an image not backed by a simulated bitmap.
    // The pointer owns nothing, so fetch it again after a later pass may have replaced the
    // picture.
    const SimulatedBitmap* fotoDe(const std::string& chave) {
        auto achada = fotos().find(chave);
        if (achada == fotos().end()) return nullptr;
        return dynamic_cast<const SimulatedBitmap*>(achada->second.imagem->platformImage().get());
    }
    // The item's window as the screen shows it, at twice its size.
    std::shared_ptr<const SimulatedBitmap> comoAparece(const std::string& titulo) {
        auto item = mac.menuBar().find(titulo);
        const auto* texto = dynamic_cast<const plataforma::simulada::SimulatedTextSystem*>(&mac.textSystem());
        // Rendered from the item's present frame, so the title must be in the bar when this is
        // called. Nuvem, 30 by 24 points, gives 60 by 48 pixels.
        return SimulatedScreenCapture::render(*texto, *item, static_cast<long>(2 * item->frame.width()),
                                              static_cast<long>(2 * item->frame.height()));
    }
};

TEST_F(FotosDaBarra, TheHideableItemsArePicturedAtStartUpAndFourTenthsAfterAnExpandAsTheyShow) {
    recolhido();
    ASSERT_EQ(fotos().size(), static_cast<std::size_t>(outrosApps))
        << "the other apps' items, not the system's";
    // One capture per item so far. The count is cumulative, so the pass after the expand must
    // bring it from 12 to 24.
    EXPECT_EQ(mac.screenCapture().captureCount(), fotos().size()) << "before the collapse";
    expandir();
    // Just short of the 0.4 s delay; the next wait goes to 0.89 s, well past it.
    esperar(0.39);
    EXPECT_EQ(mac.screenCapture().captureCount(), fotos().size());
    esperar(0.5);
    EXPECT_EQ(mac.screenCapture().captureCount(), 2 * fotos().size());
    EXPECT_EQ(fotos().size(), static_cast<std::size_t>(outrosApps));
    EXPECT_EQ(quantasVezes("segunda barra: 12 fotos guardadas"), 2);
    // A reverse search from position 0 can match only at the start, so this says that no key
    // belongs to the app itself.
    for (const auto& [chave, foto] : fotos())
        EXPECT_EQ(chave.rfind(identificadorDoApp, 0), std::string::npos);
    for (const auto& registro : mac.screenCapture().captures()) EXPECT_FALSE(registro.showsCursor);

    const auto* nuvem = fotoDe(chaveDaNuvem);
    ASSERT_TRUE(nuvem);
    EXPECT_EQ(nuvem->width(), 60);
    EXPECT_EQ(nuvem->height(), 48);
    EXPECT_TRUE(nuvem->samePixels(*comoAparece("Nuvem")));
    EXPECT_FALSE(nuvem->samePixels(*comoAparece("VPN"))) << "a picture of that item, not any item";
    // The kept image is scaled to a height of 22 points with its proportions held: 30 x 22 / 24 =
    // 27.5 wide. The 30.0 matters, as integer division would give 27.
    EXPECT_EQ(fotos().at(chaveDaNuvem).imagem->size(), (plataforma::Size{30.0 * 22 / 24, 22}));
}

TEST_F(FotosDaBarra, TwoItemsWhoseMiddlesFallInOneWindowGetThatWindowsPicture) {
    mac.addApp("com.exemplo.duplo", "Duplo");
    const auto largo = mac.addStatusItem({"com.exemplo.duplo", "Duplo", 40, "Item-0", 1500, "Duplo"});
    const auto estreito = mac.addStatusItem({"com.exemplo.duplo", "D2", 20, "Item-1", 1540, "D2"});
    recolhido();
    expandir();
    // The bar has laid the items out again; the pictures come at 0.4 s.
    esperar(0.35);
    // Accessibility places the second item inside the first one's window.
    auto janela = mac.menuBar().item(largo)->frame;
    // Only the accessibility answers are changed; the item's real window stays where the bar put
    // it. That is how two items come to point at one window.
    auto& segundo = mac.accessibility().item(estreito);
    segundo.answers["AXPosition"] = {plataforma::AXError::success, plataforma::Point{janela.minX() + 20, 0}};
    // A start 20 points in and a width of 10 put the middle 25 points into a window 40 wide. The
    // first item's own middle is at 20, so both fall in it.
    segundo.answers["AXSize"] = {plataforma::AXError::success, plataforma::Size{10, 24}};
    esperar(1);

    const auto* primeiro = fotoDe("com.exemplo.duplo#Duplo#0");
    const auto* outro = fotoDe("com.exemplo.duplo#D2#1");
    ASSERT_TRUE(primeiro && outro);
    EXPECT_TRUE(outro->samePixels(*comoAparece("Duplo")));
    EXPECT_TRUE(primeiro->samePixels(*outro));
}

TEST_F(FotosDaBarra, AnItemLeftOutOfOnePassKeepsItsPictureWhileItsSiblingsTitleChange) {
    mac.addApp("com.exemplo.duplo", "Duplo");
    const auto primeiro = mac.addStatusItem({"com.exemplo.duplo", "Duplo", 30, "Item-0", 1500, "Duplo"});
    const auto segundo = mac.addStatusItem({"com.exemplo.duplo", "D2", 20, "Item-1", 1540, "D2"});
    recolhido();
    ASSERT_TRUE(fotoDe("com.exemplo.duplo#D2#1"));
    // Held from the start-up pass, so that the check at the end can tell the very same image from
    // a fresh one that looks alike.
    const auto daPartida = fotos().at("com.exemplo.duplo#D2#1").imagem;

    // For one pass the second item reads as of no width, and the first one's title changes.
    mac.menuBar().setTitle(*mac.menuBar().item(primeiro), "Duplo 2");
    expandir();
    esperar(0.35);
    // Set 0.35 s after the expand, in time for the pass at 0.4 s. The start-up pass had already
    // pictured this item with its true width.
    mac.accessibility().item(segundo).answers["AXSize"] = {plataforma::AXError::success,
                                                           plataforma::Size{0, 24}};
    esperar(1);
    mac.accessibility().item(segundo).answers.erase("AXSize");

    EXPECT_TRUE(fotoDe("com.exemplo.duplo#Duplo 2#0"));
    EXPECT_FALSE(fotoDe("com.exemplo.duplo#Duplo#0")) << "the new key of that slot replaces the old";
    ASSERT_TRUE(fotoDe("com.exemplo.duplo#D2#1")) << "a slot the pass did not see keeps its picture";
    EXPECT_EQ(fotos().at("com.exemplo.duplo#D2#1").imagem, daPartida);
    // Twelve plus the two added here: the renamed item moved to a new key without leaving a second
    // entry.
    EXPECT_EQ(fotos().size(), static_cast<std::size_t>(outrosApps + 2));
}

TEST_F(FotosDaBarra, AnItemReachingPastTheScreensLeftEdgeIsNotPictured) {
    // The start-up pass must be over before the wide item is added, so that the pass after the
    // expand is the only one that could picture it.
    recolhido();
    // Wider than the screen, left of everything: once the bar shows it, it starts at a negative x.
    mac.addApp("com.exemplo.faixa", "Faixa");
    mac.addStatusItem({"com.exemplo.faixa", "Faixa", 1500, "Item-0", 5000, "Faixa"});
    expandir();
    esperar(1);
    ASSERT_LT(mac.menuBar().find("Faixa")->frame.minX(), 0);
    // Shows that the missing picture comes from the item's position, not from its being hidden.
    EXPECT_TRUE(mac.findItem("Faixa")->visible);
    EXPECT_EQ(fotos().count("com.exemplo.faixa#Faixa#0"), 0u);
    EXPECT_EQ(fotos().size(), static_cast<std::size_t>(outrosApps)) << "the others are pictured";
}

TEST_F(FotosDaBarra, WithoutScreenRecordingNothingIsAskedOrKept) {
    // Must come before the launch, because the start-up pass already takes pictures.
    mac.privacyGrants().setScreenCaptureAllowed(false);
    recolhido();
    const auto listagens = mac.screenCapture().listings();
    expandir();
    esperar(1);
    EXPECT_EQ(mac.screenCapture().listings(), listagens);
    EXPECT_EQ(listagens, 0);
    EXPECT_TRUE(fotos().empty());
    EXPECT_EQ(quantasComecam("segunda barra:"), 0);
}

TEST_F(FotosDaBarra, AListingThatFailsChangesNothingAndSaysNothing) {
    recolhido();
    const auto guardadas = fotos().size();
    const auto linhas = quantasComecam("segunda barra:");
    mac.screenCapture().failListing(plataforma::SCError{-3805, "The connection was interrupted"});
    expandir();
    esperar(1);
    EXPECT_EQ(fotos().size(), guardadas);
    EXPECT_EQ(quantasComecam("segunda barra:"), linhas);
    // Still the 12 captures of start-up: with no list of windows, no capture is attempted.
    EXPECT_EQ(mac.screenCapture().captureCount(), static_cast<std::size_t>(guardadas));
}

TEST_F(FotosDaBarra, ACaptureThatFailsKeepsTheEarlierPicture) {
    recolhido();
    expandir();
    esperar(1);
    const auto antiga = fotos().at(chaveDaNuvem).imagem;
    const auto vizinha = fotos().at("com.exemplo.conversa#Conversa#0").imagem;

    // The pictures held above serve both rounds, so Nuvem's must survive two failures in a row:
    // first of its own window, then of every window of its app.
    for (bool porApp : {false, true}) {
        SCOPED_TRACE(porApp ? "every window of the app" : "the item's window");
        const plataforma::SCError erro{-3811, "An internal error occurred"};
        if (porApp) {
            mac.screenCapture().failCapturesOfApp(processoDe("com.exemplo.nuvem"), erro);
        } else {
            mac.screenCapture().failCapturesOfItem(mac.findItem("Nuvem")->id, erro);
        }
        recolher();
        expandir();
        esperar(1);
        EXPECT_EQ(fotos().at(chaveDaNuvem).imagem, antiga);
        EXPECT_NE(fotos().at("com.exemplo.conversa#Conversa#0").imagem, vizinha)
            << "the others are taken again";
        // One line at start-up, one at the first expand and one per round make 3, then 4. The
        // total stays 12 although one capture failed, since it counts the pictures kept.
        EXPECT_EQ(quantasVezes("segunda barra: 12 fotos guardadas"), porApp ? 4 : 3) << "the unchanged total";
        // Lifts the single-item failure so that the second round rests on the app-wide one alone.
        mac.screenCapture().failCapturesOfItem(mac.findItem("Nuvem")->id, std::nullopt);
    }
}

TEST_F(FotosDaBarra, AnItemWhoseTitleChangesAtEveryExpandKeepsOnePicture) {
    recolhido();
    auto download = mac.menuBar().find("Nuvem");
    for (int vez = 0; vez < 20; ++vez) {
        mac.menuBar().setTitle(*download, std::to_string(vez) + "%");
        expandir();
        esperar(1);
        recolher();
    }
    // Each of the 20 titles makes a new key for slot 0. Were the earlier keys kept, there would be
    // 32 pictures instead of 12; only the last title, "19%", may remain.
    EXPECT_EQ(fotos().size(), static_cast<std::size_t>(outrosApps));
    EXPECT_TRUE(fotoDe("com.exemplo.nuvem#19%#0"));
    EXPECT_FALSE(fotoDe("com.exemplo.nuvem#18%#0"));
    EXPECT_FALSE(fotoDe(chaveDaNuvem));
}

}  // namespace
}  // namespace cenarios
