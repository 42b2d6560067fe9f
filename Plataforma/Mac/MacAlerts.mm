#include "Plataforma/Mac/MacAlerts.h"

#import <AppKit/AppKit.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

long MacAlertPresenter::runModal(const Alert& alert) {
    NSAlert* ns = [[NSAlert alloc] init];
    ns.messageText = toNSString(alert.messageText);
    ns.informativeText = toNSString(alert.informativeText);
    // Without buttons NSAlert shows its own OK, which answers the first button's response.
    for (const auto& title : alert.buttons) [ns addButtonWithTitle:toNSString(title)];
    if (alert.level) ns.window.level = static_cast<NSWindowLevel>(*alert.level);
    return [ns runModal];
}

}  // namespace plataforma::mac
