#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quandri_sim {

// The tour's storyboard: one row a step, with its title, the menu bar as it stood at the step's
// last picture, the lines said during it and its pictures, written as one HTML page beside the
// pictures so a person reads the whole tour in a browser.
class Roteiro {
public:
    void passo(std::string titulo);
    // The last step's title, once it is known.
    void titular(std::string titulo);
    // A line the simulator said: a menu-bar line or a written picture's line are taken as such.
    void linha(std::string_view texto);

    // The language of the Mac the tour ran on: the app's texts quoted on the page are in it.
    void idioma(std::string codigo) { idioma_ = std::move(codigo); }

    // Lines longer than this fold under a disclosure, as does a run of this many lines alike.
    static constexpr std::size_t linhaLonga = 160;
    static constexpr std::size_t linhasParecidas = 5;

    std::string html() const;

private:
    struct Passo {
        std::string titulo;
        std::string barra;
        std::vector<std::string> linhas;
        // File names in the pictures folder.
        std::vector<std::string> fotos;
    };
    std::vector<Passo> passos_;
    std::string idioma_;
};

// The text as HTML shows it literally: & < > " and ' as entities.
std::string escaparHtml(std::string_view texto);

}  // namespace quandri_sim
