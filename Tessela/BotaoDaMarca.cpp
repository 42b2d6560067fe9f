/*
 * Builds a borderless button whose look is a flat layer colour: the constructor fixes the size
 * from the measured title, and updateLayer paints the ground, fainter while the button is pressed.
 */
#include <cmath>

#include "Plataforma/Platform.h"
#include "Tessela/BoasVindas.h"

namespace tessela::BoasVindas {

using namespace plataforma;

BotaoDaMarca::BotaoDaMarca(std::string titulo, Color fundoDoBotao, Color letra) : fundo(fundoDoBotao) {
    const Font fonte = Font::system(13, FontWeight::semibold);
    title = std::move(titulo);
    font = fonte;
    bordered = false;
    attributedTitle = AttributedString{{TextRun{title, fonte, letra}}};
    const CGFloat doTitulo = textSystem().measure(title, fonte, std::nullopt).width;
    // A title 70.2 points wide rounds up to 71 and gives a button of 103 by 30, with 16 points at
    // each side.
    frame.size = {std::ceil(doTitulo) + 32, 30};
    updateLayer();
}

void BotaoDaMarca::updateLayer() {
    Color cor = fundo;
    // Works on a copy, so fundo keeps its full alpha and repeated presses don't fade it further.
    if (highlighted) cor.alpha *= 0.8;
    layerBackgroundColor = cor;
}

}  // namespace tessela::BoasVindas
