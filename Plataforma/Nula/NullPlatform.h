#pragma once

// A platform that does nothing. Every area of the seam is answered by the smallest implementation
// that keeps the seam's promises: no screens, no windows, no events, no time passing; blocks handed
// to the main queue, timers and observers never run; what is set reads back, what is asked of the
// system answers "none" or fails with a description. It exists to link and start the app with the
// seam alone, so it needs no dependency beyond the seam.
//
// Each area is one header here, named after the seam's header it answers (Plataforma/RunLoop.h is
// answered in NullRunLoop.h). A method added to a seam interface stops this target compiling
// ("abstract type") until the null class answers it too.

#include <memory>

#include "Plataforma/Platform.h"

namespace plataforma::nula {

class NullPlatform final : public Platform {
public:
    NullPlatform();
    ~NullPlatform() override;
    NullPlatform(const NullPlatform&) = delete;
    NullPlatform& operator=(const NullPlatform&) = delete;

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

}  // namespace plataforma::nula
