// espera: -
// The control: a correct file compiles with the same flags.
#import <AppKit/AppKit.h>

NSStatusItem* novoItem();
NSStatusItem* novoItem() {
    return [NSStatusBar.systemStatusBar statusItemWithLength:NSVariableStatusItemLength];
}
