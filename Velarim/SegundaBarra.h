#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Plataforma/Windows.h"

namespace velarim {

// The second bar: a panel of pictures of the hidden icons below the menu bar, with a name balloon.
// Until its panel is built, it has no windows and a click callback that does nothing.
class SegundaBarra {
public:
    std::shared_ptr<plataforma::Window> painel;
    std::shared_ptr<plataforma::Window> balao;
    // Receives the key of the clicked picture.
    std::function<void(const std::string&)> aoClicar = [](const std::string&) {};

    bool painelVisivel() const { return painel && painel->isVisible(); }
    // Closes the panel and its balloon, each when present.
    void fechar() {
        if (painel) painel->orderOut();
        if (balao) balao->orderOut();
    }
};

}  // namespace velarim
