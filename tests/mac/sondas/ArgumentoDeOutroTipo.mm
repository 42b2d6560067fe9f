// espera: incompatible pointer types assigning to 'NSStatusItemAutosaveName
// An argument of the wrong type.
#import <AppKit/AppKit.h>

void nomear(NSStatusItem* item);
void nomear(NSStatusItem* item) { item.autosaveName = @3; }
