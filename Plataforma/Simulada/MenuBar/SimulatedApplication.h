#pragma once

// Stands for the shared application of one run of the app. run() cannot block here: the machine
// and the test share one thread, so it queues applicationDidFinishLaunching on the main queue and
// returns at once, and the loop runs as the test or the simulator advances the clock. terminate()
// tells the delegate applicationWillTerminate at once, as AppKit does, and then hands the ending
// of the process to the machine: called from the app's code it never returns, as exit() does not.
//
// The standard About panel is one window of the run: it shows the bundle's name, its version and
// build ("Version 1.0 (1)"), the credits, and the copyright line (the bundle's, unless the app gave
// one; an empty one blanks it). It stays open until the person closes it or the run ends; asking for
// it again while it is open brings the same panel forward with what the new call gives.
//
// Activating the app brings it to the front of the workspace's order and shows its windows again
// after a hide; activation is granted at once, unless the machine's option declines it while another
// app is active (macOS 14's cooperative activation may). Its windows are the ones it made (the status items'
// borderless windows are left out of the list; no product rule depends on them).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Plataforma/Application.h"
#include "Plataforma/RunLoop.h"
#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/MenuBar/SimulatedWorkspace.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"

namespace plataforma::simulada {

class SimulatedApplication final : public Application {
public:
    SimulatedApplication(RunLoop& mainLoop, std::function<void()> endProcess)
        : loop_(mainLoop), terminate_(std::move(endProcess)) {}

    void setDelegate(std::weak_ptr<ApplicationDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }
    void setActivationPolicy(ActivationPolicy policy) override {
        requireMainThread("-[NSApplication setActivationPolicy:]");
        policy_ = policy;
    }
    ActivationPolicy activationPolicy() const override { return policy_; }
    void run() override;
    void terminate() override;
    void activateIgnoringOtherApps() override {
        requireMainThread("-[NSApplication activateIgnoringOtherApps:]");
        activateApp();
    }
    void activate() override {
        requireMainThread("-[NSApplication activate]");
        activateApp();
    }
    void yieldActivationToApplication(const RunningApplication& application) override;
    void hide() override;
    void unhideWithoutActivation() override;
    std::vector<Window*> windows() const override;
    // The process it runs as, the machine's workspace and its windows.
    void connect(int processIdentifier, SimulatedWorkspace& workspace, SimulatedWindows& windows) {
        pid_ = processIdentifier;
        workspace_ = &workspace;
        windows_ = &windows;
        windows.setAppIsActive([&workspace, processIdentifier] {
            return workspace.frontmostProcessIdentifier() == processIdentifier;
        });
    }
    bool isHidden() const { return windows_ && windows_->isHidden(); }
    // The machine's option: activation asked for while another app is active is declined.
    void setActivationMayBeDeclined(bool declined) { mayDecline_ = declined; }
    int declinedActivations() const { return declined_; }
    std::shared_ptr<Image> applicationIconImage() const override { return iconImage(); }
    void orderFrontStandardAboutPanel(const AttributedString& credits,
                                      std::optional<std::string> copyright) override;
    std::optional<Event> currentEvent() const override { return event_; }

    std::shared_ptr<ApplicationDelegate> delegate() const { return delegate_.lock(); }
    bool isTerminating() const { return terminating_; }
    bool hasRun() const { return ran_; }
    int activationCount() const { return activations_; }
    // The About panels shown, with their credits and the copyright line they replaced.
    struct AboutPanel {
        AttributedString credits;
        // The copyright the app gave in place of the bundle's.
        std::optional<std::string> copyright;
        // From the main bundle's Info.plist when the panel was shown.
        std::string applicationName;
        std::string version;
        std::string build;
        std::string bundleCopyright;
        bool open = true;

        // "Version 1.0 (1)", or "Version 1.0" when the build is the same text or absent.
        std::string versionLine() const;
        // The line the panel shows at its foot.
        std::string copyrightLine() const { return copyright.value_or(bundleCopyright); }
    };
    const std::vector<AboutPanel>& aboutPanels() const { return about_; }
    // The panel on the screen now, if any.
    const AboutPanel* openAboutPanel() const;
    // The person closes the About panel.
    void closeAboutPanel();
    // The app's icon as the system draws it in its windows, at any size.
    static std::shared_ptr<Image> iconImage();
    // The event being delivered, set by the machine while it hands an event to the app.
    void setCurrentEvent(std::optional<Event> event) { event_ = event; }

private:
    void activateApp();

    RunLoop& loop_;
    int pid_ = 0;
    SimulatedWorkspace* workspace_ = nullptr;
    SimulatedWindows* windows_ = nullptr;
    std::function<void()> terminate_;
    std::weak_ptr<ApplicationDelegate> delegate_;
    ActivationPolicy policy_ = ActivationPolicy::regular;
    std::optional<Event> event_;
    bool ran_ = false;
    bool terminating_ = false;
    int activations_ = 0;
    bool mayDecline_ = false;
    int declined_ = 0;
    std::vector<AboutPanel> about_;
};

}  // namespace plataforma::simulada
