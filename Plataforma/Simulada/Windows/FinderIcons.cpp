#include "Plataforma/Simulada/Windows/FinderIcons.h"

#include <functional>

namespace plataforma::simulada {

namespace {

constexpr Size lado{32, 32};

}  // namespace

std::shared_ptr<Image> appIconImage(const std::string& bundlePath) {
    const std::size_t h = std::hash<std::string>{}(bundlePath);
    const Color cor{0.25 + 0.5 * static_cast<double>(h % 7) / 6,
                    0.25 + 0.5 * static_cast<double>(h / 7 % 7) / 6,
                    0.25 + 0.5 * static_cast<double>(h / 49 % 7) / 6, 1};
    return Image::withDrawingHandler(lado, false, [cor](GraphicsContext& contexto, Rect r) {
        contexto.setFillColor(cor);
        contexto.fill(Path::roundedRect(r, r.width() * 0.22, r.height() * 0.22));
        contexto.setFillColor({1, 1, 1, 0.85});
        contexto.fill(Path::oval(r.insetBy(r.width() * 0.3, r.height() * 0.3)));
        return true;
    });
}

std::shared_ptr<Image> genericFileIconImage() {
    return Image::withDrawingHandler(lado, false, [](GraphicsContext& contexto, Rect r) {
        const Rect folha = r.insetBy(r.width() * 0.18, r.height() * 0.06);
        const CGFloat dobra = folha.width() * 0.3;
        Path contorno;
        contorno.moveTo({folha.minX(), folha.minY()});
        contorno.lineTo({folha.maxX(), folha.minY()});
        contorno.lineTo({folha.maxX(), folha.maxY() - dobra});
        contorno.lineTo({folha.maxX() - dobra, folha.maxY()});
        contorno.lineTo({folha.minX(), folha.maxY()});
        contorno.close();
        contexto.setFillColor({0.97, 0.97, 0.97, 1});
        contexto.fill(contorno);
        contexto.setStrokeColor({0.6, 0.6, 0.6, 1});
        contexto.stroke(contorno, StrokeStyle{r.width() / 32});
        return true;
    });
}

}  // namespace plataforma::simulada
