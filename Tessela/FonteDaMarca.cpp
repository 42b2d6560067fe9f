#include "Plataforma/Platform.h"
#include "Tessela/BoasVindas.h"

namespace tessela::BoasVindas {

namespace {
constexpr auto nomeDaFonte = "BarlowCondensed-ExtraBold";
}  // namespace

plataforma::Font fonteDaMarca(plataforma::CGFloat tamanho) {
    using namespace plataforma;
    if (auto fonte = textSystem().fontWithName(nomeDaFonte, tamanho)) return *fonte;
    // Not installed: the app may ship the face among its resources, for its own process.
    if (auto arquivo = mainBundle().pathForResource("barlow-condensed-latin-800-normal", "woff2", "Fontes")) {
        textSystem().registerFontsForURL(*arquivo);
        if (auto fonte = textSystem().fontWithName(nomeDaFonte, tamanho)) return *fonte;
    }
    return Font::system(tamanho, FontWeight::heavy, FontWidth::condensed);
}

}  // namespace tessela::BoasVindas
