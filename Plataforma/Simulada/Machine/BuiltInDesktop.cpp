/*
 * Fills a simulated machine with screens, agents, other apps and their menu bar items.
 * installBuiltInDesktop drives the work from the tables below: it walks the icons from the clock
 * leftwards to work out their positions, adds apps and items in start order, then looks the
 * system's items up by title to adjust how they answer Accessibility. The tables are tied together
 * by their strings, so renaming an entry in one can detach it from another.
 */
#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"

namespace plataforma::simulada {

namespace {

struct Icon {
    std::string_view owner;
    // The key the start order is sorted by, and the text installList compares to pick the apps
    // listed by executable.
    std::string_view appName;
    // For the system's items this has to equal the item text of an Extra, or describeExtras will
    // not find them.
    std::string_view title;
    // Also the step to the next position, so changing one width moves every item further left on
    // the bar.
    CGFloat width;
};

// Right to left, from the clock; Control Center's own item first, pinned there.
constexpr auto system = std::array{
    Icon{"com.apple.controlcenter", "Central de Controle", "Central", 30},
    Icon{"com.apple.controlcenter", "Central de Controle", "Bateria", 38},
    Icon{"com.apple.controlcenter", "Central de Controle", "Wi-Fi", 30},
    Icon{"com.apple.Spotlight", "Spotlight", "Spotlight", 30},
};

// Right to left, after the system's items. Invented apps, with icon-sized widths; the two that show
// a reading (the weather, a countdown) are wider.
constexpr auto others = std::array{
    Icon{"com.exemplo.lembretes", "Lembretes", "Lembretes", 28},
    Icon{"com.exemplo.teclas", "Teclas", "Teclas", 28},
    Icon{"com.exemplo.timer", "Timer", "Timer", 52},
    Icon{"com.exemplo.cores", "Cores", "Cores", 26},
    Icon{"com.exemplo.tradutor", "Tradutor", "Tradutor", 30},
    Icon{"com.exemplo.copia", "Cópia", "Cópia", 28},
    Icon{"com.exemplo.vpn", "VPN", "VPN", 30},
    Icon{"com.exemplo.clima", "Clima", "Clima", 44},
    Icon{"com.exemplo.notas", "Notas", "Notas", 26},
    Icon{"com.exemplo.musica", "Música", "Música", 30},
    Icon{"com.exemplo.conversa", "Conversa", "Conversa", 28},
    Icon{"com.exemplo.nuvem", "Nuvem", "Nuvem", 30},
};

constexpr Rect laptop = Rect::make(0, 0, 1440, 900);
constexpr Rect laptopComNotch = Rect::make(0, 0, 1352, 878);
// Centred on 1352 points, the notch spans 586 to 766 and leaves 586 points to its right. The
// sixteen items take 508 of those (128 for the system's, 380 for the others) and the clock needs
// its share too, so widening an icon can push the leftmost one under the notch.
constexpr CGFloat notchWidth = 180;

// The system's agents that show items, or may: background-only but Spotlight. They run before any
// app of the person's.
struct Agent {
    std::string_view id;
    std::string_view name;
    std::string_view path;
    ActivationPolicy policy;
};

constexpr auto agents = std::array{
    Agent{"com.apple.controlcenter", "Central de Controle", "/System/Library/CoreServices/ControlCenter.app",
          ActivationPolicy::prohibited},
    Agent{"com.apple.systemuiserver", "SystemUIServer", "/System/Library/CoreServices/SystemUIServer.app",
          ActivationPolicy::prohibited},
    Agent{"com.apple.TextInputMenuAgent", "TextInputMenuAgent",
          "/System/Library/CoreServices/TextInputMenuAgent.app", ActivationPolicy::prohibited},
    Agent{"com.apple.MenuBarAgent", "MenuBarAgent", "/System/Library/CoreServices/MenuBarAgent.app",
          ActivationPolicy::prohibited},
    Agent{"com.apple.Spotlight", "Spotlight", "/System/Library/CoreServices/Spotlight.app",
          ActivationPolicy::accessory},
};

// The system's items carry their name in the description, not the title, and name their menu
// extra in their first child's identifier.
struct Extra {
    std::string_view item;
    std::string_view identifier;
};

constexpr auto extras = std::array{
    Extra{"Central", "com.apple.menuextra.controlcenter"},
    Extra{"Bateria", "com.apple.menuextra.battery"},
    Extra{"Wi-Fi", "com.apple.menuextra.wifi"},
    Extra{"Spotlight", "com.apple.menuextra.spotlight"},
};

// Before macOS 27 this adds all five agents; from 27 on it adds only SystemUIServer,
// TextInputMenuAgent and Spotlight.
void startAgents(SimulatedMac& mac) {
    const bool macOS27 = mac.systemVersion().majorVersion >= 27;
    for (const auto& agent : agents)
        // On macOS 27 the system's agents started those two with the machine.
        if (!macOS27 || (agent.name != "MenuBarAgent" && agent.id != "com.apple.controlcenter"))
            mac.addApp(std::string(agent.id),
                       ProcessDescription{std::string(agent.id), std::string(agent.path), agent.policy,
                                          std::string(agent.name), std::nullopt});
}

// Needs the status items to be on the bar already, because it finds each one by its title; an
// extra with no such item is skipped.
void describeExtras(SimulatedMac& mac) {
    for (const auto& extra : extras) {
        auto item = mac.findItem(extra.item);
        if (!item) continue;
        auto& accessibleMachine = mac.accessibility().item(item->id);
        accessibleMachine.answers["AXTitle"] = AXAttributeResult::failed(AXError::noValue);
        accessibleMachine.children = {std::string(extra.identifier)};
    }
}

void installList(SimulatedMac& mac, PropertyListFormat format) {
    // A list an earlier session left in the home folder is the system's as it was left.
    if (mac.fileSystem().contentsAt(controlCenterFilePath())) {
        // Both readers are told to load the file that is already there, and the return keeps the
        // rows below from replacing it.
        mac.menuBarAgentReads();
        mac.controlCenterReads();
        return;
    }
    std::vector<TrackedApp> apps;
    // The table runs right to left, so walking it backwards lists the apps as they appear from
    // left to right: Nuvem first, Lembretes last.
    for (auto it = others.rbegin(); it != others.rend(); ++it) {
        TrackedApp app{std::string(it->owner), std::nullopt, true};
        if (it->appName == "Cópia" || it->appName == "Notas" || it->appName == "Timer")
            app.executable = "/Applications/" + std::string(it->appName) + ".app/Contents/MacOS/" +
                             std::string(it->appName);
        apps.push_back(std::move(app));
    }
    apps.push_back({mac.appBundleIdentifier(), std::nullopt, true});
    apps.push_back({"com.exemplo.antigo", "/Applications/Antigo.app/Contents/MacOS/Antigo", true});
    apps.push_back({"com.exemplo.removido", std::nullopt, true});
    installControlCenterList(mac, trackedApplicationsList(apps), format);
}

}  // namespace

void installBuiltInDesktop(SimulatedMac& mac, BuiltInDesktopOptions options) {
    mac.accessibility().setRoundTripLatency(options.accessibilityRoundTrip);
    const Rect main = options.notchedLaptop ? laptopComNotch : laptop;
    std::vector<Screen> screens{options.notchedLaptop ? SimulatedScreens::withNotch(main, notchWidth)
                                                      : SimulatedScreens::withMenuBar(main)};
    // Rectangles grow upwards from the origin, so aligning the top edges takes a negative y:
    // beside the 1440 × 900 screen the second starts at (1440, -180) and its top is again at 900.
    // Beside the notched one it starts at (1352, -202).
    if (options.secondScreen)
        screens.push_back(
            SimulatedScreens::withMenuBar(Rect::make(main.maxX(), main.maxY() - 1080, 1920, 1080)));
    mac.setScreens(std::move(screens));
    startAgents(mac);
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
    struct PlacedItem {
        // Points into the static tables above, so it stays valid through the sort and can be
        // compared by address below.
        const Icon* icon;
        std::string autosave;
        double position;
    };
    std::vector<PlacedItem> items;
    // Starts at the clock's left edge. Each item takes the running value before its own width is
    // added: the system's items lie 0, 30, 68 and 98 points past the clock, and the others begin
    // at 128.
    double position = MenuBar::clockMargin + MenuBar::clockWidth;
    int number = 0;
    for (const auto& icon : system) {
        // One counter runs over all the system's items, whoever owns them, so Spotlight's gets
        // Item-3. Each of the other apps has a single item, which is why theirs are all Item-0.
        items.push_back({&icon, "Item-" + std::to_string(number++), position});
        position += icon.width;
    }
    for (const auto& icon : others) {
        items.push_back({&icon, "Item-0", position});
        position += icon.width;
    }
    // Only the order of arrival changes here, since the positions are already fixed. The first
    // four entries, the system's, stay in front. Names compare byte by byte, so an accented letter
    // sorts after the plain ones: Cópia comes after Cores.
    std::stable_sort(
        items.begin() + system.size(), items.end(),
        [](const PlacedItem& a, const PlacedItem& b) { return a.icon->appName < b.icon->appName; });

    for (const auto& [icon, autosave, stored] : items) {
        // Runs once per item, not once per app, so Control Center's identifier is passed three
        // times.
        mac.addApp(std::string(icon->owner), std::string(icon->appName));
        // The last argument compares addresses, not owners: three items belong to Control Center,
        // but only the first entry of the table is pinned.
        mac.addStatusItem(OtherStatusItem{std::string(icon->owner), std::string(icon->title), icon->width,
                                          autosave, stored, std::string(icon->title),
                                          icon == &system.front()});
    }
    describeExtras(mac);
    if (mac.systemVersion().majorVersion >= 27) installList(mac, options.listFormat);
}

}  // namespace plataforma::simulada
