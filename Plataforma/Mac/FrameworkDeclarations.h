#pragma once

// The frameworks an SDK at hand may lack: ScreenCaptureKit and ServiceManagement (absent from an
// SDK snapshot that carries only the older frameworks) and Sparkle (in no SDK; embedded in the app
// when it ships). Each is the real framework's header when the compiler finds one; otherwise the
// few declarations the adapter uses, written here from Apple's and Sparkle's documentation, with
// the same names, types and availability, so the same .mm compiles against either. The linker
// names these frameworks through the text link stubs of LinkStubs/, which list exactly the symbols
// declared here that the adapter uses.
//
// Objective-C only: include it from .mm files.

#import <CoreGraphics/CoreGraphics.h>
#import <Foundation/Foundation.h>

#if __has_include(<ScreenCaptureKit/ScreenCaptureKit.h>)
#import <ScreenCaptureKit/ScreenCaptureKit.h>
#else
NS_ASSUME_NONNULL_BEGIN

// An app that owns shareable windows.
API_AVAILABLE(macos(12.3))
@interface SCRunningApplication : NSObject
@property(readonly) pid_t processID;
@property(readonly) NSString* bundleIdentifier;
@property(readonly) NSString* applicationName;
@end

// A window that may be captured; its frame is in the global top-left-origin space.
API_AVAILABLE(macos(12.3))
@interface SCWindow : NSObject
@property(readonly) CGWindowID windowID;
@property(readonly) CGRect frame;
@property(readonly, nullable) NSString* title;
@property(readonly) NSInteger windowLayer;
@property(readonly, nullable) SCRunningApplication* owningApplication;
@property(readonly, getter=isOnScreen) BOOL onScreen;
@end

// What may be captured now.
API_AVAILABLE(macos(12.3))
@interface SCShareableContent : NSObject
+ (void)getShareableContentExcludingDesktopWindows:(BOOL)excludeDesktopWindows
                               onScreenWindowsOnly:(BOOL)onScreenWindowsOnly
                                 completionHandler:(void (^)(SCShareableContent* _Nullable shareableContent,
                                                             NSError* _Nullable error))completionHandler;
@property(readonly) NSArray<SCWindow*>* windows;
@property(readonly) NSArray<SCRunningApplication*>* applications;
@end

// What one capture takes in; here a single window, independent of the desktop around it.
API_AVAILABLE(macos(12.3))
@interface SCContentFilter : NSObject
- (instancetype)initWithDesktopIndependentWindow:(SCWindow*)window;
@end

// The picture's size in pixels and whether the pointer is drawn.
API_AVAILABLE(macos(12.3))
@interface SCStreamConfiguration : NSObject
@property(assign) size_t width;
@property(assign) size_t height;
@property(assign) BOOL showsCursor;
@end

// One still picture of a filter's content.
API_AVAILABLE(macos(14.0))
@interface SCScreenshotManager : NSObject
+ (void)captureImageWithFilter:(SCContentFilter*)contentFilter
                 configuration:(SCStreamConfiguration*)config
             completionHandler:(nullable void (^)(CGImageRef _Nullable sampleBuffer,
                                                  NSError* _Nullable error))completionHandler;
@end

NS_ASSUME_NONNULL_END
#endif

#if __has_include(<ServiceManagement/ServiceManagement.h>)
#import <ServiceManagement/ServiceManagement.h>
#else
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SMAppServiceStatus) {
    SMAppServiceStatusNotRegistered = 0,
    SMAppServiceStatusEnabled = 1,
    SMAppServiceStatusRequiresApproval = 2,
    SMAppServiceStatusNotFound = 3,
} API_AVAILABLE(macos(13.0));

// The app's own registration as a login item.
API_AVAILABLE(macos(13.0))
@interface SMAppService : NSObject
@property(class, readonly) SMAppService* mainAppService;
@property(readonly) SMAppServiceStatus status;
- (BOOL)registerAndReturnError:(NSError**)error;
- (BOOL)unregisterAndReturnError:(NSError**)error;
+ (void)openSystemSettingsLoginItems;
@end

NS_ASSUME_NONNULL_END
#endif

#if __has_include(<Sparkle/Sparkle.h>)
#import <Sparkle/Sparkle.h>
#else
NS_ASSUME_NONNULL_BEGIN

@class SUAppcastItem;
@class SPUUserUpdateState;

// The updater's delegate; every call is optional.
@protocol SPUUpdaterDelegate <NSObject>
@end

// What the standard windows ask the app.
@protocol SPUStandardUserDriverDelegate <NSObject>
@optional
@property(nonatomic, readonly) BOOL supportsGentleScheduledUpdateReminders;
- (void)standardUserDriverWillHandleShowingUpdate:(BOOL)handleShowingUpdate
                                        forUpdate:(SUAppcastItem*)update
                                            state:(SPUUserUpdateState*)state;
- (void)standardUserDriverWillShowModalAlert;
@end

@interface SPUUpdater : NSObject
@property(nonatomic, readonly) BOOL canCheckForUpdates;
@end

// The standard updater with its own windows.
@interface SPUStandardUpdaterController : NSObject
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithStartingUpdater:(BOOL)startUpdater
                        updaterDelegate:(nullable id<SPUUpdaterDelegate>)updaterDelegate
                     userDriverDelegate:(nullable id<SPUStandardUserDriverDelegate>)userDriverDelegate;
@property(nonatomic, readonly) SPUUpdater* updater;
- (void)startUpdater;
- (void)checkForUpdates:(nullable id)sender;
@end

NS_ASSUME_NONNULL_END
#endif
