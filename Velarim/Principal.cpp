#include "Velarim/Principal.h"

#include <memory>

#include "Plataforma/Platform.h"
#include "Plataforma/ProcessWide.h"
#include "Velarim/AppDelegate/AppDelegate.h"

namespace velarim {

namespace {
// The application holds its delegate weakly; this keeps it for the life of the process.
plataforma::ProcessWide<std::shared_ptr<AppDelegate>> delegado;
}  // namespace

void principal() {
    auto& app = plataforma::sharedApplication();
    *delegado = std::make_shared<AppDelegate>();
    app.setDelegate(*delegado);
    app.setActivationPolicy(plataforma::ActivationPolicy::accessory);
    app.run();
}

}  // namespace velarim
