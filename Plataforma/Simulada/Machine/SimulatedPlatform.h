#pragma once

// The simulated Mac's platform side: what the app's process reaches through the seam. The areas of
// the machine (the log, the screens, the menu tracking, the file manager, ...) are the machine's
// own and answer between runs too; those of a process (the run loop, the defaults, the main
// bundle, the shared application, ...) are the running process's, and asking for one between runs
// is a programming error. Between runs the main run loop and the background queue are the
// machine's. Install it with plataforma::PlatformScope (SimulatedMac::platform()).

#include "Plataforma/Platform.h"

namespace plataforma::simulada {

struct AppProcess;
class PopplerImageSupport;
class SimulatedAccessibility;
class SimulatedAlerts;
class SimulatedBackgroundQueue;
class SimulatedBookmarks;
class SimulatedFileSystem;
class SimulatedHotKeys;
class SimulatedLayout;
class SimulatedLog;
class SimulatedLoginItemService;
class SimulatedMenuTracking;
class SimulatedOpenPanels;
class SimulatedPasteboard;
class SimulatedPreferences;
class SimulatedPrivacy;
class SimulatedPropertyListSerialization;
class SimulatedScreenCapture;
class SimulatedScreens;
class SimulatedSharingServices;
class SimulatedSystemCalls;
class SimulatedTasks;
class SimulatedTextSystem;
class SimulatedWindowList;
class SimulatedWorkspace;
class VirtualClock;

// The machine's areas, as the app's process reaches them.
struct MachineAreas {
    VirtualClock& clock;
    SimulatedBackgroundQueue& machineQueue;
    SimulatedLog& log;
    SimulatedScreens& screens;
    SimulatedAlerts& alerts;
    PopplerImageSupport& images;
    SimulatedPrivacy& privacy;
    SimulatedTextSystem& text;
    SimulatedMenuTracking& menus;
    SimulatedWorkspace& workspace;
    SimulatedPasteboard& pasteboard;
    SimulatedSharingServices& sharing;
    SimulatedLoginItemService& loginItems;
    SimulatedSystemCalls& systemCalls;
    SimulatedTasks& tasks;
    SimulatedWindowList& windowList;
    SimulatedFileSystem& files;
    SimulatedHotKeys& hotKeys;
    SimulatedAccessibility& accessibility;
    SimulatedLayout& layout;
    SimulatedScreenCapture& capture;
    SimulatedPreferences& preferences;
    SimulatedPropertyListSerialization& plists;
    SimulatedBookmarks& bookmarks;
    SimulatedOpenPanels& panels;
};

class SimulatedPlatform final : public Platform {
public:
    explicit SimulatedPlatform(MachineAreas machine) : machine_(machine) {}

    // The running process, whose areas the seam hands out; null between runs.
    void setProcess(AppProcess* process) { process_ = process; }

    RunLoop& mainRunLoop() override;
    BackgroundQueue& backgroundQueue() override;
    NotificationCenter& defaultCenter() override;
    UserDefaults& standardUserDefaults() override;
    Bundle& mainBundle() override;
    LogSink& logSink() override;
    ProcessInfo& processInfo() override;
    Application& sharedApplication() override;
    StatusBar& systemStatusBar() override;
    Screens& screens() override;
    AlertPresenter& alerts() override;
    Signals& signals() override;
    ImageSupport& imageSupport() override;
    Privacy& privacy() override;
    TextSystem& textSystem() override;
    MenuTracking& menuTracking() override;
    Workspace& workspace() override;
    Pasteboard& generalPasteboard() override;
    SharingServices& sharingServices() override;
    LoginItemService& mainAppService() override;
    UpdateFramework& updateFramework() override;
    SystemCalls& systemCalls() override;
    Tasks& tasks() override;
    WindowList& windowList() override;
    FileManager& fileManager() override;
    HotKeys& hotKeys() override;
    Accessibility& accessibility() override;
    EventMonitors& eventMonitors() override;
    WindowFactory& windowFactory() override;
    ViewLayout& viewLayout() override;
    ScreenCapture& screenCapture() override;
    Preferences& preferences() override;
    PropertyListSerialization& propertyListSerialization() override;
    SecurityScopedBookmarks& securityScopedBookmarks() override;
    OpenPanels& openPanels() override;

private:
    AppProcess& process(const char* area);

    MachineAreas machine_;
    AppProcess* process_ = nullptr;
};

}  // namespace plataforma::simulada
