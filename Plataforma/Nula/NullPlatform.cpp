/*
 * Builds one set of inert areas and hands out references to them through the Platform interface.
 * The constructor allocates the whole set in one block, the accessors only pick a member from it,
 * and the destructor frees it. The areas do not know each other: each is made without arguments,
 * so a call to one never reaches another through this class. Whatever an area does or refuses is
 * decided in its own header; this code only ties each accessor to its member.
 */
#include "Plataforma/Nula/NullPlatform.h"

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

namespace plataforma::nula {

// One of each area, for the life of the platform.
struct NullPlatform::Areas {
    NullRunLoop runLoop;
    // Declared with the run loop in NullRunLoop.h, not in a header of its own.
    NullBackgroundQueue backgroundQueue;
    NullNotificationCenter center;
    NullUserDefaults defaults;
    NullBundle bundle;
    NullLogSink log;
    NullProcessInfo processInfo;
    NullApplication application;
    NullStatusBar statusBar;
    // Owns the empty vector that its screens() returns by reference, so that reference too is good
    // only while the platform lives.
    NullScreens screens;
    NullAlertPresenter alerts;
    NullSignals signals;
    NullImageSupport images;
    NullPrivacy privacy;
    NullTextSystem text;
    NullMenuTracking menus;
    NullWorkspace workspace;
    // The pasteboard and the sharing services both come from NullWorkspace.h.
    NullPasteboard pasteboard;
    NullSharingServices sharing;
    NullLoginItemService loginItems;
    NullUpdateFramework updates;
    NullSystemCalls systemCalls;
    NullTasks tasks;
    NullWindowList windowList;
    NullFileManager files;
    NullHotKeys hotKeys;
    NullAccessibility accessibility;
    NullEventMonitors eventMonitors;
    // Keeps no list of the windows it makes; they live as long as the caller's shared pointers,
    // even past the platform.
    NullWindowFactory windows;
    NullViewLayout layout;
    NullScreenCapture capture;
    NullPreferences preferences;
    NullPropertyListSerialization propertyLists;
    NullSecurityScopedBookmarks bookmarks;
    NullOpenPanels openPanels;
};

// Allocates here because the header only declares Areas, and make_unique needs the full struct.
// The pointer is never reassigned, and the class can be neither copied nor moved, so the accessors
// use it without a null check.
NullPlatform::NullPlatform() : areas_(std::make_unique<Areas>()) {}
// Defaulted here, where Areas is complete: unique_ptr must see the whole type to delete it, and a
// default in the header would not compile.
NullPlatform::~NullPlatform() = default;

// Repeated calls return the same object, so its address is stable, but a reference kept after the
// platform is destroyed dangles. The same holds for the accessors below.
RunLoop& NullPlatform::mainRunLoop() { return areas_->runLoop; }
BackgroundQueue& NullPlatform::backgroundQueue() { return areas_->backgroundQueue; }
NotificationCenter& NullPlatform::defaultCenter() { return areas_->center; }
UserDefaults& NullPlatform::standardUserDefaults() { return areas_->defaults; }
Bundle& NullPlatform::mainBundle() { return areas_->bundle; }
LogSink& NullPlatform::logSink() { return areas_->log; }
ProcessInfo& NullPlatform::processInfo() { return areas_->processInfo; }
Application& NullPlatform::sharedApplication() { return areas_->application; }
StatusBar& NullPlatform::systemStatusBar() { return areas_->statusBar; }
Screens& NullPlatform::screens() { return areas_->screens; }
AlertPresenter& NullPlatform::alerts() { return areas_->alerts; }
Signals& NullPlatform::signals() { return areas_->signals; }
ImageSupport& NullPlatform::imageSupport() { return areas_->images; }
Privacy& NullPlatform::privacy() { return areas_->privacy; }
TextSystem& NullPlatform::textSystem() { return areas_->text; }
MenuTracking& NullPlatform::menuTracking() { return areas_->menus; }
Workspace& NullPlatform::workspace() { return areas_->workspace; }
Pasteboard& NullPlatform::generalPasteboard() { return areas_->pasteboard; }
SharingServices& NullPlatform::sharingServices() { return areas_->sharing; }
// The accessor takes the seam's name and the member the area's, so the two can differ, as here and
// in imageSupport().
LoginItemService& NullPlatform::mainAppService() { return areas_->loginItems; }
UpdateFramework& NullPlatform::updateFramework() { return areas_->updates; }
SystemCalls& NullPlatform::systemCalls() { return areas_->systemCalls; }
Tasks& NullPlatform::tasks() { return areas_->tasks; }
EventMonitors& NullPlatform::eventMonitors() { return areas_->eventMonitors; }
WindowList& NullPlatform::windowList() { return areas_->windowList; }
FileManager& NullPlatform::fileManager() { return areas_->files; }
HotKeys& NullPlatform::hotKeys() { return areas_->hotKeys; }
Accessibility& NullPlatform::accessibility() { return areas_->accessibility; }
WindowFactory& NullPlatform::windowFactory() { return areas_->windows; }
ViewLayout& NullPlatform::viewLayout() { return areas_->layout; }
Preferences& NullPlatform::preferences() { return areas_->preferences; }
PropertyListSerialization& NullPlatform::propertyListSerialization() { return areas_->propertyLists; }
SecurityScopedBookmarks& NullPlatform::securityScopedBookmarks() { return areas_->bookmarks; }
OpenPanels& NullPlatform::openPanels() { return areas_->openPanels; }

ScreenCapture& NullPlatform::screenCapture() { return areas_->capture; }

}  // namespace plataforma::nula
