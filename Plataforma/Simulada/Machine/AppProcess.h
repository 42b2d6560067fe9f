#pragma once

// One run of the app: what a process has of its own (its run loop and queues, notification centre,
// standard user defaults, main bundle, process info, windows, shared application, status bar,
// signals, update framework and event monitors), built when the machine launches it and torn down
// when the run ends.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/ProcessRunLoop.h"
#include "Plataforma/Simulada/Machine/SimulatedBackgroundQueue.h"
#include "Plataforma/Simulada/Machine/SimulatedBundle.h"
#include "Plataforma/Simulada/Machine/SimulatedEventMonitors.h"
#include "Plataforma/Simulada/Machine/SimulatedMacOptions.h"
#include "Plataforma/Simulada/Machine/SimulatedNotificationCenter.h"
#include "Plataforma/Simulada/Machine/SimulatedProcessInfo.h"
#include "Plataforma/Simulada/Machine/SimulatedSignals.h"
#include "Plataforma/Simulada/Machine/SimulatedUpdateFramework.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/MenuBar/SimulatedStatusBar.h"
#include "Plataforma/Simulada/Storage/SimulatedUserDefaults.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"

namespace plataforma::simulada {

class DefaultsStorage;
class MenuBar;
class SimulatedAlerts;
class SimulatedScreens;
class SimulatedWorkspace;

// What a process is started with: the machine's parts it reaches, and how it calls back into the
// machine.
struct ProcessStart {
    int run = 0;
    int processIdentifier = 0;
    // The bundle's languages, fixed at launch.
    std::vector<std::string> languages;
    const SimulatedMacOptions& options;
    VirtualClock& clock;
    const double& wallClockOffset;
    LogSink& log;
    DefaultsStorage& storage;
    const std::string& bundleIdentifier;
    const SimulatedScreens& screens;
    MenuBar& menuBar;
    SimulatedAlerts& alerts;
    SimulatedWorkspace& workspace;
    const std::optional<std::filesystem::path>& feed;
    const std::optional<SimulatedUpdateFramework::Offer>& offer;
    const Point& pointer;
    // Runs app code from the process's loop.
    std::function<void(const std::function<void()>&)> runAppCode;
    // The app asked to terminate.
    std::function<void()> terminate;
    // performClick on one of its status items.
    std::function<void(BarItem&)> clickItem;
};

// Declared in the order it is built; it is torn down in the reverse order.
struct AppProcess {
    explicit AppProcess(ProcessStart start);

    int run;
    ProcessRunLoop loop;
    SimulatedBackgroundQueue background;
    SimulatedNotificationCenter center;
    SimulatedUserDefaults defaults;
    SimulatedBundle bundle;
    SimulatedProcessInfo info;
    SimulatedWindows windows;
    SimulatedApplication app;
    SimulatedStatusBar statusBar;
    SimulatedSignals signals;
    SimulatedUpdateFramework updates;
    SimulatedEventMonitors monitors;
};

}  // namespace plataforma::simulada
