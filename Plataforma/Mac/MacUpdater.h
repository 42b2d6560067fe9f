#pragma once

#include "Plataforma/Updater.h"

namespace plataforma::mac {

// The update framework embedded in the app (Contents/Frameworks/Sparkle.framework), linked weakly
// and so found at run time: its standard updater controller when it is there, a controller that
// can never check otherwise (an app built without it).
class MacUpdateFramework final : public UpdateFramework {
public:
    std::shared_ptr<UpdaterController> makeStandardUpdaterController(
        bool startingUpdater, std::shared_ptr<UpdaterDelegate> updaterDelegate,
        std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) override;
};

}  // namespace plataforma::mac
