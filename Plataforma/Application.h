#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Events.h"
#include "Plataforma/Image.h"
#include "Plataforma/Text.h"
#include "Plataforma/Windows.h"

namespace plataforma {

class RunningApplication;

enum class ActivationPolicy { regular = 0, accessory = 1, prohibited = 2 };

// What the application tells its delegate.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching() = 0;
    virtual void applicationWillTerminate() = 0;
    virtual bool applicationShouldHandleReopen(bool hasVisibleWindows) = 0;
};

// The shared application. It holds its delegate weakly, as AppKit does.
class Application {
public:
    virtual ~Application() = default;
    virtual void setDelegate(std::weak_ptr<ApplicationDelegate> delegate) = 0;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    virtual ActivationPolicy activationPolicy() const = 0;
    // Runs the main event loop; on a Mac it returns only when the application ends. Finishing
    // launching is announced to the delegate from inside the loop.
    virtual void run() = 0;
    // The ordinary termination: the delegate hears applicationWillTerminate, then the process
    // exits. It never returns to its caller: nothing after the call runs.
    virtual void terminate() = 0;
    virtual void activateIgnoringOtherApps() = 0;
    virtual void activate() = 0;
    // Lets the app hand its activation to another app, which then asks for it
    // (Workspace::activateFromApplication).
    virtual void yieldActivationToApplication(const RunningApplication& application) = 0;
    // Hides the app's windows and deactivates it; the system activates another app.
    virtual void hide() = 0;
    // Shows the windows of a hidden app again without activating it; nothing when it is not hidden.
    // A window ordered front while the app is hidden stays off the screen until then.
    virtual void unhideWithoutActivation() = 0;
    // The app's windows, front to back (the platform keeps them; the pointers are good for the call).
    virtual std::vector<Window*> windows() const = 0;
    virtual std::shared_ptr<Image> applicationIconImage() const = 0;
    // The standard About panel, with credits and, when given, the copyright line replaced.
    virtual void orderFrontStandardAboutPanel(const AttributedString& credits,
                                              std::optional<std::string> copyright) = 0;
    // The event being handled now, when there is one.
    virtual std::optional<Event> currentEvent() const = 0;
};

}  // namespace plataforma
