// espera: instance method 'activateIgnoringOtherAps:' not found
// A misspelt method sent to an untyped receiver.
#import <AppKit/AppKit.h>

void ativar(id aplicativo);
void ativar(id aplicativo) { [aplicativo activateIgnoringOtherAps:YES]; }
