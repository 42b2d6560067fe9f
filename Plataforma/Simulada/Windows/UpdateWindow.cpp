#include "Plataforma/Simulada/Windows/UpdateWindow.h"

#include <algorithm>
#include <cmath>

namespace plataforma::simulada {

namespace {

using Janela = SimulatedUpdateFramework::UpdateWindow;

constexpr CGFloat width = 620;
constexpr CGFloat margin = 20;
constexpr CGFloat textX = 104;
constexpr CGFloat gap = 8;
constexpr CGFloat buttonGap = 12;
// The notes' box is as tall as the notes, within these bounds (longer notes are cut, as the
// box would scroll).
constexpr CGFloat notesMinimum = 80;
constexpr CGFloat notesMaximum = 240;
constexpr CGFloat boxInset = 6;

}  // namespace

DialogWindow updateWindow(const SimulatedTextSystem& text, const Janela& janela) {
    DialogWindow window;
    window.titled = true;
    window.title = janela.windowTitle();
    window.size.width = width;
    const CGFloat coluna = width - textX - margin;
    auto titulo = styledText(janela.heading(), Font::system(Font::systemFontSize, FontWeight::bold));
    auto versoes = styledText(janela.versionsLine(), Font::system(Font::smallSystemFontSize));
    auto rotulo = styledText(janela.notesTitle(), Font::system(Font::smallSystemFontSize, FontWeight::bold));
    auto notas = styledText(janela.notes, Font::system(Font::smallSystemFontSize));
    const CGFloat hTitulo = wrappedHeight(text, titulo, coluna);
    const CGFloat hVersoes = wrappedHeight(text, versoes, coluna);
    const CGFloat hRotulo = wrappedHeight(text, rotulo, coluna);
    const CGFloat hNotas = std::clamp(wrappedHeight(text, notas, coluna - 2 * boxInset) + 2 * boxInset,
                                      notesMinimum, notesMaximum);
    const CGFloat textos = hTitulo + gap + hVersoes + 2 * gap + hRotulo + gap + hNotas;
    window.size.height = DialogWindow::titleBarHeight + margin + std::max(textos, DialogWindow::iconSize) +
                         margin + DialogWindow::buttonHeight + margin;

    CGFloat y = window.size.height - DialogWindow::titleBarHeight - margin;
    window.parts.push_back(
        {DialogPart::Kind::icon,
         Rect::make(margin, y - DialogWindow::iconSize, DialogWindow::iconSize, DialogWindow::iconSize),
         {}});
    auto colocar = [&](DialogPart::Kind kind, const AttributedString& t, CGFloat h, CGFloat depois) {
        y -= h;
        window.parts.push_back({kind, Rect::make(textX, y, coluna, h), t});
        y -= depois;
    };
    colocar(DialogPart::Kind::text, titulo, hTitulo, gap);
    colocar(DialogPart::Kind::text, versoes, hVersoes, 2 * gap);
    colocar(DialogPart::Kind::text, rotulo, hRotulo, gap);
    colocar(DialogPart::Kind::textBox, notas, hNotas, 0);

    auto botao = [&](DialogPart::Kind kind, const std::string& nome, CGFloat x) {
        window.parts.push_back({kind,
                                Rect::make(x, margin, buttonWidth(text, nome), DialogWindow::buttonHeight),
                                styledText(nome, Font::system(Font::systemFontSize))});
    };
    botao(DialogPart::Kind::button, janela.skipButton(), textX);
    const CGFloat instalar = buttonWidth(text, janela.installButton());
    const CGFloat lembrar = buttonWidth(text, janela.remindButton());
    botao(DialogPart::Kind::button, janela.remindButton(), width - margin - instalar - buttonGap - lembrar);
    botao(DialogPart::Kind::defaultButton, janela.installButton(), width - margin - instalar);
    return window;
}

std::vector<std::string> describe(const Janela& janela) {
    std::vector<std::string> lista{"update window: " + janela.heading(), "  " + janela.versionsLine(),
                                   "  " + janela.notesTitle()};
    for (const auto& linha : textLines(janela.notes)) lista.push_back(linha.empty() ? "" : "    " + linha);
    lista.push_back("  buttons: [" + janela.skipButton() + "] | [" + janela.remindButton() + "] | [" +
                    janela.installButton() + "] (default)");
    return lista;
}

}  // namespace plataforma::simulada
