#pragma once

// Stands for ScreenCaptureKit as an app uses it for stills: the shareable content (the window
// server's windows as SCWindows) and screenshots of one window. The rules (docs/SIMULATION.md,
// "Screen capture"):
// - both calls answer later on the calling app's main queue: the listing after 0.05 s, each
//   screenshot after 0.02 s (choices: a Mac takes some milliseconds for either);
// - without the Screen Recording grant both fail with -3801 (SCStreamErrorUserDeclined) and no
//   window is listed or pictured;
// - the windows are the window list's, front to back, with its numbers, levels, frames (top-left
//   origin, y down) and owners; the on-screen option keeps those on screen; unless desktop windows
//   are excluded, each screen's wallpaper comes last, at the desktop level, owned by no process of
//   the machine;
// - a screenshot is taken when it completes, of the window as it shows then: a status item's window
//   is drawn as the bar draws that item, transparent around it, scaled so its width fills the width
//   asked for (the height follows at that scale); other windows come out clear (not modelled); the
//   pointer is drawn over the window when asked and it lies inside;
// - a window that is no longer on screen or that no listing gave, or a size that is no picture, fails (-3815
// and -3812,
//   choices); tests can make the listing fail, or the captures of one item's window or of one app.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Plataforma/RunLoop.h"
#include "Plataforma/ScreenCapture.h"
#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Windows.h"

namespace plataforma::simulada {

class MenuBar;
class SimulatedPrivacy;
class SimulatedScreens;
class SimulatedTextSystem;
class SimulatedWindowList;
struct BarItem;

// What a capture reads of the machine: the window server's list, the screens, the bar whose items
// it draws, the person's grant and pointer, and the loop its answers come on.
struct CaptureSources {
    const SimulatedWindowList& windowList;
    const SimulatedScreens& screens;
    const MenuBar& menuBar;
    const SimulatedTextSystem& text;
    const SimulatedPrivacy& privacy;
    const Point& pointer;
    // The running app's main run loop, or the machine's between runs.
    std::function<RunLoop&()> mainRunLoop;
};

// A screenshot's pixels, as a CGImage holds them.
class SimulatedBitmap final : public CGImage {
public:
    SimulatedBitmap(Size points, double scale) : canvas_(points, scale) {}

    long width() const override { return canvas_.pixelWidth(); }
    long height() const override { return canvas_.pixelHeight(); }
    // Scales the pixels into the rectangle of a cairo context; false for any other context.
    bool drawInRect(GraphicsContext& context, Rect into) const override;

    const CairoCanvas& canvas() const { return canvas_; }
    // One pixel from the top left, not premultiplied.
    Color pixel(int column, int row) const { return canvas_.pixel(column, row); }
    // Whether every pixel is the same as the other bitmap's.
    bool samePixels(const SimulatedBitmap& other) const;

private:
    CairoCanvas canvas_;
};

class SimulatedScreenCapture final : public ScreenCapture {
public:
    static constexpr long userDeclined = -3801;
    static constexpr long invalidParameter = -3812;
    static constexpr long noCaptureSource = -3815;
    static constexpr long desktopLevel = -2147483623;
    static constexpr std::uint32_t firstDesktopWindow = 0x60000000;

    explicit SimulatedScreenCapture(CaptureSources machine) : machine_(std::move(machine)) {}

    void getShareableContent(bool excludingDesktopWindows, bool onScreenWindowsOnly,
                             ContentHandler completion) override;
    void captureImage(const SCContentFilter& filter, const SCStreamConfiguration& configuration,
                      ImageHandler completion) override;

    // Scripting: every listing fails with the error until told otherwise; so does every capture of
    // one item's window, or of every window of one process.
    void failListing(std::optional<SCError> error) { listFailure_ = std::move(error); }
    void failCapturesOfItem(std::uint64_t itemId, std::optional<SCError> error);
    void failCapturesOfApp(int processIdentifier, std::optional<SCError> error);

    // What was asked, for tests.
    struct CaptureRecord {
        std::uint32_t windowID = 0;
        long width = 0;
        long height = 0;
        bool showsCursor = true;
        // The error it failed with, when it did.
        std::optional<long> error;
    };
    // The last `capturesKept` captures, oldest first (a long session takes thousands), and how many
    // were taken in all.
    static constexpr std::size_t capturesKept = 256;
    const std::deque<CaptureRecord>& captures() const { return captures_; }
    std::size_t captureCount() const { return capturesTaken_; }
    int listings() const { return listings_; }

    // The picture a capture of the item's window gives at that size in pixels, drawn as the bar in
    // that appearance draws it: white on a dark bar, on a clear background either way.
    static std::shared_ptr<const SimulatedBitmap> render(const SimulatedTextSystem& text, const BarItem& item,
                                                         long width, long height,
                                                         Appearance appearance = Appearance::aqua);

private:
    std::optional<SCError> failureOf(const SCWindow& window) const;
    std::vector<SCWindow> windows(bool withoutDesktop, bool onScreenOnly) const;

    CaptureSources machine_;
    std::optional<SCError> listFailure_;
    std::map<std::uint64_t, SCError> failuresByItem_;
    std::map<int, SCError> failuresByApp_;
    void keep(const CaptureRecord& record);

    std::deque<CaptureRecord> captures_;
    std::size_t capturesTaken_ = 0;
    int listings_ = 0;
};

}  // namespace plataforma::simulada
