#include "Plataforma/Simulada/Windows/SimulatedScreens.h"

#include "Plataforma/Simulada/MenuBar/MenuBar.h"

namespace plataforma::simulada {

Screen SimulatedScreens::withMenuBar(Rect frame) {
    Rect visivel = frame;
    visivel.size.height = frame.height() - MenuBar::thickness;
    return Screen{frame, visivel, std::nullopt, std::nullopt};
}

Screen SimulatedScreens::withNotch(Rect frame, CGFloat notchWidth) {
    Screen tela = withMenuBar(frame);
    const CGFloat y = frame.maxY() - MenuBar::thickness;
    const CGFloat lado = (frame.width() - notchWidth) / 2;
    tela.auxiliaryTopLeftArea = Rect::make(frame.minX(), y, lado, MenuBar::thickness);
    tela.auxiliaryTopRightArea = Rect::make(frame.maxX() - lado, y, lado, MenuBar::thickness);
    return tela;
}

std::optional<Rect> SimulatedScreens::notch(const Screen& screen) {
    if (!screen.auxiliaryTopLeftArea || !screen.auxiliaryTopRightArea) return std::nullopt;
    const Rect& esquerda = *screen.auxiliaryTopLeftArea;
    const Rect& direita = *screen.auxiliaryTopRightArea;
    if (direita.minX() <= esquerda.maxX()) return std::nullopt;
    return Rect::make(esquerda.maxX(), esquerda.minY(), direita.minX() - esquerda.maxX(), esquerda.height());
}

std::optional<Screen> SimulatedScreens::mainScreen() const {
    if (principal_ >= telas_.size()) return std::nullopt;
    return telas_[principal_];
}

std::optional<Screen> SimulatedScreens::originScreen() const {
    if (telas_.empty()) return std::nullopt;
    return telas_.front();
}

void SimulatedScreens::setScreens(std::vector<Screen> screens) {
    telas_ = std::move(screens);
    if (principal_ >= telas_.size()) principal_ = 0;
}

void SimulatedScreens::setMainScreen(std::size_t index) {
    if (index < telas_.size()) principal_ = index;
}

}  // namespace plataforma::simulada
