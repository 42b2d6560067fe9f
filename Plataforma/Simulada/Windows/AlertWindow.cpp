#include "Plataforma/Simulada/Windows/AlertWindow.h"

#include <algorithm>
#include <cmath>

namespace plataforma::simulada {

namespace {

constexpr CGFloat width = 420;
constexpr CGFloat iconX = 24;
constexpr CGFloat textX = 104;
constexpr CGFloat margin = 20;
constexpr CGFloat top = 16;
constexpr CGFloat messageGap = 6;
constexpr CGFloat buttonGap = 12;
constexpr CGFloat aboveButtons = 20;

}  // namespace

std::vector<std::string> alertButtons(const Alert& alert) {
    if (alert.buttons.empty()) return {"OK"};
    return alert.buttons;
}

std::optional<long> alertResponse(const Alert& alert, std::string_view buttonTitle) {
    auto botoes = alertButtons(alert);
    auto it = std::find(botoes.begin(), botoes.end(), buttonTitle);
    if (it == botoes.end()) return std::nullopt;
    return alertFirstButtonReturn + (it - botoes.begin());
}

DialogWindow alertWindow(const SimulatedTextSystem& text, const Alert& alert) {
    const auto botoes = alertButtons(alert);
    std::vector<CGFloat> larguras;
    CGFloat fileira = 0;
    for (const auto& b : botoes) {
        larguras.push_back(buttonWidth(text, b));
        fileira += larguras.back();
    }
    fileira += buttonGap * static_cast<CGFloat>(botoes.size() - 1);

    DialogWindow window;
    window.size.width = std::max(width, std::ceil(iconX + fileira + margin));
    const CGFloat coluna = window.size.width - textX - margin;
    auto mensagem = styledText(alert.messageText, Font::system(Font::systemFontSize, FontWeight::bold));
    auto informativo = styledText(alert.informativeText, Font::system(Font::smallSystemFontSize));
    const CGFloat alturaMensagem = wrappedHeight(text, mensagem, coluna);
    const CGFloat alturaInformativo = wrappedHeight(text, informativo, coluna);
    CGFloat textos = alturaMensagem;
    if (alturaInformativo > 0) textos += (alturaMensagem > 0 ? messageGap : 0) + alturaInformativo;
    const CGFloat conteudo = std::max(DialogWindow::iconSize, textos);
    window.size.height = top + conteudo + aboveButtons + DialogWindow::buttonHeight + margin;

    // Placed from the top, y up.
    const CGFloat h = window.size.height;
    window.parts.push_back(
        {DialogPart::Kind::icon,
         Rect::make(iconX, h - top - DialogWindow::iconSize, DialogWindow::iconSize, DialogWindow::iconSize),
         {}});
    CGFloat y = h - top;
    if (alturaMensagem > 0) {
        window.parts.push_back({DialogPart::Kind::text,
                                Rect::make(textX, y - alturaMensagem, coluna, alturaMensagem), mensagem});
        y -= alturaMensagem + messageGap;
    }
    if (alturaInformativo > 0)
        window.parts.push_back({DialogPart::Kind::text,
                                Rect::make(textX, y - alturaInformativo, coluna, alturaInformativo),
                                informativo});

    CGFloat direita = window.size.width - margin;
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        window.parts.push_back(
            {i == 0 ? DialogPart::Kind::defaultButton : DialogPart::Kind::button,
             Rect::make(direita - larguras[i], margin, larguras[i], DialogWindow::buttonHeight),
             styledText(botoes[i], Font::system(Font::systemFontSize))});
        direita -= larguras[i] + buttonGap;
    }
    return window;
}

std::vector<std::string> describe(const Alert& alert) {
    std::vector<std::string> lista{"alert: " + alert.messageText};
    for (const auto& linha : textLines(alert.informativeText))
        lista.push_back(linha.empty() ? "" : "  " + linha);
    std::string botoes = "  buttons:";
    long resposta = alertFirstButtonReturn;
    for (const auto& b : alertButtons(alert)) {
        botoes += (resposta == alertFirstButtonReturn ? " [" : " | [") + b + "] " + std::to_string(resposta);
        if (resposta == alertFirstButtonReturn) botoes += " (default)";
        ++resposta;
    }
    lista.push_back(botoes);
    return lista;
}

}  // namespace plataforma::simulada
