// espera: undeclared selector .sairDoApp:.
// A target/action selector nobody declares.
#import <AppKit/AppKit.h>

NSMenuItem* itemDeSair();
NSMenuItem* itemDeSair() {
    return [[NSMenuItem alloc] initWithTitle:@"Sair" action:@selector(sairDoApp:) keyEquivalent:@"q"];
}
