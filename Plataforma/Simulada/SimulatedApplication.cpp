#include "Plataforma/Simulada/SimulatedApplication.h"

namespace plataforma::simulada {

void SimulatedApplication::run() {
    if (rodou_) return;
    rodou_ = true;
    loop_.async([this] {
        if (auto d = delegado_.lock()) d->applicationDidFinishLaunching();
    });
}

void SimulatedApplication::terminate() {
    // A second request while the first is being carried out (say, from applicationWillTerminate).
    if (terminando_) return;
    terminando_ = true;
    if (auto d = delegado_.lock()) d->applicationWillTerminate();
    if (encerrar_) encerrar_();
}

}  // namespace plataforma::simulada

namespace plataforma::simulada {

// The app's icon: a rounded square in the product's amber with two white chevrons, drawn at any
// size, standing for the icon file of the bundle.
std::shared_ptr<Image> SimulatedApplication::applicationIconImage() const {
    return Image::withDrawingHandler({32, 32}, false, [](GraphicsContext& c, Rect r) {
        c.setFillColor(Color{1, 0.6235294117647059, 0.0392156862745098, 1});
        c.fill(Path::roundedRect(r.insetBy(r.width() * 0.06, r.height() * 0.06), r.width() * 0.22,
                                 r.height() * 0.22));
        c.setStrokeColor(Color::white());
        StrokeStyle traco{r.width() * 0.08, LineCap::round, LineJoin::round, 4};
        for (double dx : {0.3, 0.52}) {
            Path p;
            p.moveTo({r.minX() + r.width() * dx, r.minY() + r.height() * 0.3})
                .lineTo({r.minX() + r.width() * (dx + 0.16), r.midY()})
                .lineTo({r.minX() + r.width() * dx, r.minY() + r.height() * 0.7});
            c.stroke(p, traco);
        }
        return true;
    });
}

}  // namespace plataforma::simulada
