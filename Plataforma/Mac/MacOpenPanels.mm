#include "Plataforma/Mac/MacOpenPanels.h"

#import <AppKit/AppKit.h>

#include "Plataforma/Mac/Conversions.h"

// Answers panel:shouldEnableURL: with the seam panel's callable.
@interface QuandriOpenPanelDelegate : NSObject <NSOpenSavePanelDelegate>
- (instancetype)initWithFilter:(std::function<bool(const std::string&)>)filter NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@end

@implementation QuandriOpenPanelDelegate {
    std::function<bool(const std::string&)> _filter;
}

- (instancetype)initWithFilter:(std::function<bool(const std::string&)>)filter {
    if ((self = [super init])) _filter = std::move(filter);
    return self;
}

- (BOOL)panel:(id)sender shouldEnableURL:(NSURL*)url {
    (void)sender;
    auto path = plataforma::mac::toPath(url);
    return path && _filter(*path) ? YES : NO;
}

@end

namespace plataforma::mac {

OpenPanelResult MacOpenPanels::runModal(const OpenPanel& panel) {
    NSOpenPanel* ns = [NSOpenPanel openPanel];
    if (!panel.title.empty()) ns.title = toNSString(panel.title);
    if (!panel.message.empty()) ns.message = toNSString(panel.message);
    if (!panel.prompt.empty()) ns.prompt = toNSString(panel.prompt);
    if (!panel.directory.empty()) ns.directoryURL = toFileURL(panel.directory);
    ns.canChooseFiles = panel.canChooseFiles;
    ns.canChooseDirectories = panel.canChooseDirectories;
    ns.allowsMultipleSelection = panel.allowsMultipleSelection;
    ns.showsHiddenFiles = panel.showsHiddenFiles;
    if (panel.level) ns.level = static_cast<NSWindowLevel>(*panel.level);
    // The panel holds its delegate weakly; this call keeps it until the panel is done.
    QuandriOpenPanelDelegate* delegate = nil;
    if (panel.shouldEnable) {
        delegate = [[QuandriOpenPanelDelegate alloc] initWithFilter:panel.shouldEnable];
        ns.delegate = delegate;
    }
    OpenPanelResult result;
    result.response = [ns runModal];
    if (result.response == NSModalResponseOK) {
        for (NSURL* url in ns.URLs) {
            if (auto path = toPath(url)) result.paths.push_back(*path);
        }
    }
    ns.delegate = nil;
    return result;
}

}  // namespace plataforma::mac
