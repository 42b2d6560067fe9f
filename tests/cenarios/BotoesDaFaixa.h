#pragma once

// The second bar's buttons as the person sees them on the screen.

#include <memory>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Windows/SimulatedWindows.h"
#include "Plataforma/Views.h"

namespace cenarios {

// A button of the strip: its tag, its name and where it is on the screen, and its picture.
struct BotaoVisto {
    long indice = 0;
    std::string nome;
    plataforma::Rect quadro;
    std::shared_ptr<plataforma::Image> imagem;
};

inline void coletarBotoes(const plataforma::View& v, plataforma::Point origem,
                          std::vector<BotaoVisto>& lista) {
    const plataforma::Point aqui{origem.x + v.frame.minX(), origem.y + v.frame.minY()};
    if (const auto* b = dynamic_cast<const plataforma::Button*>(&v))
        lista.push_back(
            {b->tag, b->accessibilityLabel.value_or(""), plataforma::Rect{aqui, v.frame.size}, b->image});
    for (const auto& filho : v.subviews()) coletarBotoes(*filho, aqui, lista);
}

// The strip's buttons, in the order of its views; none without a strip.
inline std::vector<BotaoVisto> botoesDa(const plataforma::simulada::SimulatedWindow* faixa) {
    std::vector<BotaoVisto> lista;
    if (faixa && faixa->contentView) coletarBotoes(*faixa->contentView, faixa->placedFrame().origin, lista);
    return lista;
}

}  // namespace cenarios
