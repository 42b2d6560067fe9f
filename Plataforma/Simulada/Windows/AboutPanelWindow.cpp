#include "Plataforma/Simulada/Windows/AboutPanelWindow.h"

#include <algorithm>
#include <cmath>

namespace plataforma::simulada {

namespace {

constexpr CGFloat width = 280;
constexpr CGFloat margin = 20;
constexpr CGFloat belowTitleBar = 14;
constexpr CGFloat gap = 8;
constexpr CGFloat nameSize = 14;

}  // namespace

DialogWindow aboutPanelWindow(const SimulatedTextSystem& text,
                              const SimulatedApplication::AboutPanel& panel) {
    DialogWindow window;
    window.titled = true;
    auto nome = styledText(panel.applicationName, Font::system(nameSize, FontWeight::bold),
                           SemanticColor::label, TextAlignment::center);
    auto versao = styledText(panel.versionLine(), Font::system(Font::smallSystemFontSize),
                             SemanticColor::secondaryLabel, TextAlignment::center);
    auto copyright = styledText(panel.copyrightLine(), Font::system(10), SemanticColor::secondaryLabel,
                                TextAlignment::center);
    // As wide as the name needs, and never narrower than the usual panel.
    CGFloat largura = std::max(
        width, std::ceil(text.measure(panel.applicationName, nome.runs.front().font, std::nullopt).width) +
                   2 * margin);
    window.size.width = largura;
    const CGFloat coluna = largura - 2 * margin;

    std::vector<AttributedString> textos{nome, versao, panel.credits, copyright};
    std::vector<CGFloat> alturas;
    CGFloat altura = DialogWindow::titleBarHeight + belowTitleBar + DialogWindow::iconSize + margin;
    for (const auto& t : textos) {
        alturas.push_back(wrappedHeight(text, t, coluna));
        if (alturas.back() > 0) altura += gap + alturas.back();
    }
    window.size.height = altura;

    CGFloat y = altura - DialogWindow::titleBarHeight - belowTitleBar;
    window.parts.push_back(
        {DialogPart::Kind::icon,
         Rect::make(std::round((largura - DialogWindow::iconSize) / 2), y - DialogWindow::iconSize,
                    DialogWindow::iconSize, DialogWindow::iconSize),
         {}});
    y -= DialogWindow::iconSize;
    for (std::size_t i = 0; i < textos.size(); ++i) {
        if (alturas[i] <= 0) continue;
        y -= gap + alturas[i];
        window.parts.push_back(
            {DialogPart::Kind::text, Rect::make(margin, y, coluna, alturas[i]), textos[i]});
    }
    return window;
}

std::vector<std::string> describe(const SimulatedApplication::AboutPanel& panel) {
    std::vector<std::string> lista{"About panel: " + panel.applicationName};
    auto acrescentar = [&lista](const std::string& texto) {
        for (const auto& linha : textLines(texto)) lista.push_back(linha.empty() ? "" : "  " + linha);
    };
    acrescentar(panel.versionLine());
    acrescentar(panel.credits.plainText());
    acrescentar(panel.copyrightLine());
    return lista;
}

}  // namespace plataforma::simulada
