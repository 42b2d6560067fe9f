// espera: no visible @interface for 'NSStatusBar' declares the selector 'statusItemWithLenght:'
// A misspelt method of a framework class.
#import <AppKit/AppKit.h>

NSStatusItem* novoItem();
NSStatusItem* novoItem() {
    return [NSStatusBar.systemStatusBar statusItemWithLenght:NSVariableStatusItemLength];
}
