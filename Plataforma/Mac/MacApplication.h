#pragma once

// The shared application: NSApplication, its delegate, activation, and the standard About panel.

#include "Plataforma/Application.h"

@class QuandriApplicationDelegate;

namespace plataforma::mac {

class MacApplication final : public Application {
public:
    MacApplication();
    void setDelegate(std::weak_ptr<ApplicationDelegate> delegate) override;
    void setActivationPolicy(ActivationPolicy policy) override;
    ActivationPolicy activationPolicy() const override;
    void run() override;
    [[noreturn]] void terminate() override;
    void activateIgnoringOtherApps() override;
    void activate() override;
    void yieldActivationToApplication(const RunningApplication& application) override;
    void hide() override;
    void unhideWithoutActivation() override;
    std::vector<Window*> windows() const override;
    std::shared_ptr<Image> applicationIconImage() const override;
    void orderFrontStandardAboutPanel(const AttributedString& credits,
                                      std::optional<std::string> copyright) override;
    std::optional<Event> currentEvent() const override;

private:
    // NSApplication holds its delegate weakly; this object keeps it.
    QuandriApplicationDelegate* delegate_;
};

}  // namespace plataforma::mac
