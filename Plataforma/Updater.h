#pragma once

#include <functional>
#include <memory>

namespace plataforma {

// What the update framework asks the app about its standard windows.
class UpdaterUserDriverDelegate {
public:
    virtual ~UpdaterUserDriverDelegate() = default;
    virtual bool supportsGentleScheduledUpdateReminders() const = 0;
    // The framework is about to show an update; handleShowingUpdate says whether its own standard
    // interface will show it.
    virtual void standardUserDriverWillHandleShowingUpdate(bool handleShowingUpdate) = 0;
    virtual void standardUserDriverWillShowModalAlert() = 0;
};

// The updater delegate; the app implements none of its optional calls.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;
};

// The framework's standard updater controller: it checks a feed, shows its own windows and
// installs updates.
class UpdaterController {
public:
    virtual ~UpdaterController() = default;
    virtual void checkForUpdates() = 0;
    virtual bool canCheckForUpdates() const = 0;
};

class UpdateFramework {
public:
    virtual ~UpdateFramework() = default;
    virtual std::shared_ptr<UpdaterController> makeStandardUpdaterController(
        bool startingUpdater, std::shared_ptr<UpdaterDelegate> updaterDelegate,
        std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) = 0;
};

}  // namespace plataforma
