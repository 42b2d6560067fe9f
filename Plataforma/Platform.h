/*
 * Gives the product one way to reach the system: an abstract class with an accessor for each area,
 * and a process-wide slot for the implementation in use. A PlatformScope fills the slot first;
 * then the free functions at the end look up the installed platform and forward to its accessor.
 * Calling them before a scope exists, or after it has ended, aborts the process. The scope does
 * not own the platform, which must therefore outlive it.
 */
#pragma once

#include "Plataforma/Accessibility.h"
#include "Plataforma/Alert.h"
#include "Plataforma/Application.h"
#include "Plataforma/Bundle.h"
#include "Plataforma/EventMonitors.h"
#include "Plataforma/FileManager.h"
#include "Plataforma/HotKeys.h"
#include "Plataforma/Image.h"
#include "Plataforma/Layout.h"
#include "Plataforma/Log.h"
#include "Plataforma/LoginItems.h"
#include "Plataforma/Menu.h"
#include "Plataforma/Notifications.h"
#include "Plataforma/OpenPanel.h"
#include "Plataforma/Preferences.h"
#include "Plataforma/Privacy.h"
#include "Plataforma/ProcessInfo.h"
#include "Plataforma/PropertyListSerialization.h"
#include "Plataforma/RunLoop.h"
#include "Plataforma/ScreenCapture.h"
#include "Plataforma/Screens.h"
#include "Plataforma/SecurityScopedBookmarks.h"
#include "Plataforma/Signals.h"
#include "Plataforma/StatusBar.h"
#include "Plataforma/SystemCalls.h"
#include "Plataforma/Tasks.h"
#include "Plataforma/Text.h"
#include "Plataforma/Updater.h"
#include "Plataforma/UserDefaults.h"
#include "Plataforma/WindowList.h"
#include "Plataforma/Windows.h"
#include "Plataforma/Workspace.h"

namespace plataforma {

// The platform the process runs on. AppKit is process-wide, and so is this: main (or a test)
// installs one platform for the life of the process through a PlatformScope, and every area is
// reached from here.
class Platform {
public:
    // Virtual so that deleting through a Platform pointer also runs the implementation's
    // destructor, which for NullPlatform frees its areas.
    virtual ~Platform() = default;

    // The accessors return references, so an area cannot be reported as missing; a platform
    // without one supplies an object that refuses or does nothing. Being pure virtual, a new
    // accessor must be answered by each concrete platform before that platform compiles.
    virtual RunLoop& mainRunLoop() = 0;
    virtual BackgroundQueue& backgroundQueue() = 0;
    virtual NotificationCenter& defaultCenter() = 0;
    virtual UserDefaults& standardUserDefaults() = 0;
    virtual Bundle& mainBundle() = 0;
    virtual LogSink& logSink() = 0;
    virtual ProcessInfo& processInfo() = 0;
    virtual Application& sharedApplication() = 0;
    virtual StatusBar& systemStatusBar() = 0;
    virtual Screens& screens() = 0;
    virtual AlertPresenter& alerts() = 0;
    virtual Signals& signals() = 0;
    virtual ImageSupport& imageSupport() = 0;
    virtual Privacy& privacy() = 0;
    virtual TextSystem& textSystem() = 0;
    virtual MenuTracking& menuTracking() = 0;
    virtual Workspace& workspace() = 0;
    virtual Pasteboard& generalPasteboard() = 0;
    virtual SharingServices& sharingServices() = 0;
    // The main app's login-item service.
    virtual LoginItemService& mainAppService() = 0;
    virtual UpdateFramework& updateFramework() = 0;
    virtual SystemCalls& systemCalls() = 0;
    virtual Tasks& tasks() = 0;
    virtual WindowList& windowList() = 0;
    virtual FileManager& fileManager() = 0;
    virtual HotKeys& hotKeys() = 0;
    virtual Accessibility& accessibility() = 0;
    virtual EventMonitors& eventMonitors() = 0;
    // The running app's windows are made here.
    virtual WindowFactory& windowFactory() = 0;
    virtual ViewLayout& viewLayout() = 0;
    virtual ScreenCapture& screenCapture() = 0;
    // Other domains' preferences, through the preferences daemon.
    virtual Preferences& preferences() = 0;
    virtual PropertyListSerialization& propertyListSerialization() = 0;
    virtual SecurityScopedBookmarks& securityScopedBookmarks() = 0;
    virtual OpenPanels& openPanels() = 0;

    // The installed platform; calling it with none installed is a programming error.
    static Platform& current();
    // Lets code that may run outside a scope check first, since current() aborts.
    static bool isInstalled();
};

// Installs a platform for as long as it lives; scopes do not nest.
class PlatformScope {
public:
    // Aborts if a platform is already installed, even the same one. Declare the platform before
    // the scope: locals are destroyed in reverse order, so the slot is then cleared while the
    // platform still exists.
    explicit PlatformScope(Platform& platform);
    // Empties the slot without destroying the platform, so a later scope can install another: two
    // scopes one after the other work, two alive at once abort.
    ~PlatformScope();
    // A copy would empty the slot when it died, while the first scope was still alive.
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;
};

// The areas, as the product names them.
inline RunLoop& mainRunLoop() { return Platform::current().mainRunLoop(); }
// The platform is looked up again on each call and nothing is cached, so a reference kept from an
// earlier scope still belongs to that scope's platform.
inline BackgroundQueue& backgroundQueue() { return Platform::current().backgroundQueue(); }
inline NotificationCenter& defaultCenter() { return Platform::current().defaultCenter(); }
inline UserDefaults& standardUserDefaults() { return Platform::current().standardUserDefaults(); }
inline Bundle& mainBundle() { return Platform::current().mainBundle(); }
inline ProcessInfo& processInfo() { return Platform::current().processInfo(); }
inline Application& sharedApplication() { return Platform::current().sharedApplication(); }
inline StatusBar& systemStatusBar() { return Platform::current().systemStatusBar(); }
inline Screens& screens() { return Platform::current().screens(); }
inline Signals& signals() { return Platform::current().signals(); }
inline Privacy& privacy() { return Platform::current().privacy(); }
inline TextSystem& textSystem() { return Platform::current().textSystem(); }
// Named differently from the accessor it forwards to, as is defaultFileManager() below.
inline Workspace& sharedWorkspace() { return Platform::current().workspace(); }
inline Pasteboard& generalPasteboard() { return Platform::current().generalPasteboard(); }
inline LoginItemService& mainAppService() { return Platform::current().mainAppService(); }
inline SystemCalls& systemCalls() { return Platform::current().systemCalls(); }
inline Tasks& tasks() { return Platform::current().tasks(); }
inline WindowList& windowList() { return Platform::current().windowList(); }
inline FileManager& defaultFileManager() { return Platform::current().fileManager(); }
inline HotKeys& hotKeys() { return Platform::current().hotKeys(); }
inline Accessibility& accessibility() { return Platform::current().accessibility(); }
inline EventMonitors& eventMonitors() { return Platform::current().eventMonitors(); }
inline WindowFactory& windowFactory() { return Platform::current().windowFactory(); }
inline ViewLayout& viewLayout() { return Platform::current().viewLayout(); }
inline ScreenCapture& screenCapture() { return Platform::current().screenCapture(); }
inline Preferences& preferences() { return Platform::current().preferences(); }
inline PropertyListSerialization& propertyListSerialization() {
    return Platform::current().propertyListSerialization();
}
inline SecurityScopedBookmarks& securityScopedBookmarks() {
    return Platform::current().securityScopedBookmarks();
}
inline OpenPanels& openPanels() { return Platform::current().openPanels(); }
// Takes the time from the installed platform's main loop, not from the system clock, so a platform
// controls what time the product sees. Under the null one it is a default Date at each call, and
// two readings differ by nothing.
inline Date now() { return mainRunLoop().now(); }

}  // namespace plataforma
