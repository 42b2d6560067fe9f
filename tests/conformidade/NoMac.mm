// The bench on a Mac: the platform on macOS's own frameworks, installed for the whole program, the
// shared application made and its launch finished without running its loop, so that the suite
// drives the run loop itself. Run it from a logged-in session, with Accessibility granted to the
// program that starts it.

#import <AppKit/AppKit.h>
#include <memory>

#include "Plataforma/Mac/MacPlatform.h"
#include "tests/conformidade/Bancada.h"

namespace conformidade {

namespace {
std::unique_ptr<plataforma::mac::MacPlatform> mac;
std::unique_ptr<plataforma::PlatformScope> escopo;
}  // namespace

void montarBancada() {
    mac = std::make_unique<plataforma::mac::MacPlatform>();
    escopo = std::make_unique<plataforma::PlatformScope>(*mac);
    [NSApplication sharedApplication];
    [NSApp setActivationPolicy:NSApplicationActivationPolicyAccessory];
    [NSApp finishLaunching];
}

void desmontarBancada() {
    escopo.reset();
    mac.reset();
}

}  // namespace conformidade
