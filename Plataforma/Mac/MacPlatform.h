#pragma once

// The platform on macOS's own frameworks. Each area is one Mac<Area> class, in one .mm file of this
// folder named after the seam's header it answers (Plataforma/StatusBar.h is answered in
// MacStatusBar.h/.mm). An area not yet written here is answered by the null platform's class.
//
// This header, like the seam, names no Apple type: the Mac's main and the conformance suite include
// it from plain C++.

#include <memory>

#include "Plataforma/Platform.h"

namespace plataforma::mac {

class MacPlatform final : public Platform {
public:
    MacPlatform();
    ~MacPlatform() override;
    MacPlatform(const MacPlatform&) = delete;
    MacPlatform& operator=(const MacPlatform&) = delete;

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
    struct Areas;
    std::unique_ptr<Areas> areas_;
};

}  // namespace plataforma::mac
