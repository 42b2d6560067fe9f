/*
 * Makes a new inert update controller on each request; the delegates passed in are not kept or
 * called.
 */
#pragma once

#include "Plataforma/Updater.h"

namespace plataforma::nula {

// A controller that can never check.
class NullUpdaterController final : public UpdaterController {
public:
    void checkForUpdates() override {}
    bool canCheckForUpdates() const override { return false; }
};

class NullUpdateFramework final : public UpdateFramework {
public:
    std::shared_ptr<UpdaterController> makeStandardUpdaterController(
        bool, std::shared_ptr<UpdaterDelegate>, std::shared_ptr<UpdaterUserDriverDelegate>) override {
        // Not null, so the caller can hold the controller and ask it canCheckForUpdates().
        return std::make_shared<NullUpdaterController>();
    }
};

}  // namespace plataforma::nula
