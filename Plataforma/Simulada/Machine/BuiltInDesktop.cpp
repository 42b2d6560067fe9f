#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"

namespace plataforma::simulada {

namespace {

struct Icone {
    std::string_view owner;
    std::string_view appName;
    std::string_view title;
    CGFloat width;
};

// Right to left, from the clock; Control Center's own item first, pinned there.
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

constexpr Rect laptop = Rect::make(0, 0, 1440, 900);
constexpr Rect laptopComNotch = Rect::make(0, 0, 1352, 878);
constexpr CGFloat larguraDoNotch = 180;

// The system's agents that show items, or may: background-only but Spotlight. They run before any
// app of the person's.
struct Agente {
    std::string_view id;
    std::string_view nome;
    std::string_view caminho;
    ActivationPolicy politica;
};

constexpr auto agentes = std::array{
    Agente{"com.apple.controlcenter", "Central de Controle", "/System/Library/CoreServices/ControlCenter.app",
           ActivationPolicy::prohibited},
    Agente{"com.apple.systemuiserver", "SystemUIServer", "/System/Library/CoreServices/SystemUIServer.app",
           ActivationPolicy::prohibited},
    Agente{"com.apple.TextInputMenuAgent", "TextInputMenuAgent",
           "/System/Library/CoreServices/TextInputMenuAgent.app", ActivationPolicy::prohibited},
    Agente{"com.apple.MenuBarAgent", "MenuBarAgent", "/System/Library/CoreServices/MenuBarAgent.app",
           ActivationPolicy::prohibited},
    Agente{"com.apple.Spotlight", "Spotlight", "/System/Library/CoreServices/Spotlight.app",
           ActivationPolicy::accessory},
};

// The system's items carry their name in the description, not the title, and name their menu
// extra in their first child's identifier.
struct Extra {
    std::string_view item;
    std::string_view identificador;
};

constexpr auto extras = std::array{
    Extra{"Central", "com.apple.menuextra.controlcenter"},
    Extra{"Bateria", "com.apple.menuextra.battery"},
    Extra{"Wi-Fi", "com.apple.menuextra.wifi"},
    Extra{"Spotlight", "com.apple.menuextra.spotlight"},
};

void iniciarAgentes(SimulatedMac& mac) {
    const bool macOS27 = mac.systemVersion().majorVersion >= 27;
    for (const auto& agente : agentes)
        // On macOS 27 the system's agents started those two with the machine.
        if (!macOS27 || (agente.nome != "MenuBarAgent" && agente.id != "com.apple.controlcenter"))
            mac.addApp(std::string(agente.id),
                       ProcessDescription{std::string(agente.id), std::string(agente.caminho),
                                          agente.politica, std::string(agente.nome), std::nullopt});
}

void descreverExtras(SimulatedMac& mac) {
    for (const auto& extra : extras) {
        auto item = mac.findItem(extra.item);
        if (!item) continue;
        auto& acessivel = mac.accessibility().item(item->id);
        acessivel.answers["AXTitle"] = AXAttributeResult::failed(AXError::noValue);
        acessivel.children = {std::string(extra.identificador)};
    }
}

void instalarLista(SimulatedMac& mac, PropertyListFormat formato) {
    // A list an earlier session left in the home folder is the system's as it was left.
    if (mac.fileSystem().contentsAt(controlCenterFilePath())) {
        mac.menuBarAgentReads();
        mac.controlCenterReads();
        return;
    }
    std::vector<TrackedApp> apps;
    for (auto it = outros.rbegin(); it != outros.rend(); ++it) {
        TrackedApp app{std::string(it->owner), std::nullopt, true};
        if (it->appName == "Cópia" || it->appName == "Notas" || it->appName == "Timer")
            app.executable = "/Applications/" + std::string(it->appName) + ".app/Contents/MacOS/" +
                             std::string(it->appName);
        apps.push_back(std::move(app));
    }
    apps.push_back({mac.appBundleIdentifier(), std::nullopt, true});
    apps.push_back({"com.exemplo.antigo", "/Applications/Antigo.app/Contents/MacOS/Antigo", true});
    apps.push_back({"com.exemplo.removido", std::nullopt, true});
    installControlCenterList(mac, trackedApplicationsList(apps), formato);
}

}  // namespace

void installBuiltInDesktop(SimulatedMac& mac, BuiltInDesktopOptions options) {
    mac.accessibility().setRoundTripLatency(options.accessibilityRoundTrip);
    const Rect principal = options.notchedLaptop ? laptopComNotch : laptop;
    std::vector<Screen> telas{options.notchedLaptop ? SimulatedScreens::withNotch(principal, larguraDoNotch)
                                                    : SimulatedScreens::withMenuBar(principal)};
    if (options.secondScreen)
        telas.push_back(
            SimulatedScreens::withMenuBar(Rect::make(principal.maxX(), principal.maxY() - 1080, 1920, 1080)));
    mac.setScreens(std::move(telas));
    iniciarAgentes(mac);
    if (options.updateAvailable)
        mac.offerUpdate(SimulatedUpdateFramework::Offer{
            std::nullopt,
            {{"pt-BR", "A segunda barra abre mais depressa.\n\nA seta fica à vista em telas com entalhe."},
             {"en", "The second bar opens faster.\n\nThe arrow stays in sight on notched screens."}}});

    mac.addApp("com.apple.finder", "Finder");
    mac.menuBar().setFrontmostApp(
        FrontmostApp{"Finder", {"Arquivo", "Editar", "Visualizar", "Ir", "Janela", "Ajuda"}},
        mac.textSystem());

    // Each item's position is the distance from the bar's right end to its right edge.
    struct Colocado {
        const Icone* icone;
        std::string autosave;
        double posicao;
    };
    std::vector<Colocado> itens;
    double posicao = MenuBar::clockMargin + MenuBar::clockWidth;
    int numero = 0;
    for (const auto& icone : sistema) {
        itens.push_back({&icone, "Item-" + std::to_string(numero++), posicao});
        posicao += icone.width;
    }
    for (const auto& icone : outros) {
        itens.push_back({&icone, "Item-0", posicao});
        posicao += icone.width;
    }
    std::stable_sort(itens.begin() + sistema.size(), itens.end(), [](const Colocado& a, const Colocado& b) {
        return a.icone->appName < b.icone->appName;
    });

    for (const auto& [icone, autosave, guardada] : itens) {
        mac.addApp(std::string(icone->owner), std::string(icone->appName));
        mac.addStatusItem(OtherStatusItem{std::string(icone->owner), std::string(icone->title), icone->width,
                                          autosave, guardada, std::string(icone->title),
                                          icone == &sistema.front()});
    }
    descreverExtras(mac);
    if (mac.systemVersion().majorVersion >= 27) instalarLista(mac, options.listFormat);
}

}  // namespace plataforma::simulada
