#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Windows.h"
#include "Velarim/ItensDaBarra.h"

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

    // Pictures of items as they showed on screen, by key (SegundaBarraFotos.cpp).
    std::map<std::string, std::shared_ptr<plataforma::Image>> fotos;
    // Pictures each item's status window, one after another, into fotos; returns at once.
    void guardarFotos(const std::vector<ItemDaBarra>& itens);

private:
    // Pictures still being taken ask it whether the bar is still there.
    std::shared_ptr<const bool> viva_ = std::make_shared<const bool>(true);
};

}  // namespace velarim
