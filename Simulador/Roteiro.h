#pragma once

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
    // A line the simulator said: a menu-bar line or a written picture's line are taken as such.
    void linha(std::string_view texto);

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
};

// The text as HTML shows it literally: & < > " and ' as entities.
std::string escaparHtml(std::string_view texto);

}  // namespace quandri_sim
