#include "Plataforma/Mac/MacApplication.h"

#import <AppKit/AppKit.h>
#include <cstdlib>

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/MacEventMonitors.h"
#include "Plataforma/Mac/MacText.h"
#include "Plataforma/Mac/MacWindows.h"
#include "Plataforma/Mac/MacWorkspace.h"

@interface QuandriApplicationDelegate : NSObject <NSApplicationDelegate>
- (instancetype)initWithDelegate:(std::weak_ptr<plataforma::ApplicationDelegate>)delegate
    NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@end

@implementation QuandriApplicationDelegate {
    std::weak_ptr<plataforma::ApplicationDelegate> _delegate;
}

- (instancetype)initWithDelegate:(std::weak_ptr<plataforma::ApplicationDelegate>)delegate {
    if ((self = [super init])) _delegate = std::move(delegate);
    return self;
}

- (void)applicationDidFinishLaunching:(NSNotification*)notification {
    (void)notification;
    if (auto delegate = _delegate.lock()) delegate->applicationDidFinishLaunching();
}

- (void)applicationWillTerminate:(NSNotification*)notification {
    (void)notification;
    if (auto delegate = _delegate.lock()) delegate->applicationWillTerminate();
}

- (BOOL)applicationShouldHandleReopen:(NSApplication*)sender hasVisibleWindows:(BOOL)flag {
    (void)sender;
    if (auto delegate = _delegate.lock()) return delegate->applicationShouldHandleReopen(flag) ? YES : NO;
    return YES;
}

@end

namespace plataforma::mac {

MacApplication::MacApplication() { [NSApplication sharedApplication]; }

void MacApplication::setDelegate(std::weak_ptr<ApplicationDelegate> delegate) {
    delegate_ = [[QuandriApplicationDelegate alloc] initWithDelegate:std::move(delegate)];
    NSApp.delegate = delegate_;
}

void MacApplication::setActivationPolicy(ActivationPolicy policy) {
    [NSApp setActivationPolicy:static_cast<NSApplicationActivationPolicy>(policy)];
}

ActivationPolicy MacApplication::activationPolicy() const {
    return static_cast<ActivationPolicy>(NSApp.activationPolicy);
}

void MacApplication::run() { [NSApp run]; }

void MacApplication::terminate() {
    // AppKit tells the delegate and exits the process from inside terminate:. It returns only when
    // termination was put off, which nothing in this app asks for; the process ends either way.
    [NSApp terminate:nil];
    std::exit(EXIT_SUCCESS);
}

void MacApplication::activateIgnoringOtherApps() {
    // Deprecated in macOS 14 for the cooperative activate, but still the call that takes the focus
    // unasked, which is what the seam names here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    [NSApp activateIgnoringOtherApps:YES];
#pragma clang diagnostic pop
}

void MacApplication::activate() { [NSApp activate]; }

void MacApplication::yieldActivationToApplication(const RunningApplication& application) {
    if (NSRunningApplication* ns = toNSRunningApplication(application))
        [NSApp yieldActivationToApplication:ns];
}

void MacApplication::hide() { [NSApp hide:nil]; }

void MacApplication::unhideWithoutActivation() { [NSApp unhideWithoutActivation]; }

std::vector<Window*> MacApplication::windows() const {
    // orderedWindows leaves panels out: the app's windows on screen come front to back from the
    // window server's numbers, and the rest (ordered out, on other Spaces) after them.
    NSMutableArray<NSWindow*>* ordered = [NSMutableArray array];
    for (NSNumber* number in [NSWindow windowNumbersWithOptions:0]) {
        if (NSWindow* window = [NSApp windowWithWindowNumber:number.integerValue]) [ordered addObject:window];
    }
    for (NSWindow* window in NSApp.windows) {
        if (![ordered containsObject:window]) [ordered addObject:window];
    }
    std::vector<Window*> out;
    for (NSWindow* window in ordered) {
        if (Window* seam = seamWindow(window)) out.push_back(seam);
    }
    return out;
}

std::shared_ptr<Image> MacApplication::applicationIconImage() const {
    return toImage(NSApp.applicationIconImage);
}

void MacApplication::orderFrontStandardAboutPanel(const AttributedString& credits,
                                                  std::optional<std::string> copyright) {
    NSMutableDictionary<NSAboutPanelOptionKey, id>* options = [NSMutableDictionary dictionary];
    options[NSAboutPanelOptionCredits] = toNSAttributedString(credits);
    // The copyright line's key has no constant of its own; the panel documents it as "Copyright".
    if (copyright) options[@"Copyright"] = toNSString(*copyright);
    [NSApp orderFrontStandardAboutPanelWithOptions:options];
}

std::optional<Event> MacApplication::currentEvent() const {
    NSEvent* event = NSApp.currentEvent;
    if (!event) return std::nullopt;
    return toEvent(event);
}

}  // namespace plataforma::mac
