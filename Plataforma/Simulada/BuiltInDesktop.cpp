#include "Plataforma/Simulada/BuiltInDesktop.h"

#include <array>
#include <string_view>

#include "Plataforma/Simulada/SimulatedMac.h"

namespace plataforma::simulada {

namespace {

struct Icone {
    std::string_view owner;
    std::string_view appName;
    std::string_view title;
    CGFloat width;
};

// Right to left, from the clock.
constexpr auto sistema = std::array{
    Icone{"com.apple.controlcenter", "Central de Controle", "Central", 30},
    Icone{"com.apple.controlcenter", "Central de Controle", "Bateria", 38},
    Icone{"com.apple.controlcenter", "Central de Controle", "Wi-Fi", 30},
    Icone{"com.apple.Spotlight", "Spotlight", "Spotlight", 30},
};

// Right to left, after the system's items. Invented apps, with icon-sized widths; the two that show
// a reading (the weather, a countdown) are wider.
constexpr auto outros = std::array{
    Icone{"com.exemplo.lembretes", "Lembretes", "Lembretes", 28},
    Icone{"com.exemplo.teclas", "Teclas", "Teclas", 28},
    Icone{"com.exemplo.timer", "Timer", "Timer", 52},
    Icone{"com.exemplo.cores", "Cores", "Cores", 26},
    Icone{"com.exemplo.tradutor", "Tradutor", "Tradutor", 30},
    Icone{"com.exemplo.copia", "Cópia", "Cópia", 28},
    Icone{"com.exemplo.vpn", "VPN", "VPN", 30},
    Icone{"com.exemplo.clima", "Clima", "Clima", 44},
    Icone{"com.exemplo.notas", "Notas", "Notas", 26},
    Icone{"com.exemplo.musica", "Música", "Música", 30},
    Icone{"com.exemplo.conversa", "Conversa", "Conversa", 28},
    Icone{"com.exemplo.nuvem", "Nuvem", "Nuvem", 30},
};

}  // namespace

void installBuiltInDesktop(SimulatedMac& mac, BuiltInDesktopOptions options) {
    const Rect principal = Rect::make(0, 0, 1440, 900);
    std::vector<Screen> telas{SimulatedScreens::withMenuBar(principal)};
    if (options.secondScreen)
        telas.push_back(
            SimulatedScreens::withMenuBar(Rect::make(principal.maxX(), principal.maxY() - 1080, 1920, 1080)));
    mac.setScreens(std::move(telas));

    // Each item's position is the distance from the bar's right end to its right edge.
    double posicao = MenuBar::clockMargin + MenuBar::clockWidth;
    int numero = 0;
    auto colocar = [&](const Icone& icone, std::string autosave) {
        mac.addApp(std::string(icone.owner), std::string(icone.appName));
        mac.addStatusItem(OtherStatusItem{std::string(icone.owner), std::string(icone.title), icone.width,
                                          std::move(autosave), posicao, std::string(icone.title)});
        posicao += icone.width;
    };
    for (const auto& icone : sistema) colocar(icone, "Item-" + std::to_string(numero++));
    for (const auto& icone : outros) colocar(icone, "Item-0");
}

}  // namespace plataforma::simulada
