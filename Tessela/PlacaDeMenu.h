#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Menu.h"
#include "Plataforma/Views.h"

// The two custom rows of a status menu: a header with the app's icon, name, a status dot, a line of
// text and an optional switch; a footer with small text links and the maker's brand line. A click
// on the switch or a link closes the menu first and runs its action on a later turn, so the action
// may open windows or change the menu bar without fighting the menu's tracking.
namespace tessela::PlacaDeMenu {

using Acao = std::function<void()>;

// The width of both rows.
inline constexpr plataforma::CGFloat largura = 300;

// The status dot's colour while the switch is on: 255, 159, 10 out of 255, in sRGB.
constexpr plataforma::Color ambar() { return {1, 159.0 / 255.0, 10.0 / 255.0, 1}; }

// A link's label and the sentence that describes it for accessibility.
struct Par {
    std::string rotulo;
    std::string frase;
};

// A drawn on/off switch. Its state is fixed at creation: the menu is built afresh each time.
class Interruptor final : public plataforma::Button {
public:
    explicit Interruptor(bool ligado);
    Interruptor(const Interruptor&) = delete;
    Interruptor& operator=(const Interruptor&) = delete;

    const bool ligado;
    Acao acao;

    void draw(plataforma::GraphicsContext& context, plataforma::Rect dirtyRect) override;

private:
    void clicou();
};

// A borderless text button, sized to its title.
class Link final : public plataforma::Button {
public:
    Link(std::string titulo, Acao acao);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    Acao acao;

private:
    void clicou();
};

// The header row. Without a switch action there is no switch and the line takes its room; the
// switch is described by rotuloDoInterruptor, else by the name. The dot shows corDoSinal when
// given, else amber when on and the tertiary label colour when off.
std::shared_ptr<plataforma::MenuItem> topo(const std::string& nome, bool ligado, const std::string& linha,
                                           std::optional<std::string> rotuloDoInterruptor,
                                           std::optional<plataforma::DynamicColor> corDoSinal,
                                           Acao aoAlternar);

// The footer row: the two links left to right, the brand line at the right.
std::shared_ptr<plataforma::MenuItem> rodape(const std::string& marca, const Par& sobre, const Par& sair,
                                             Acao aoSobre, Acao aoSair);

// Closes the menu of the view's enclosing item, then runs the action on a later turn of the main
// queue, once the menu has gone.
void fecharERodar(plataforma::View& vista, Acao acao);

}  // namespace tessela::PlacaDeMenu
