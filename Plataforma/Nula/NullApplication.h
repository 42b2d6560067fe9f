#pragma once

#include <cstdlib>

#include "Plataforma/Application.h"

namespace plataforma::nula {

// An application with no events: run() announces that launching has finished and returns at once,
// as a loop with nothing to wait for would; terminate() announces the end and exits the process,
// never returning to its caller, as AppKit's does.
class NullApplication final : public Application {
public:
    void setDelegate(std::weak_ptr<ApplicationDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }
    void setActivationPolicy(ActivationPolicy policy) override { policy_ = policy; }
    ActivationPolicy activationPolicy() const override { return policy_; }
    void run() override {
        if (auto d = delegate_.lock()) d->applicationDidFinishLaunching();
    }
    void terminate() override {
        if (auto d = delegate_.lock()) d->applicationWillTerminate();
        std::exit(0);
    }
    void activateIgnoringOtherApps() override {}
    void activate() override {}
    void yieldActivationToApplication(const RunningApplication&) override {}
    void hide() override {}
    void unhideWithoutActivation() override {}
    // Its windows are never on a screen, and none is listed.
    std::vector<Window*> windows() const override { return {}; }
    // An icon with nothing to draw.
    std::shared_ptr<Image> applicationIconImage() const override {
        return Image::withDrawingHandler({32, 32}, false, {});
    }
    void orderFrontStandardAboutPanel(const AttributedString&, std::optional<std::string>) override {}
    std::optional<Event> currentEvent() const override { return std::nullopt; }

private:
    std::weak_ptr<ApplicationDelegate> delegate_;
    ActivationPolicy policy_ = ActivationPolicy::regular;
};

}  // namespace plataforma::nula
