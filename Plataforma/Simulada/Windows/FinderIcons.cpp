/*
 * Builds two images whose handlers draw vector shapes in proportion to the rectangle they are
 * given, so nothing is tied to the nominal 32 point size. The app icon's colour is worked out once
 * from the path's hash, while the file icon looks the same for any file.
 */
#include "Plataforma/Simulada/Windows/FinderIcons.h"

#include <functional>

namespace plataforma::simulada {

namespace {

constexpr Size side{32, 32};

}  // namespace

std::shared_ptr<Image> appIconImage(const std::string& bundlePath) {
    const std::size_t h = std::hash<std::string>{}(bundlePath);
    // Three base-7 digits of the hash pick the channels, each from 0.25 to 0.75, so no icon is
    // near black or white. A hash of 100 has digits 2, 0 and 2, giving about 0.42, 0.25 and 0.42.
    // Different paths can share a colour, and std::hash may differ between standard libraries.
    const Color color{0.25 + 0.5 * static_cast<double>(h % 7) / 6,
                      0.25 + 0.5 * static_cast<double>(h / 7 % 7) / 6,
                      0.25 + 0.5 * static_cast<double>(h / 49 % 7) / 6, 1};
    // The colour is captured by value because the handler can outlive this call.
    return Image::withDrawingHandler(side, false, [color](GraphicsContext& context, Rect r) {
        context.setFillColor(color);
        context.fill(Path::roundedRect(r, r.width() * 0.22, r.height() * 0.22));
        context.setFillColor({1, 1, 1, 0.85});
        context.fill(Path::oval(r.insetBy(r.width() * 0.3, r.height() * 0.3)));
        return true;
    });
}

std::shared_ptr<Image> genericFileIconImage() {
    return Image::withDrawingHandler(side, false, [](GraphicsContext& context, Rect r) {
        const Rect leaf = r.insetBy(r.width() * 0.18, r.height() * 0.06);
        const CGFloat fold = leaf.width() * 0.3;
        Path outline;
        outline.moveTo({leaf.minX(), leaf.minY()});
        outline.lineTo({leaf.maxX(), leaf.minY()});
        // The outline stops short of the top right corner and cuts across it. At 32 points the
        // sheet is 20.48 wide, so the cut takes about 6.1 from both sides.
        outline.lineTo({leaf.maxX(), leaf.maxY() - fold});
        outline.lineTo({leaf.maxX() - fold, leaf.maxY()});
        outline.lineTo({leaf.minX(), leaf.maxY()});
        outline.close();
        context.setFillColor({0.97, 0.97, 0.97, 1});
        context.fill(outline);
        context.setStrokeColor({0.6, 0.6, 0.6, 1});
        // The line grows with the icon: 1 point at 32, 2 at 64.
        context.stroke(outline, StrokeStyle{r.width() / 32});
        return true;
    });
}

}  // namespace plataforma::simulada
