#pragma once

#include <string>
#include <string_view>

namespace tessela {

// The texts of the move to Applications, in Portuguese or English; they live in the kit so every
// app of the maker gets them. nome is the app's name.
struct TextosDoMover {
    bool portugues = true;

    // Portuguese when the app's first preferred localisation is one, English otherwise.
    static TextosDoMover atual();

    std::string titulo(std::string_view nome) const;
    std::string explicacao(std::string_view nome) const;
    std::string explicacaoDaFalha(std::string_view nome) const;
    std::string botaoMover() const;
    std::string botaoAgoraNao() const;
    std::string tituloDaFalha() const;
    // The copy in Applications was made but would not open.
    std::string tituloDaFalhaAoAbrir(std::string_view nome) const;
    std::string explicacaoDaFalhaAoAbrir(std::string_view nome) const;

private:
    std::string em(std::string_view pt, std::string_view en) const {
        return std::string(portugues ? pt : en);
    }
};

}  // namespace tessela
