#include "Plataforma/Mac/MacLoginItems.h"

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/FrameworkDeclarations.h"

namespace plataforma::mac {

namespace {

std::optional<PlatformError> outcome(BOOL succeeded, NSError* error) {
    if (succeeded) return std::nullopt;
    return PlatformError{toString(error.localizedDescription ? error.localizedDescription
                                                             : @"The login item could not be changed.")};
}

}  // namespace

LoginItemStatus MacLoginItemService::status() const {
    switch (SMAppService.mainAppService.status) {
        case SMAppServiceStatusNotRegistered:
            return LoginItemStatus::notRegistered;
        case SMAppServiceStatusEnabled:
            return LoginItemStatus::enabled;
        case SMAppServiceStatusRequiresApproval:
            return LoginItemStatus::requiresApproval;
        case SMAppServiceStatusNotFound:
            return LoginItemStatus::notFound;
    }
    return LoginItemStatus::notFound;
}

std::optional<PlatformError> MacLoginItemService::registerService() {
    NSError* error = nil;
    const BOOL registered = [SMAppService.mainAppService registerAndReturnError:&error];
    return outcome(registered, error);
}

std::optional<PlatformError> MacLoginItemService::unregisterService() {
    NSError* error = nil;
    const BOOL unregistered = [SMAppService.mainAppService unregisterAndReturnError:&error];
    return outcome(unregistered, error);
}

void MacLoginItemService::openSystemSettingsLoginItems() { [SMAppService openSystemSettingsLoginItems]; }

}  // namespace plataforma::mac
