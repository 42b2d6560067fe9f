#pragma once

// How a simulated Mac is set up: where its preferences live, the system it runs, the app's bundle,
// and the choices it makes where a Mac's behaviour is not known.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/ProcessInfo.h"
#include "Plataforma/Simulada/Machine/SimulatedLog.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Valores/Date.h"

namespace plataforma::simulada {

struct SimulatedMacOptions {
    // Where the preferences live as files (<home>/Library/Preferences); in memory when absent.
    std::optional<std::filesystem::path> homeFolder;
    OperatingSystemVersion systemVersion{14, 5, 0};
    // The system's preferred languages, used when the app's domain has no "AppleLanguages".
    std::vector<std::string> systemLanguages{"pt-BR"};
    std::string bundlePath = "/Applications/Quandri.app";
    // The app's resources: Info.plist (whose CFBundleIdentifier names the app's domain) and *.lproj.
    std::filesystem::path resources = QUANDRI_RECURSOS;
    // How long a new status item waits before the menu bar lays it out.
    double statusItemLayoutLatency = 0.1;
    // Whether a tracking area that reports entering and leaving only (no mouse-moved option) makes
    // the pointer's movements over it reach its window, and so the app's local monitors. Not known
    // for a Mac: both are run.
    bool mouseMovedInEnteredExitedAreas = true;
    // The order of an app's status items among its extras menu bar's children: the order the app
    // made them (false) or their order on the bar, left to right. Not documented: both are run.
    bool extrasMenuBarChildrenByPosition = false;
    // Whether the preferences daemon, when a synchronize of a path domain fails, goes on serving the
    // values set from memory (true) or drops them and serves the file (false). Not known for a Mac.
    bool failedSynchronizeKeepsValues = false;
    // When the system's agents (the menu bar's, Control Center's) apply a write of what they serve:
    // at the synchronize that wrote it, or only when they start again. Not known for a Mac.
    enum class AgentsRead { atSynchronize, onlyAtStart };
    AgentsRead agentsRead = AgentsRead::atSynchronize;
    // Whether the app's own activate() and activateIgnoringOtherApps() are declined while another
    // app is active, as macOS 14's cooperative activation may do (how often a Mac declines is not
    // known: both are run). Then an alert or a panel of an ordinary level comes up behind that app.
    bool activationMayBeDeclined = false;
    // A dark desktop picture: the menu bar takes the dark appearance over it, its text and template
    // images white, though the system stays in Light Mode (menus, alerts and windows light).
    bool darkWallpaper = false;
    bool echoLogToStandardError = false;
    // How many entries the system log holds before each new one drops the oldest.
    std::size_t logCapacity = SimulatedLog::defaultCapacity;
    // The environment each run of the app starts with.
    std::map<std::string, std::string> environment;
    Date start = VirtualClock::defaultStart;
};

}  // namespace plataforma::simulada
