#pragma once

// A believable desktop for the app to run on: a 1440 × 900 laptop screen (and, when asked, a
// 1920 × 1080 display to its right, top edges aligned), the clock, four items of the system and
// twelve of other apps, each at a stored position, so the bar is crowded but everything fits. Left
// to right: Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes, then
// Spotlight Wi-Fi Bateria Central and the clock. The stored positions are the distances the system
// itself would write for that layout, so a Command-drag rewrites them unchanged.

namespace plataforma::simulada {

class SimulatedMac;

struct BuiltInDesktopOptions {
    bool secondScreen = false;
};

void installBuiltInDesktop(SimulatedMac& mac, BuiltInDesktopOptions options = {});

}  // namespace plataforma::simulada
