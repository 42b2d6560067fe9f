/*
 * Builds the credits text from one or two styled runs and hands it to the system's standard About
 * panel.
 */
#include "Tessela/Sobre.h"

#include "Plataforma/Platform.h"
#include "Plataforma/Text.h"

namespace tessela::Sobre {

using namespace plataforma;

void mostrar(std::string rodape, std::optional<std::string> detalhes) {
    AttributedString creditos;
    creditos.alignment = TextAlignment::center;
    // The gap only matters when a second paragraph follows, which is also why the footer run ends
    // in a line break only then.
    if (detalhes) creditos.paragraphSpacing = 4;
    creditos.runs.push_back({rodape + (detalhes ? "\n" : ""),
                             Font::monospacedSystem(Font::smallSystemFontSize, FontWeight::semibold),
                             SemanticColor::label});
    std::optional<std::string> copyright;
    if (detalhes) {
        creditos.runs.push_back(
            {*detalhes, Font::system(Font::smallSystemFontSize), SemanticColor::secondaryLabel});
        // An empty copyright blanks the standard line; absent leaves it as the bundle says.
        copyright = "";
    }
    // Activation comes first so that the panel opens in front of other apps' windows.
    sharedApplication().activate();
    sharedApplication().orderFrontStandardAboutPanel(creditos, copyright);
}

}  // namespace tessela::Sobre
