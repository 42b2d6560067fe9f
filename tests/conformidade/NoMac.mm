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

namespace {

// The button of the alert's window that answers with the response: NSAlert tags its buttons with
// their responses, the first 1000.
NSButton* botaoDaResposta(NSView* vista, long resposta) {
    if ([vista isKindOfClass:[NSButton class]] && [(NSButton*)vista tag] == resposta) return (NSButton*)vista;
    for (NSView* filha in vista.subviews)
        if (NSButton* achado = botaoDaResposta(filha, resposta)) return achado;
    return nil;
}

}  // namespace

void manterOProximoMenuAberto(double) {
    // The person leaves the menu alone: it stays open until the case cancels its tracking.
}

void responderAoProximoAlerta(long resposta, double segundosLendo) {
    // The main queue is drained in the modal-panel mode too: the press happens inside runModal.
    dispatch_after(
        dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(segundosLendo * NSEC_PER_SEC)),
        dispatch_get_main_queue(), ^{
          NSWindow* alerta = NSApp.modalWindow;
          NSButton* botao = alerta ? botaoDaResposta(alerta.contentView, resposta) : nil;
          if (botao)
              [botao performClick:nil];
          else
              [NSApp abortModal];  // no such alert up: runModal answers the abort, and the case fails
        });
}

}  // namespace conformidade
