#include "Plataforma/Mac/MacUpdater.h"

#import <Foundation/Foundation.h>

#include "Plataforma/Nula/NullUpdater.h"

// The calls of the framework's standard controller used here, typed, so the class found at run
// time is reached through declared selectors only. The framework holds its delegates weakly.
@protocol QuandriUpdater <NSObject>
@property(nonatomic, readonly) BOOL canCheckForUpdates;
@end

@protocol QuandriStandardUpdaterController <NSObject>
- (instancetype)initWithStartingUpdater:(BOOL)startUpdater
                        updaterDelegate:(nullable id<NSObject>)updaterDelegate
                     userDriverDelegate:(nullable id<NSObject>)userDriverDelegate;
- (void)checkForUpdates:(nullable id)sender;
@property(nonatomic, readonly) NSObject<QuandriUpdater>* _Nonnull updater;
@end

// The updater delegate: the app answers none of its optional calls.
@interface QuandriUpdaterDelegate : NSObject
@end

@implementation QuandriUpdaterDelegate
@end

// The standard user driver's delegate, calling the app's. The app keeps its delegate; this one
// holds it weakly, as the framework holds this one.
@interface QuandriUserDriverDelegate : NSObject
- (instancetype)initWithDelegate:(std::weak_ptr<plataforma::UpdaterUserDriverDelegate>)delegate
    NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@property(nonatomic, readonly) BOOL supportsGentleScheduledUpdateReminders;
- (void)standardUserDriverWillHandleShowingUpdate:(BOOL)handleShowingUpdate
                                        forUpdate:(NSObject*)update
                                            state:(NSObject*)state;
- (void)standardUserDriverWillShowModalAlert;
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
                                        forUpdate:(NSObject*)update
                                            state:(NSObject*)state {
    if (auto delegate = _delegate.lock())
        delegate->standardUserDriverWillHandleShowingUpdate(handleShowingUpdate);
}

- (void)standardUserDriverWillShowModalAlert {
    if (auto delegate = _delegate.lock()) delegate->standardUserDriverWillShowModalAlert();
}

@end

namespace plataforma::mac {

namespace {

constexpr auto controllerClassName = @"SPUStandardUpdaterController";

// The framework's controller class: already loaded, or from the framework embedded in the app.
Class controllerClass() {
    if (Class found = NSClassFromString(controllerClassName)) return found;
    NSString* frameworks = [NSBundle mainBundle].privateFrameworksPath;
    if (!frameworks) return nil;
    NSBundle* framework =
        [NSBundle bundleWithPath:[frameworks stringByAppendingPathComponent:@"Sparkle.framework"]];
    NSError* error = nil;
    if (!framework || ![framework loadAndReturnError:&error]) return nil;
    Class found = NSClassFromString(controllerClassName);
    // A framework of another version than the calls declared here is no updater.
    if (!found ||
        ![found instancesRespondToSelector:@selector(initWithStartingUpdater:
                                                             updaterDelegate:userDriverDelegate:)] ||
        ![found instancesRespondToSelector:@selector(checkForUpdates:)] ||
        ![found instancesRespondToSelector:@selector(updater)])
        return nil;
    return found;
}

class SparkleUpdaterController final : public UpdaterController {
public:
    SparkleUpdaterController(NSObject<QuandriStandardUpdaterController>* controller,
                             QuandriUpdaterDelegate* updaterDelegate,
                             QuandriUserDriverDelegate* userDriverDelegate)
        : controller_(controller),
          updaterDelegate_(updaterDelegate),
          userDriverDelegate_(userDriverDelegate) {}

    void checkForUpdates() override { [controller_ checkForUpdates:nil]; }
    bool canCheckForUpdates() const override { return controller_.updater.canCheckForUpdates; }

private:
    NSObject<QuandriStandardUpdaterController>* controller_;
    // Held here for as long as the controller, which holds them weakly.
    [[maybe_unused]] QuandriUpdaterDelegate* updaterDelegate_;
    [[maybe_unused]] QuandriUserDriverDelegate* userDriverDelegate_;
};

}  // namespace

std::shared_ptr<UpdaterController> MacUpdateFramework::makeStandardUpdaterController(
    bool startingUpdater, std::shared_ptr<UpdaterDelegate>,
    std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) {
    Class found = controllerClass();
    if (!found) return std::make_shared<nula::NullUpdaterController>();
    QuandriUpdaterDelegate* updaterDelegate = [[QuandriUpdaterDelegate alloc] init];
    QuandriUserDriverDelegate* driverDelegate =
        [[QuandriUserDriverDelegate alloc] initWithDelegate:userDriverDelegate];
    NSObject<QuandriStandardUpdaterController>* allocated = [found alloc];
    NSObject<QuandriStandardUpdaterController>* controller =
        [allocated initWithStartingUpdater:startingUpdater
                           updaterDelegate:updaterDelegate
                        userDriverDelegate:driverDelegate];
    if (!controller) return std::make_shared<nula::NullUpdaterController>();
    return std::make_shared<SparkleUpdaterController>(controller, updaterDelegate, driverDelegate);
}

}  // namespace plataforma::mac
