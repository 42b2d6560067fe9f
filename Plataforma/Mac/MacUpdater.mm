#include "Plataforma/Mac/MacUpdater.h"

#include "Plataforma/Mac/FrameworkDeclarations.h"
#include "Plataforma/Nula/NullUpdater.h"

// The updater delegate: the app answers none of its optional calls.
@interface QuandriUpdaterDelegate : NSObject <SPUUpdaterDelegate>
@end

@implementation QuandriUpdaterDelegate
@end

// The standard user driver's delegate, calling the app's. The app keeps its delegate; this one
// holds it weakly, as the framework holds this one.
@interface QuandriUserDriverDelegate : NSObject <SPUStandardUserDriverDelegate>
- (instancetype)initWithDelegate:(std::weak_ptr<plataforma::UpdaterUserDriverDelegate>)delegate
    NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@end

@implementation QuandriUserDriverDelegate {
    std::weak_ptr<plataforma::UpdaterUserDriverDelegate> _delegate;
}

- (instancetype)initWithDelegate:(std::weak_ptr<plataforma::UpdaterUserDriverDelegate>)delegate {
    if ((self = [super init])) _delegate = std::move(delegate);
    return self;
}

- (BOOL)supportsGentleScheduledUpdateReminders {
    auto delegate = _delegate.lock();
    return delegate && delegate->supportsGentleScheduledUpdateReminders();
}

- (void)standardUserDriverWillHandleShowingUpdate:(BOOL)handleShowingUpdate
                                        forUpdate:(SUAppcastItem*)update
                                            state:(SPUUserUpdateState*)state {
    if (auto delegate = _delegate.lock())
        delegate->standardUserDriverWillHandleShowingUpdate(handleShowingUpdate);
}

- (void)standardUserDriverWillShowModalAlert {
    if (auto delegate = _delegate.lock()) delegate->standardUserDriverWillShowModalAlert();
}

@end

namespace plataforma::mac {

namespace {

class SparkleUpdaterController final : public UpdaterController {
public:
    SparkleUpdaterController(SPUStandardUpdaterController* controller,
                             QuandriUpdaterDelegate* updaterDelegate,
                             QuandriUserDriverDelegate* userDriverDelegate)
        : controller_(controller),
          updaterDelegate_(updaterDelegate),
          userDriverDelegate_(userDriverDelegate) {}

    void checkForUpdates() override { [controller_ checkForUpdates:nil]; }
    bool canCheckForUpdates() const override { return controller_.updater.canCheckForUpdates; }

private:
    SPUStandardUpdaterController* controller_;
    // Held here for as long as the controller, which holds them weakly.
    [[maybe_unused]] QuandriUpdaterDelegate* updaterDelegate_;
    [[maybe_unused]] QuandriUserDriverDelegate* userDriverDelegate_;
};

}  // namespace

std::shared_ptr<UpdaterController> MacUpdateFramework::makeStandardUpdaterController(
    bool startingUpdater, std::shared_ptr<UpdaterDelegate>,
    std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) {
    // The framework is linked weakly: without it embedded in the app, its class is nil at run time.
    if (![SPUStandardUpdaterController class]) return std::make_shared<nula::NullUpdaterController>();
    QuandriUpdaterDelegate* updaterDelegate = [[QuandriUpdaterDelegate alloc] init];
    QuandriUserDriverDelegate* driverDelegate =
        [[QuandriUserDriverDelegate alloc] initWithDelegate:userDriverDelegate];
    SPUStandardUpdaterController* controller =
        [[SPUStandardUpdaterController alloc] initWithStartingUpdater:startingUpdater
                                                      updaterDelegate:updaterDelegate
                                                   userDriverDelegate:driverDelegate];
    if (!controller) return std::make_shared<nula::NullUpdaterController>();
    return std::make_shared<SparkleUpdaterController>(controller, updaterDelegate, driverDelegate);
}

}  // namespace plataforma::mac
