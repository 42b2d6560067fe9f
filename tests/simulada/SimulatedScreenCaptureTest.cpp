/*
 * Checks the listing of shareable windows and the pictures taken of them: when answers arrive,
 * what they hold, and which error each failure gives. The fixture allows screen recording and adds
 * an app with one status item, whose id is also its window's number. Both calls answer through a
 * callback, so listar() and fotografar() move the clock by 0.1 seconds and hand back the result as
 * if it were immediate. Pictures are compared with a fresh drawing of the item, and the machine's
 * own record shows how many captures were asked for.
 */
#include <gtest/gtest.h>
#include <optional>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

constexpr auto Tool = "com.exemplo.ferramenta";

class SimulatedScreenCaptureTest : public ::testing::Test {
protected:
    SimulatedScreenCaptureTest() {
        mac.privacyGrants().setScreenCaptureAllowed(true);
        pid = mac.addApp(Tool, "Ferramenta");
        id = mac.addStatusItem({Tool, "Tool", 40, "Item-0", 100, "Tool"});
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    // The flags leave out the desktop and the windows off the screen, in that order. An empty
    // result means the listing was refused, and the reason goes to erro when the caller passes
    // one.
    std::optional<SCShareableContent> listar(bool semMesa, bool soNaTela,
                                             std::optional<SCError>* erro = nullptr) {
        std::optional<SCShareableContent> lido;
        bool chegou = false;
        screenCapture().getShareableContent(semMesa, soNaTela, [&](auto conteudo, auto falha) {
            chegou = true;
            lido = conteudo;
            if (erro) *erro = falha;
        });
        EXPECT_FALSE(chegou) << "never at once";
        // The callback writes to local variables by reference, so the answer must come within this
        // advance, before the function returns.
        mac.advance(0.1);
        EXPECT_TRUE(chegou);
        return lido;
    }
    // Looks among on-screen windows without the desktop, and answers nothing when the listing was
    // refused or the item's window is not in it.
    std::optional<SCWindow> janelaDoItem() {
        auto conteudo = listar(true, true);
        if (conteudo)
            for (const auto& j : conteudo->windows)
                if (j.windowID == id) return j;
        return std::nullopt;
    }
    struct Foto {
        std::shared_ptr<const CGImage> imagem;
        std::optional<SCError> erro;
    };
    // Gives back the picture and the error as they came, without checking either, so that tests
    // can expect failures too.
    Foto fotografar(const SCWindow& janela, SCStreamConfiguration configuracao) {
        Foto foto;
        screenCapture().captureImage(SCContentFilter::desktopIndependentWindow(janela), configuracao,
                                     [&](auto imagem, auto erro) {
                                         foto = {imagem, erro};
                                     });
        mac.advance(0.1);
        return foto;
    }
    // Draws the item afresh as the expected picture. The bitmap is kept in guardada, so the
    // returned reference holds until the next call replaces it.
    const SimulatedBitmap& comoAparece(long largura, long altura) {
        guardada = SimulatedScreenCapture::render(dynamic_cast<const SimulatedTextSystem&>(mac.textSystem()),
                                                  *mac.menuBar().item(id), largura, altura);
        return *guardada;
    }

    SimulatedMac mac;
    PlatformScope escopo{mac.platform()};
    int pid = 0;
    std::uint64_t id = 0;
    std::shared_ptr<const SimulatedBitmap> guardada;
};

TEST_F(SimulatedScreenCaptureTest, theListingComesLaterWithTheWindowListsWindowsAndTheDesktopUnlessExcluded) {
    auto janela = janelaDoItem();
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->windowLayer, 25);
    EXPECT_EQ(janela->owningProcessID, pid);
    EXPECT_EQ(janela->frame, Rect::make(mac.findItem("Tool")->frame.minX(), 0, 40, 24)) << "top-left origin";

    auto comMesa = listar(false, true);
    ASSERT_TRUE(comMesa);
    EXPECT_EQ(comMesa->windows.back().windowLayer, SimulatedScreenCapture::desktopLevel);
    // Including the desktop adds exactly one window, and the check above finds it at the end of
    // the list.
    EXPECT_EQ(comMesa->windows.size(), listar(true, true)->windows.size() + 1);

    // An item not laid out yet is listed only when windows off the screen are asked for too.
    auto novo = mac.menuBar().addItem(Tool, 0, 30);
    auto tem = [&](const std::optional<SCShareableContent>& c) {
        for (const auto& j : c->windows)
            if (j.windowID == novo->id) return true;
        return false;
    };
    EXPECT_FALSE(tem(listar(true, true)));
    EXPECT_TRUE(tem(listar(true, false)));
}

TEST_F(SimulatedScreenCaptureTest, withoutScreenRecordingTheListingAndTheCapturesAreDeclined) {
    // Taken while recording is still allowed, because the listing is declined afterwards and would
    // give no window to capture.
    auto janela = janelaDoItem();
    ASSERT_TRUE(janela);
    mac.privacyGrants().setScreenCaptureAllowed(false);
    std::optional<SCError> erro;
    EXPECT_FALSE(listar(true, true, &erro));
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->code, SimulatedScreenCapture::userDeclined);
    auto foto = fotografar(*janela, {80, 48, false});
    EXPECT_FALSE(foto.imagem);
    EXPECT_EQ(foto.erro->code, SimulatedScreenCapture::userDeclined);
}

TEST_F(SimulatedScreenCaptureTest, aScreenshotIsTheItemAsTheBarDrawsItAtTheSizeAsked) {
    auto janela = janelaDoItem();
    ASSERT_TRUE(janela);
    // The item's window is 40 by 24 points, so 80 by 48 asks for two pixels to a point. The last
    // value says whether the pointer is drawn.
    auto foto = fotografar(*janela, {80, 48, false});
    ASSERT_TRUE(foto.imagem);
    EXPECT_EQ(foto.imagem->width(), 80);
    EXPECT_EQ(foto.imagem->height(), 48);
    const auto& bitmap = dynamic_cast<const SimulatedBitmap&>(*foto.imagem);
    EXPECT_TRUE(bitmap.samePixels(comoAparece(80, 48)));

    // The pointer over the window is in the picture only when asked for.
    const Rect f = mac.findItem("Tool")->frame;
    // Puts the pointer in the middle of the item, so that the two captures below differ by the
    // pointer setting alone.
    mac.person().warpPointer({f.midX(), f.midY()});
    EXPECT_TRUE(dynamic_cast<const SimulatedBitmap&>(*fotografar(*janela, {80, 48, false}).imagem)
                    .samePixels(comoAparece(80, 48)));
    EXPECT_FALSE(dynamic_cast<const SimulatedBitmap&>(*fotografar(*janela, {80, 48, true}).imagem)
                     .samePixels(comoAparece(80, 48)));
}

TEST_F(SimulatedScreenCaptureTest, aCaptureFailsForAWindowGoneAPictureOfNoSizeOrWhenScripted) {
    auto janela = janelaDoItem();
    ASSERT_TRUE(janela);
    // A width of zero is refused before a picture is made, even though the window is valid.
    EXPECT_EQ(fotografar(*janela, {0, 48, false}).erro->code, SimulatedScreenCapture::invalidParameter);

    mac.screenCapture().failCapturesOfItem(id, SCError{-3811, "internal"});
    EXPECT_EQ(fotografar(*janela, {80, 48, false}).erro->code, -3811);
    // Each scripted failure is cleared before the next step, so that every error seen comes from
    // the cause being tested.
    mac.screenCapture().failCapturesOfItem(id, std::nullopt);
    mac.screenCapture().failCapturesOfApp(pid, SCError{-3805, "interrupted"});
    EXPECT_EQ(fotografar(*janela, {80, 48, false}).erro->code, -3805);
    mac.screenCapture().failCapturesOfApp(pid, std::nullopt);

    // The window's number alone, without the listing's object, is no capture source.
    SCWindow semObjeto = *janela;
    // The copy still has its window number; just the object from the listing is taken away.
    semObjeto.object = nullptr;
    EXPECT_EQ(fotografar(semObjeto, {80, 48, false}).erro->code, SimulatedScreenCapture::noCaptureSource);

    // Here the object is still held, but the window went with its app, and the error is the same.
    mac.quitOtherApp(pid);
    EXPECT_EQ(fotografar(*janela, {80, 48, false}).erro->code, SimulatedScreenCapture::noCaptureSource);
    // Failed captures count too: the empty size, the two scripted failures, the missing object and
    // the window that is gone.
    EXPECT_EQ(mac.screenCapture().captureCount(), 5u);
}

// A long session takes thousands of pictures: the machine keeps the last few records and counts all.
TEST_F(SimulatedScreenCaptureTest, onlyTheLastCapturesAreKept) {
    auto janela = janelaDoItem();
    ASSERT_TRUE(janela);
    const std::size_t vezes = SimulatedScreenCapture::capturesKept + 10;
    // Just the last capture is 50 high, the others 48, so finding 50 at the back shows that the
    // newest record is kept and older ones dropped.
    for (std::size_t vez = 0; vez < vezes; ++vez)
        fotografar(*janela, {80, vez + 1 == vezes ? 50 : 48, false});
    EXPECT_EQ(mac.screenCapture().captureCount(), vezes);
    ASSERT_EQ(mac.screenCapture().captures().size(), SimulatedScreenCapture::capturesKept);
    EXPECT_EQ(mac.screenCapture().captures().back().height, 50);
}

// A capture looks its window up alone; it must be the window the full list gives.
TEST_F(SimulatedScreenCaptureTest, aWindowLookedUpAloneIsTheListedOne) {
    // A second item makes sure that there are several windows to tell apart by number.
    mac.addStatusItem({Tool, "Other", 30, "Item-1", 200, "Other"});
    mac.runUntilIdle();
    const auto todas = mac.windowList().windows();
    ASSERT_GE(todas.size(), 2u);
    for (const auto& j : todas) {
        auto sozinha = mac.windowList().window(j.windowID);
        ASSERT_TRUE(sozinha) << j.windowID;
        EXPECT_EQ(sozinha->bounds, j.bounds);
        EXPECT_EQ(sozinha->ownerPID, j.ownerPID);
        EXPECT_EQ(sozinha->layer, j.layer);
        EXPECT_EQ(sozinha->onScreen, j.onScreen);
    }
    // A number that no window has gives an empty result.
    EXPECT_FALSE(mac.windowList().window(0x3fffffff));
}

}  // namespace
}  // namespace plataforma::simulada
