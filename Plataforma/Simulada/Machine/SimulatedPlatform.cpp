/*
 * Answers each request for a platform area from one of two owners: the machine's areas, held as
 * references, or the process last given to setProcess, held as a plain pointer. Getters for a
 * process's areas go through process(), which stops the program when there is none. The main run
 * loop and the background queue fall back to the machine's instead, and the rest never look at
 * process_. Nothing is created or cached here, so the choice is made anew at each call.
 */
#include "Plataforma/Simulada/Machine/SimulatedPlatform.h"

#include <cstdio>
#include <cstdlib>

#include "Plataforma/Simulada/Machine/AppProcess.h"
#include "Plataforma/Simulada/Machine/SimulatedHotKeys.h"
#include "Plataforma/Simulada/Machine/SimulatedLog.h"
#include "Plataforma/Simulada/Machine/SimulatedLoginItemService.h"
#include "Plataforma/Simulada/Machine/SimulatedPasteboard.h"
#include "Plataforma/Simulada/Machine/SimulatedPrivacy.h"
#include "Plataforma/Simulada/Machine/SimulatedSharingServices.h"
#include "Plataforma/Simulada/Machine/SimulatedSystemCalls.h"
#include "Plataforma/Simulada/Machine/SimulatedTasks.h"
#include "Plataforma/Simulada/MenuBar/SimulatedAccessibility.h"
#include "Plataforma/Simulada/MenuBar/SimulatedLayout.h"
#include "Plataforma/Simulada/MenuBar/SimulatedMenuTracking.h"
#include "Plataforma/Simulada/MenuBar/SimulatedWorkspace.h"
#include "Plataforma/Simulada/Storage/SimulatedBookmarks.h"
#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"
#include "Plataforma/Simulada/Storage/SimulatedPreferences.h"
#include "Plataforma/Simulada/Storage/SimulatedPropertyListSerialization.h"
#include "Plataforma/Simulada/Windows/PopplerImageSupport.h"
#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"
#include "Plataforma/Simulada/Windows/SimulatedOpenPanels.h"
#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Simulada/Windows/SimulatedWindowList.h"

namespace plataforma::simulada {

// The single gate to the areas that live in a process. The getters return references, which have
// no null to report a missing process with, so the failure has to end here; area only words the
// message.
AppProcess& SimulatedPlatform::process(const char* area) {
    if (!process_) {
        // Between runs sharedApplication() prints "simulated Mac: the shared application belongs
        // to a process, and the app is not running" and aborts. The text goes to stderr, which is
        // not held back in a buffer that abort could lose.
        std::fprintf(stderr, "simulated Mac: %s belongs to a process, and the app is not running\n", area);
        std::abort();
    }
    return *process_;
}

// Bypasses process(), so a call between runs gets the machine's clock instead of an abort. A
// reference kept across setProcess still names the loop chosen when it was asked for.
RunLoop& SimulatedPlatform::mainRunLoop() {
    if (process_) return process_->loop;
    return machine_.clock;
}

// Tests the same pointer as mainRunLoop, so loop and queue change owner together.
BackgroundQueue& SimulatedPlatform::backgroundQueue() {
    if (process_) return process_->background;
    return machine_.machineQueue;
}

NotificationCenter& SimulatedPlatform::defaultCenter() { return process("the default centre").center; }
UserDefaults& SimulatedPlatform::standardUserDefaults() {
    return process("the standard user defaults").defaults;
}
Bundle& SimulatedPlatform::mainBundle() { return process("the main bundle").bundle; }
ProcessInfo& SimulatedPlatform::processInfo() { return process("the process info").info; }
Application& SimulatedPlatform::sharedApplication() { return process("the shared application").app; }
StatusBar& SimulatedPlatform::systemStatusBar() { return process("the system status bar").statusBar; }
Signals& SimulatedPlatform::signals() { return process("the signals").signals; }
WindowFactory& SimulatedPlatform::windowFactory() { return process("the windows").windows; }
EventMonitors& SimulatedPlatform::eventMonitors() { return process("the event monitors").monitors; }
UpdateFramework& SimulatedPlatform::updateFramework() { return process("the update framework").updates; }

// These answer whether or not a process is set. Each return turns a concrete type into its
// interface, which needs the complete class; the header only declares the classes, hence the long
// list of includes above.
LogSink& SimulatedPlatform::logSink() { return machine_.log; }
Screens& SimulatedPlatform::screens() { return machine_.screens; }
AlertPresenter& SimulatedPlatform::alerts() { return machine_.alerts; }
ImageSupport& SimulatedPlatform::imageSupport() { return machine_.images; }
Privacy& SimulatedPlatform::privacy() { return machine_.privacy; }
TextSystem& SimulatedPlatform::textSystem() { return machine_.text; }
MenuTracking& SimulatedPlatform::menuTracking() { return machine_.menus; }
Workspace& SimulatedPlatform::workspace() { return machine_.workspace; }
Pasteboard& SimulatedPlatform::generalPasteboard() { return machine_.pasteboard; }
SharingServices& SimulatedPlatform::sharingServices() { return machine_.sharing; }
LoginItemService& SimulatedPlatform::mainAppService() { return machine_.loginItems; }
SystemCalls& SimulatedPlatform::systemCalls() { return machine_.systemCalls; }
Tasks& SimulatedPlatform::tasks() { return machine_.tasks; }
WindowList& SimulatedPlatform::windowList() { return machine_.windowList; }
FileManager& SimulatedPlatform::fileManager() { return machine_.files; }
HotKeys& SimulatedPlatform::hotKeys() { return machine_.hotKeys; }
Accessibility& SimulatedPlatform::accessibility() { return machine_.accessibility; }
ViewLayout& SimulatedPlatform::viewLayout() { return machine_.layout; }
ScreenCapture& SimulatedPlatform::screenCapture() { return machine_.capture; }
Preferences& SimulatedPlatform::preferences() { return machine_.preferences; }
PropertyListSerialization& SimulatedPlatform::propertyListSerialization() { return machine_.plists; }
SecurityScopedBookmarks& SimulatedPlatform::securityScopedBookmarks() { return machine_.bookmarks; }
OpenPanels& SimulatedPlatform::openPanels() { return machine_.panels; }

}  // namespace plataforma::simulada
