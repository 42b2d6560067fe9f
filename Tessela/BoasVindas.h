#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Plataforma/Text.h"
#include "Plataforma/Views.h"
#include "Plataforma/Windows.h"

// The maker's welcome window, which every app of the maker fills with its own content: a coloured
// header with the product's name, up to three gesture cards, a hint, a footer with the version, the
// copyright and the maker's mark, and a closing button. At most one is open: showing it again
// replaces it. When it closes the focus goes back to the app that was in front before it. Main
// thread only.
namespace tessela::BoasVindas {

struct Conteudo {
    // Kept on the window, though the window does not draw it.
    std::string titulo;
    // The header band's ground.
    plataforma::Color cor;
    std::string nome;
    // The short code line above the name.
    std::string codigo;
    std::string frase;
    // (key or gesture, description); only the first three are shown.
    std::vector<std::pair<std::string, std::string>> gestos;
    std::string dica;
    // The first half of the footer line.
    std::string versao;
    std::string botao;
};

// The kit's palette, in sRGB.
constexpr plataforma::Color osso() { return {237 / 255.0, 235 / 255.0, 230 / 255.0, 1}; }
constexpr plataforma::Color preto() { return {11 / 255.0, 11 / 255.0, 12 / 255.0, 1}; }
constexpr plataforma::Color campo() { return {94 / 255.0, 97 / 255.0, 82 / 255.0, 1}; }
// Used only in the gesture row: its ground, and the cards'.
constexpr plataforma::Color fundoDosGestos() { return {214 / 255.0, 211 / 255.0, 203 / 255.0, 1}; }
constexpr plataforma::Color fundoDoCartao() { return {246 / 255.0, 245 / 255.0, 241 / 255.0, 1}; }

inline constexpr plataforma::CGFloat largura = 520;
inline constexpr plataforma::CGFloat altura = 364;
inline constexpr int maisGestos = 3;
// When the bundle gives no copyright line of its own.
inline constexpr auto copyrightDaMarca = "© Marovel";

// Builds and shows a new welcome window in place of the one open, activates the app and makes the
// window key.
void mostrar(const Conteudo& conteudo);
// The closing button's action: closes the welcome window, if there is one.
void comecar();
// The welcome window when one exists and is visible, else null.
std::shared_ptr<plataforma::ContentWindow> aberta();
// The window's content view, 520 × 364, laid out for the content.
std::shared_ptr<plataforma::View> conteudo(const Conteudo& conteudo);
// The maker's display font at the size: the bundle's brand font, registered for the process on
// first need, else the heavy condensed system font.
plataforma::Font fonteDaMarca(plataforma::CGFloat tamanho);

// The maker's flat button: its ground painted in `fundo` (a little lighter while pressed), its title
// in the semibold system font of 13 points in `letra`, 32 points wider than its title and 30 high.
class BotaoDaMarca final : public plataforma::Button {
public:
    BotaoDaMarca(std::string titulo, plataforma::Color fundo, plataforma::Color letra);
    BotaoDaMarca(const BotaoDaMarca&) = delete;
    BotaoDaMarca& operator=(const BotaoDaMarca&) = delete;

    plataforma::Color fundo;

    bool wantsUpdateLayer() const override { return true; }
    void updateLayer() override;
};

}  // namespace tessela::BoasVindas
