#include "Plataforma/Simulada/Windows/OpenPanelWindow.h"

namespace plataforma::simulada {

namespace {

constexpr CGFloat largura = 560;
constexpr CGFloat margem = 20;
constexpr CGFloat alturaDaCaixa = 24;
constexpr CGFloat entre = 10;

}  // namespace

DialogWindow openPanelWindow(const SimulatedTextSystem& text, const OpenPanel& panel) {
    DialogWindow janela;
    janela.titled = true;
    janela.title = panel.title;
    janela.size.width = largura;
    const CGFloat coluna = largura - 2 * margem;
    auto mensagem = styledText(panel.message, Font::system(Font::smallSystemFontSize));
    const CGFloat alturaDaMensagem = wrappedHeight(text, mensagem, coluna);
    janela.size.height = DialogWindow::titleBarHeight + margem + alturaDaMensagem + entre +
                         2 * alturaDaCaixa + entre + 2 * margem + DialogWindow::buttonHeight;

    const auto barra = panel.directory.find_last_of('/');
    const auto pasta = barra == std::string::npos ? panel.directory : panel.directory.substr(0, barra);
    const auto item = barra == std::string::npos ? std::string() : panel.directory.substr(barra + 1);
    const bool habilitado = !panel.shouldEnable || panel.shouldEnable(panel.directory);

    CGFloat y = janela.size.height - DialogWindow::titleBarHeight - margem;
    janela.parts.push_back({DialogPart::Kind::text,
                            Rect::make(margem, y - alturaDaMensagem, coluna, alturaDaMensagem), mensagem});
    y -= alturaDaMensagem + entre;
    janela.parts.push_back({DialogPart::Kind::textBox,
                            Rect::make(margem, y - alturaDaCaixa, coluna, alturaDaCaixa),
                            styledText(pasta, Font::system(Font::smallSystemFontSize))});
    y -= alturaDaCaixa + entre / 2;
    janela.parts.push_back(
        {DialogPart::Kind::textBox, Rect::make(margem, y - alturaDaCaixa, coluna, alturaDaCaixa),
         styledText(
             item + (habilitado ? "" : "  (dim)"), Font::system(Font::smallSystemFontSize),
             habilitado ? DynamicColor(SemanticColor::label) : DynamicColor(SemanticColor::secondaryLabel))});

    const std::string confirmar = panel.prompt.empty() ? "Open" : panel.prompt;
    CGFloat direita = largura - margem;
    for (const auto& [titulo, tipo] : {std::pair{confirmar, DialogPart::Kind::defaultButton},
                                       std::pair{std::string("Cancel"), DialogPart::Kind::button}}) {
        const CGFloat w = buttonWidth(text, titulo);
        janela.parts.push_back({tipo, Rect::make(direita - w, margem, w, DialogWindow::buttonHeight),
                                styledText(titulo, Font::system(Font::systemFontSize))});
        direita -= w + 12;
    }
    return janela;
}

}  // namespace plataforma::simulada
