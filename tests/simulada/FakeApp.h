#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plataforma/Platform.h"
#include "Plataforma/ProcessWide.h"

namespace plataforma::simulada {

// A tiny app for testing the simulated Mac itself: it does at launch what the test tells it, keeps
// what it made, and writes what it heard into a journal that outlives its runs.
class FakeApp final : public ApplicationDelegate {
public:
    explicit FakeApp(std::vector<std::string>& diario) : journal(diario) {}

    void applicationDidFinishLaunching() override {
        journal.push_back("didFinishLaunching");
        if (atLaunch) atLaunch(*this);
    }
    void applicationWillTerminate() override { journal.push_back("willTerminate"); }
    bool applicationShouldHandleReopen(bool hasVisibleWindows) override {
        journal.push_back(hasVisibleWindows ? "reopen(true)" : "reopen(false)");
        return true;
    }

    std::vector<std::string>& journal;
    std::function<void(FakeApp&)> atLaunch;
    std::vector<std::shared_ptr<StatusItem>> items;
    std::vector<ObserverToken> observers;
    std::shared_ptr<Timer> timer;
    std::shared_ptr<SignalSource> source;
};

// The app keeps its delegate process-wide, as the real one does.
inline ProcessWide<std::shared_ptr<FakeApp>> fakeAppDelegate;
// A value the app keeps for its process, to see that each run starts with it afresh.
inline ProcessWide<int> fakeAppCounter{0};

// The app's main: a delegate, the accessory policy, and run.
inline std::function<void()> fakeAppMain(std::vector<std::string>& journal,
                                         std::function<void(FakeApp&)> atLaunch = {}) {
    return [&journal, atLaunch] {
        auto app = std::make_shared<FakeApp>(journal);
        app->atLaunch = atLaunch;
        *fakeAppDelegate = app;
        sharedApplication().setDelegate(app);
        sharedApplication().setActivationPolicy(ActivationPolicy::accessory);
        sharedApplication().run();
    };
}

// An image of the given width that says what it is, as status item images do.
inline std::shared_ptr<Image> describedImage(std::string description, CGFloat width = 16) {
    auto image = Image::withDrawingHandler({width, 16}, false, [](GraphicsContext&, Rect) { return true; });
    image->setAccessibilityDescription(std::move(description));
    return image;
}

}  // namespace plataforma::simulada
