#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"

#include <cmath>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/StatusItemDrawing.h"
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"

namespace plataforma::simulada {

namespace {

constexpr double esperaDaLista = 0.05;
constexpr double esperaDaFoto = 0.02;

// What the simulated service lists a window with; it carries nothing, the window's number is enough.
class ListedWindow final : public SCWindowObject {};

SCError recusada() {
    return {SimulatedScreenCapture::userDeclined,
            "The user declined TCCs for application, window, display capture"};
}

const SimulatedTextSystem& textoDe(SimulatedMac& mac) {
    if (const auto* texto = dynamic_cast<const SimulatedTextSystem*>(&mac.textSystem())) return *texto;
    static const SimulatedTextSystem proprio;
    return proprio;
}

// The arrow cursor's outline, its tip at the origin, y down.
void desenharPonteiro(cairo_t* cairo, Point ponta) {
    cairo_save(cairo);
    cairo_translate(cairo, ponta.x, ponta.y);
    cairo_move_to(cairo, 0, 0);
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
    if (!cairoContext || width() == 0 || height() == 0 || !(into.width() > 0) || !(into.height() > 0))
        return false;
    cairo_t* cairo = cairoContext->cairo();
    cairo_save(cairo);
    // The bitmap's rows run top down; the context's y goes up.
    cairo_translate(cairo, into.minX(), into.maxY());
    cairo_scale(cairo, into.width() / static_cast<double>(width()),
                -into.height() / static_cast<double>(height()));
    cairo_set_source_surface(cairo, canvas_.surface(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
    return true;
}

bool SimulatedBitmap::samePixels(const SimulatedBitmap& other) const {
    if (width() != other.width() || height() != other.height()) return false;
    for (int linha = 0; linha < height(); ++linha)
        for (int coluna = 0; coluna < width(); ++coluna)
            if (pixel(coluna, linha) != other.pixel(coluna, linha)) return false;
    return true;
}

void SimulatedScreenCapture::failCapturesOfItem(std::uint64_t itemId, std::optional<SCError> error) {
    if (error)
        falhasPorItem_[itemId] = std::move(*error);
    else
        falhasPorItem_.erase(itemId);
}

void SimulatedScreenCapture::failCapturesOfApp(int processIdentifier, std::optional<SCError> error) {
    if (error)
        falhasPorApp_[processIdentifier] = std::move(*error);
    else
        falhasPorApp_.erase(processIdentifier);
}

std::vector<SCWindow> SimulatedScreenCapture::janelas(bool semMesa, bool soNaTela) const {
    std::vector<SCWindow> lista;
    for (const auto& j : mac_.windowList().windows()) {
        if (soNaTela && !j.onScreen) continue;
        lista.push_back(
            {j.windowID, j.layer, j.bounds, j.ownerPID, j.onScreen, std::make_shared<ListedWindow>()});
    }
    if (semMesa) return lista;
    const auto& telas = mac_.screens().screens();
    const CGFloat topo = telas.empty() ? 0 : telas.front().frame.maxY();
    std::uint32_t numero = firstDesktopWindow;
    for (const auto& tela : telas) {
        const Rect& f = tela.frame;
        lista.push_back({numero++, desktopLevel, Rect::make(f.minX(), topo - f.maxY(), f.width(), f.height()),
                         0, true, std::make_shared<ListedWindow>()});
    }
    return lista;
}

void SimulatedScreenCapture::getShareableContent(bool excludingDesktopWindows, bool onScreenWindowsOnly,
                                                 ContentHandler completion) {
    ++listagens_;
    mac_.mainRunLoop().after(esperaDaLista, [this, excludingDesktopWindows, onScreenWindowsOnly,
                                             completion = std::move(completion)] {
        if (!mac_.privacyGrants().screenCapturePreflight()) return completion(std::nullopt, recusada());
        if (falhaDaLista_) return completion(std::nullopt, *falhaDaLista_);
        completion(SCShareableContent{janelas(excludingDesktopWindows, onScreenWindowsOnly)}, std::nullopt);
    });
}

std::optional<SCError> SimulatedScreenCapture::falhaDe(const SCWindow& janela) const {
    if (!mac_.privacyGrants().screenCapturePreflight()) return recusada();
    if (auto f = falhasPorApp_.find(janela.owningProcessID); f != falhasPorApp_.end()) return f->second;
    if (auto f = falhasPorItem_.find(janela.windowID); f != falhasPorItem_.end()) return f->second;
    return std::nullopt;
}

void SimulatedScreenCapture::captureImage(const SCContentFilter& filter,
                                          const SCStreamConfiguration& configuration,
                                          ImageHandler completion) {
    mac_.mainRunLoop().after(esperaDaFoto, [this, filter, configuration, completion = std::move(completion)] {
        CaptureRecord registro{filter.window.windowID, configuration.width, configuration.height,
                               configuration.showsCursor, std::nullopt};
        auto falhar = [&](SCError erro) {
            registro.error = erro.code;
            guardar(registro);
            completion(nullptr, std::move(erro));
        };
        if (auto erro = falhaDe(filter.window)) return falhar(*erro);
        if (configuration.width <= 0 || configuration.height <= 0 || configuration.width > 32767 ||
            configuration.height > 32767)
            return falhar({invalidParameter, "The parameter is not valid"});
        std::optional<WindowDescription> agora;
        // A window no listing gave is no capture source, whatever its number.
        if (filter.window.object) agora = mac_.windowList().window(filter.window.windowID);
        if (agora && !agora->onScreen) agora.reset();
        if (!agora || !(agora->bounds.width() > 0) || !(agora->bounds.height() > 0))
            return falhar({noCaptureSource, "Failed to find any displays or windows to capture"});

        std::shared_ptr<const SimulatedBitmap> foto;
        const auto item =
            agora->layer == SimulatedWindowList::statusLevel ? mac_.menuBar().item(agora->windowID) : nullptr;
        if (item) {
            foto = render(textoDe(mac_), *item, configuration.width, configuration.height,
                          mac_.menuBar().appearance());
        } else {
            const double escala = static_cast<double>(configuration.width) / agora->bounds.width();
            foto = std::make_shared<SimulatedBitmap>(
                Size{agora->bounds.width(), static_cast<double>(configuration.height) / escala}, escala);
        }
        if (configuration.showsCursor) {
            // The pointer in the window's points, from its top left; the machine keeps it y up.
            const auto& telas = mac_.screens().screens();
            const CGFloat topo = telas.empty() ? 0 : telas.front().frame.maxY();
            const Point p = mac_.person().pointerLocation();
            const Point noTopo{p.x, topo - p.y};
            if (agora->bounds.contains(noTopo)) {
                const Rect& b = agora->bounds;
                desenharPonteiro(foto->canvas().cairo(),
                                 {noTopo.x - b.minX(), b.height() - (noTopo.y - b.minY())});
            }
        }
        guardar(registro);
        completion(foto, std::nullopt);
    });
}

void SimulatedScreenCapture::guardar(const CaptureRecord& registro) {
    ++capturasFeitas_;
    capturas_.push_back(registro);
    if (capturas_.size() > capturesKept) capturas_.pop_front();
}

std::shared_ptr<const SimulatedBitmap> SimulatedScreenCapture::render(const SimulatedTextSystem& text,
                                                                      const BarItem& item, long width,
                                                                      long height, Appearance appearance) {
    const CGFloat largura = item.frame.width() > 0 ? item.frame.width() : 1;
    const double escala = static_cast<double>(width) / largura;
    const Size pontos{largura, static_cast<double>(height) / escala};
    auto foto = std::make_shared<SimulatedBitmap>(pontos, escala);
    drawStatusItem(foto->canvas().cairo(), text, item, Rect{{0, 0}, pontos}, false, appearance);
    return foto;
}

}  // namespace plataforma::simulada
