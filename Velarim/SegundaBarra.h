#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Screens.h"
#include "Plataforma/Views.h"
#include "Plataforma/Windows.h"
#include "Velarim/ItensDaBarra.h"

namespace velarim {

// A button that tells when the pointer enters and leaves it, over its whole bounds.
class BotaoComNome : public plataforma::Button {
public:
    std::function<void()> aoEntrar = [] {};
    std::function<void()> aoSair = [] {};

    void updateTrackingAreas() override;
    void mouseEntered() override { aoEntrar(); }
    void mouseExited() override { aoSair(); }
};

// The second bar: a strip of the hidden icons below the menu bar, one button each, and a balloon
// with the name of the one under the pointer. It never takes the keyboard nor makes the app active.
// Its windows are made on first use and kept; each show replaces the strip's content.
class SegundaBarra {
public:
    // A picture of an item as it looked on the bar, with the bar's look when it was taken: one taken
    // on a light bar is dark ink, and white ink on a dark one, so a picture shows only on a strip of
    // the look it was taken in.
    struct Foto {
        std::shared_ptr<plataforma::Image> imagem;
        std::optional<plataforma::Appearance> aparencia;
    };
    // By item key.
    std::map<std::string, Foto> fotos;

    // One entry of the strip.
    struct Mostrado {
        // Handed to aoClicar: an item's key, or a list-mode key ("app:…", "sistema:…").
        std::string chave;
        std::string nome;
        std::shared_ptr<plataforma::Image> imagem;
        // The item's width on the bar; its button is at least this wide.
        plataforma::CGFloat largura = 0;
    };

    SegundaBarra() = default;
    // Its buttons call back into this very object.
    SegundaBarra(const SegundaBarra&) = delete;
    SegundaBarra& operator=(const SegundaBarra&) = delete;

    std::shared_ptr<plataforma::Panel> painel;
    std::shared_ptr<plataforma::Panel> balao;
    std::vector<Mostrado> itens;
    // Receives the key of the clicked picture.
    std::function<void(const std::string&)> aoClicar = [](const std::string&) {};
    // The look of the bar above, read at each show: the strip and its balloon take it. Over a dark
    // wallpaper the bar is dark in Light Mode too, and the pictures taken of it are white; on a
    // light strip they would not show. Absent: the app's own appearance.
    std::function<std::optional<plataforma::Appearance>()> aparenciaDaBarra = [] {
        return std::optional<plataforma::Appearance>();
    };

    // Shows the items with the strip's right edge at xDireita (global x), below the bar of tela.
    void mostrar(const std::vector<ItemDaBarra>& itensDaBarra, plataforma::CGFloat xDireita,
                 const plataforma::Screen& tela);
    void mostrar(std::vector<Mostrado> entradas, plataforma::CGFloat xDireita,
                 const plataforma::Screen& tela);

    bool painelVisivel() const { return painel && painel->isVisible(); }
    // Closes the panel and its balloon, each when present.
    void fechar() {
        if (painel) painel->orderOut();
        if (balao) balao->orderOut();
    }

    // Pictures each item's status window, one after another, into fotos; returns at once.
    void guardarFotos(const std::vector<ItemDaBarra>& dos);

private:
    // The item's picture when it was taken in this look of the bar, else its app's icon.
    std::shared_ptr<plataforma::Image> imagem(const ItemDaBarra& item,
                                              std::optional<plataforma::Appearance> aparencia) const;
    void mostrarNome(const std::string& texto, const plataforma::View& embaixoDe);
    void clicou(const plataforma::Button& botao);

    // The buttons and the pictures still being taken hold this weakly: a window the system keeps
    // up, or a screenshot that answers late, may outlive the bar.
    std::shared_ptr<SegundaBarra*> eu_ = std::make_shared<SegundaBarra*>(this);
};

}  // namespace velarim
