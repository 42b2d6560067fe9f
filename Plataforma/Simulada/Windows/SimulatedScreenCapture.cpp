/*
 * Answers window listings and screenshots from the machine's live state, through tasks put on the
 * main run loop. A request only queues its work; permission, scripted failures and the window's
 * state are read when the task runs, so a change during the wait counts. Captures pass failureOf,
 * then the size and window checks, and end in a bitmap drawn by render or left clear. Each
 * finished capture goes through keep before its handler is called. The queued tasks hold a plain
 * pointer to this object, which must outlive them.
 */
#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"

#include <cmath>

#include "Plataforma/Simulada/Machine/SimulatedPrivacy.h"
#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/MenuBar/StatusItemDrawing.h"
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Simulada/Windows/SimulatedWindowList.h"

namespace plataforma::simulada {

namespace {

constexpr double listWait = 0.05;
constexpr double pictureWait = 0.02;

// What the simulated service lists a window with; it carries nothing, the window's number is enough.
class ListedWindow final : public SCWindowObject {};

SCError refused() {
    return {SimulatedScreenCapture::userDeclined,
            "The user declined TCCs for application, window, display capture"};
}

// The arrow cursor's outline, its tip at the origin, y down.
void drawPointer(cairo_t* cairo, Point tip) {
    cairo_save(cairo);
    cairo_translate(cairo, tip.x, tip.y);
    cairo_move_to(cairo, 0, 0);
    // The body lies at negative y, which is below the tip on a canvas whose y goes up;
    // captureImage passes the tip in such coordinates.
    cairo_line_to(cairo, 0, -16);
    cairo_line_to(cairo, 4, -12);
    cairo_line_to(cairo, 11, -12);
    cairo_close_path(cairo);
    cairo_set_source_rgba(cairo, 0, 0, 0, 1);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

}  // namespace

bool SimulatedBitmap::drawInRect(GraphicsContext& context, Rect into) const {
    auto* cairoContext = dynamic_cast<CairoGraphicsContext*>(&context);
    // Written as a negated comparison so that a NaN side is turned away along with zero and
    // negative ones. The bitmap's own sides are divisors below.
    if (!cairoContext || width() == 0 || height() == 0 || !(into.width() > 0) || !(into.height() > 0))
        return false;
    cairo_t* cairo = cairoContext->cairo();
    cairo_save(cairo);
    // The bitmap's rows run top down; the context's y goes up.
    cairo_translate(cairo, into.minX(), into.maxY());
    // A bitmap 200 pixels wide drawn into 100 points gets a factor of 0.5. The negative height
    // factor makes the rows run down from the top edge that the translation moved to.
    cairo_scale(cairo, into.width() / static_cast<double>(width()),
                -into.height() / static_cast<double>(height()));
    cairo_set_source_surface(cairo, canvas_.surface(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
    return true;
}

bool SimulatedBitmap::samePixels(const SimulatedBitmap& other) const {
    // Sizes are compared first so that the loops never ask the other bitmap for a pixel outside
    // it.
    if (width() != other.width() || height() != other.height()) return false;
    for (int line = 0; line < height(); ++line)
        for (int column = 0; column < width(); ++column)
            if (pixel(column, line) != other.pixel(column, line)) return false;
    return true;
}

// The id is matched against a window's number in failureOf. A second error for the same id
// replaces the first, and no error lifts the failure.
void SimulatedScreenCapture::failCapturesOfItem(std::uint64_t itemId, std::optional<SCError> error) {
    if (error)
        failuresByItem_[itemId] = std::move(*error);
    else
        failuresByItem_.erase(itemId);
}

void SimulatedScreenCapture::failCapturesOfApp(int processIdentifier, std::optional<SCError> error) {
    if (error)
        failuresByApp_[processIdentifier] = std::move(*error);
    else
        failuresByApp_.erase(processIdentifier);
}

std::vector<SCWindow> SimulatedScreenCapture::windows(bool withoutDesktop, bool onScreenOnly) const {
    std::vector<SCWindow> list;
    // The window list's order is kept as it comes, and the desktop entries are added after it.
    for (const auto& j : machine_.windowList.windows()) {
        if (onScreenOnly && !j.onScreen) continue;
        list.push_back(
            {j.windowID, j.layer, j.bounds, j.ownerPID, j.onScreen, std::make_shared<ListedWindow>()});
    }
    if (withoutDesktop) return list;
    const auto& screens = machine_.screens.screens();
    // Screens have y going up from the first screen's bottom, listed windows have y going down
    // from its top. With a first screen 900 high, a screen whose top edge is at 700 is listed at y
    // 200.
    const CGFloat top = screens.empty() ? 0 : screens.front().frame.maxY();
    // Numbering starts again with each listing, so the same arrangement of screens gives the same
    // desktop numbers.
    std::uint32_t number = firstDesktopWindow;
    for (const auto& screen : screens) {
        const Rect& f = screen.frame;
        list.push_back({number++, desktopLevel, Rect::make(f.minX(), top - f.maxY(), f.width(), f.height()),
                        0, true, std::make_shared<ListedWindow>()});
    }
    return list;
}

void SimulatedScreenCapture::getShareableContent(bool excludingDesktopWindows, bool onScreenWindowsOnly,
                                                 ContentHandler completion) {
    // Counted when asked, so a listing that later fails is included.
    ++listings_;
    machine_.mainRunLoop().after(listWait, [this, excludingDesktopWindows, onScreenWindowsOnly,
                                            completion = std::move(completion)] {
        // A missing grant wins over a scripted listing failure.
        if (!machine_.privacy.screenCapturePreflight()) return completion(std::nullopt, refused());
        if (listFailure_) return completion(std::nullopt, *listFailure_);
        completion(SCShareableContent{windows(excludingDesktopWindows, onScreenWindowsOnly)}, std::nullopt);
    });
}

// The first match decides: the missing grant, then a failure set for the owning process, then one
// set for the window.
std::optional<SCError> SimulatedScreenCapture::failureOf(const SCWindow& window) const {
    if (!machine_.privacy.screenCapturePreflight()) return refused();
    if (auto f = failuresByApp_.find(window.owningProcessID); f != failuresByApp_.end()) return f->second;
    if (auto f = failuresByItem_.find(window.windowID); f != failuresByItem_.end()) return f->second;
    return std::nullopt;
}

void SimulatedScreenCapture::captureImage(const SCContentFilter& filter,
                                          const SCStreamConfiguration& configuration,
                                          ImageHandler completion) {
    // The filter and configuration are copied into the task because the caller's objects may be
    // gone when it runs.
    machine_.mainRunLoop().after(pictureWait, [this, filter, configuration,
                                               completion = std::move(completion)] {
        CaptureRecord record{filter.window.windowID, configuration.width, configuration.height,
                             configuration.showsCursor, std::nullopt};
        // The record is kept before the handler runs, so a handler that looks at captures() finds
        // its own failure there.
        auto fail = [&](SCError error) {
            record.error = error.code;
            keep(record);
            completion(nullptr, std::move(error));
        };
        if (auto error = failureOf(filter.window)) return fail(*error);
        // Checked before any bitmap is made. It also keeps the scale below above zero, which the
        // height is divided by.
        if (configuration.width <= 0 || configuration.height <= 0 || configuration.width > 32767 ||
            configuration.height > 32767)
            return fail({invalidParameter, "The parameter is not valid"});
        std::optional<WindowDescription> now;
        // A window no listing gave is no capture source, whatever its number.
        if (filter.window.object) now = machine_.windowList.window(filter.window.windowID);
        // A window that was listed and has since left the screen is treated like one that does not
        // exist.
        if (now && !now->onScreen) now.reset();
        if (!now || !(now->bounds.width() > 0) || !(now->bounds.height() > 0))
            return fail({noCaptureSource, "Failed to find any displays or windows to capture"});

        std::shared_ptr<const SimulatedBitmap> picture;
        // Only windows at the status level are looked up in the bar. One for which the bar has no
        // item gets the clear picture.
        const auto item =
            now->layer == SimulatedWindowList::statusLevel ? machine_.menuBar.item(now->windowID) : nullptr;
        if (item) {
            picture = render(machine_.text, *item, configuration.width, configuration.height,
                             machine_.menuBar.appearance());
        } else {
            // A window 200 points wide asked for at 400 by 100 pixels has scale 2, and its canvas
            // is 200 by 50 points.
            const double scale = static_cast<double>(configuration.width) / now->bounds.width();
            picture = std::make_shared<SimulatedBitmap>(
                Size{now->bounds.width(), static_cast<double>(configuration.height) / scale}, scale);
        }
        if (configuration.showsCursor) {
            // The pointer in the window's points, from its top left; the machine keeps it y up.
            const auto& screens = machine_.screens.screens();
            const CGFloat top = screens.empty() ? 0 : screens.front().frame.maxY();
            const Point p = machine_.pointer;
            // With the first screen's top at 900, a pointer at y 890 is 10 points down. In a
            // window at the top edge and 24 high, its tip is drawn at 24 - 10 = 14 from the
            // bottom.
            const Point onTop{p.x, top - p.y};
            if (now->bounds.contains(onTop)) {
                const Rect& b = now->bounds;
                drawPointer(picture->canvas().cairo(),
                            {onTop.x - b.minX(), b.height() - (onTop.y - b.minY())});
            }
        }
        keep(record);
        completion(picture, std::nullopt);
    });
}

// The total goes on growing after old records are dropped: after 300 captures the count is 300 and
// the queue holds the last 256.
void SimulatedScreenCapture::keep(const CaptureRecord& record) {
    ++capturesTaken_;
    captures_.push_back(record);
    if (captures_.size() > capturesKept) captures_.pop_front();
}

// Width and height must be above zero, which captureImage has checked before it calls this. An
// item 50 points wide asked for at 100 by 44 pixels is drawn at scale 2 on 50 by 22 points.
std::shared_ptr<const SimulatedBitmap> SimulatedScreenCapture::render(const SimulatedTextSystem& text,
                                                                      const BarItem& item, long width,
                                                                      long height, Appearance appearance) {
    // An item without a width counts as one point wide, which keeps the scale finite.
    const CGFloat itemWidth = item.frame.width() > 0 ? item.frame.width() : 1;
    const double scale = static_cast<double>(width) / itemWidth;
    const Size points{itemWidth, static_cast<double>(height) / scale};
    auto picture = std::make_shared<SimulatedBitmap>(points, scale);
    // The item is drawn into a rectangle at the canvas origin, wherever its frame lies on the
    // screen.
    drawStatusItem(picture->canvas().cairo(), text, item, Rect{{0, 0}, points}, false, appearance);
    return picture;
}

}  // namespace plataforma::simulada
