// The app's entry point on a Mac: the platform on macOS's frameworks, installed for the life of the
// process, and the same start-up every platform runs. It does not return while the app runs.

#import <Foundation/Foundation.h>

#include "Plataforma/Mac/MacPlatform.h"
#include "Velarim/Principal.h"

int main() {
    @autoreleasepool {
        plataforma::mac::MacPlatform plataforma;
        plataforma::PlatformScope escopo(plataforma);
        velarim::principal();
    }
    return 0;
}
