#include "Plataforma/Mac/MacPlatform.h"

#include "Plataforma/Mac/MacAccessibility.h"
#include "Plataforma/Mac/MacAlerts.h"
#include "Plataforma/Mac/MacApplication.h"
#include "Plataforma/Mac/MacBundle.h"
#include "Plataforma/Mac/MacEventMonitors.h"
#include "Plataforma/Mac/MacFileManager.h"
#include "Plataforma/Mac/MacHotKeys.h"
#include "Plataforma/Mac/MacImageSupport.h"
#include "Plataforma/Mac/MacLog.h"
#include "Plataforma/Mac/MacLoginItems.h"
#include "Plataforma/Mac/MacMenus.h"
#include "Plataforma/Mac/MacNotificationCenter.h"
#include "Plataforma/Mac/MacOpenPanels.h"
#include "Plataforma/Mac/MacPreferences.h"
#include "Plataforma/Mac/MacPrivacy.h"
#include "Plataforma/Mac/MacProcessInfo.h"
#include "Plataforma/Mac/MacPropertyListSerialization.h"
#include "Plataforma/Mac/MacRunLoop.h"
#include "Plataforma/Mac/MacScreenCapture.h"
#include "Plataforma/Mac/MacScreens.h"
#include "Plataforma/Mac/MacSecurityScopedBookmarks.h"
#include "Plataforma/Mac/MacSignals.h"
#include "Plataforma/Mac/MacStatusBar.h"
#include "Plataforma/Mac/MacSystemCalls.h"
#include "Plataforma/Mac/MacTasks.h"
#include "Plataforma/Mac/MacText.h"
#include "Plataforma/Mac/MacUpdater.h"
#include "Plataforma/Mac/MacUserDefaults.h"
#include "Plataforma/Mac/MacViews.h"
#include "Plataforma/Mac/MacWindowList.h"
#include "Plataforma/Mac/MacWindows.h"
#include "Plataforma/Mac/MacWorkspace.h"
#include "Plataforma/Nula/NullAccessibility.h"
#include "Plataforma/Nula/NullAlert.h"
#include "Plataforma/Nula/NullApplication.h"
#include "Plataforma/Nula/NullBundle.h"
#include "Plataforma/Nula/NullEventMonitors.h"
#include "Plataforma/Nula/NullFileManager.h"
#include "Plataforma/Nula/NullHotKeys.h"
#include "Plataforma/Nula/NullImage.h"
#include "Plataforma/Nula/NullLayout.h"
#include "Plataforma/Nula/NullLog.h"
#include "Plataforma/Nula/NullLoginItems.h"
#include "Plataforma/Nula/NullMenu.h"
#include "Plataforma/Nula/NullNotifications.h"
#include "Plataforma/Nula/NullOpenPanel.h"
#include "Plataforma/Nula/NullPreferences.h"
#include "Plataforma/Nula/NullPrivacy.h"
#include "Plataforma/Nula/NullProcessInfo.h"
#include "Plataforma/Nula/NullPropertyListSerialization.h"
#include "Plataforma/Nula/NullRunLoop.h"
#include "Plataforma/Nula/NullScreenCapture.h"
#include "Plataforma/Nula/NullScreens.h"
#include "Plataforma/Nula/NullSecurityScopedBookmarks.h"
#include "Plataforma/Nula/NullSignals.h"
#include "Plataforma/Nula/NullStatusBar.h"
#include "Plataforma/Nula/NullSystemCalls.h"
#include "Plataforma/Nula/NullTasks.h"
#include "Plataforma/Nula/NullText.h"
#include "Plataforma/Nula/NullUpdater.h"
#include "Plataforma/Nula/NullUserDefaults.h"
#include "Plataforma/Nula/NullWindowList.h"
#include "Plataforma/Nula/NullWindows.h"
#include "Plataforma/Nula/NullWorkspace.h"

namespace plataforma::mac {

// One of each area, for the life of the platform; one line per area, the Mac class once written.
struct MacPlatform::Areas {
    MacRunLoop runLoop;
    MacBackgroundQueue backgroundQueue;
    MacNotificationCenter center;
    MacUserDefaults defaults;
    MacBundle bundle;
    MacLogSink log;
    MacProcessInfo processInfo;
    MacApplication application;
    MacStatusBar statusBar;
    MacScreens screens;
    MacAlertPresenter alerts;
    MacSignals signals;
    MacImageSupport images;
    MacPrivacy privacy;
    MacTextSystem text;
    MacMenuTracking menus;
    MacWorkspace workspace;
    MacPasteboard pasteboard;
    MacSharingServices sharing;
    MacLoginItemService loginItems;
    MacUpdateFramework updates;
    MacSystemCalls systemCalls;
    MacTasks tasks;
    MacWindowList windowList;
    MacFileManager files;
    MacHotKeys hotKeys;
    MacAccessibility accessibility;
    MacEventMonitors eventMonitors;
    MacWindowFactory windows;
    MacViewLayout layout;
    MacScreenCapture capture;
    MacPreferences preferences;
    MacPropertyListSerialization propertyLists;
    MacSecurityScopedBookmarks bookmarks;
    MacOpenPanels openPanels;
};

MacPlatform::MacPlatform() : areas_(std::make_unique<Areas>()) {}
MacPlatform::~MacPlatform() = default;

RunLoop& MacPlatform::mainRunLoop() { return areas_->runLoop; }
BackgroundQueue& MacPlatform::backgroundQueue() { return areas_->backgroundQueue; }
NotificationCenter& MacPlatform::defaultCenter() { return areas_->center; }
UserDefaults& MacPlatform::standardUserDefaults() { return areas_->defaults; }
Bundle& MacPlatform::mainBundle() { return areas_->bundle; }
LogSink& MacPlatform::logSink() { return areas_->log; }
ProcessInfo& MacPlatform::processInfo() { return areas_->processInfo; }
Application& MacPlatform::sharedApplication() { return areas_->application; }
StatusBar& MacPlatform::systemStatusBar() { return areas_->statusBar; }
Screens& MacPlatform::screens() { return areas_->screens; }
AlertPresenter& MacPlatform::alerts() { return areas_->alerts; }
Signals& MacPlatform::signals() { return areas_->signals; }
ImageSupport& MacPlatform::imageSupport() { return areas_->images; }
Privacy& MacPlatform::privacy() { return areas_->privacy; }
TextSystem& MacPlatform::textSystem() { return areas_->text; }
MenuTracking& MacPlatform::menuTracking() { return areas_->menus; }
Workspace& MacPlatform::workspace() { return areas_->workspace; }
Pasteboard& MacPlatform::generalPasteboard() { return areas_->pasteboard; }
SharingServices& MacPlatform::sharingServices() { return areas_->sharing; }
LoginItemService& MacPlatform::mainAppService() { return areas_->loginItems; }
UpdateFramework& MacPlatform::updateFramework() { return areas_->updates; }
SystemCalls& MacPlatform::systemCalls() { return areas_->systemCalls; }
Tasks& MacPlatform::tasks() { return areas_->tasks; }
EventMonitors& MacPlatform::eventMonitors() { return areas_->eventMonitors; }
WindowList& MacPlatform::windowList() { return areas_->windowList; }
FileManager& MacPlatform::fileManager() { return areas_->files; }
HotKeys& MacPlatform::hotKeys() { return areas_->hotKeys; }
Accessibility& MacPlatform::accessibility() { return areas_->accessibility; }
WindowFactory& MacPlatform::windowFactory() { return areas_->windows; }
ViewLayout& MacPlatform::viewLayout() { return areas_->layout; }
Preferences& MacPlatform::preferences() { return areas_->preferences; }
PropertyListSerialization& MacPlatform::propertyListSerialization() { return areas_->propertyLists; }
SecurityScopedBookmarks& MacPlatform::securityScopedBookmarks() { return areas_->bookmarks; }
OpenPanels& MacPlatform::openPanels() { return areas_->openPanels; }

ScreenCapture& MacPlatform::screenCapture() { return areas_->capture; }

}  // namespace plataforma::mac
