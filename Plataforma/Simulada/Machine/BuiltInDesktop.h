#pragma once

// A believable desktop for the app to run on: a 1440 × 900 laptop screen (and, when asked, a
// 1920 × 1080 display to its right, top edges aligned), the Finder in front with its menus at the
// left of the bar, the clock, four items of the system and twelve of other apps, each at a stored
// position, so the bar is crowded but everything fits. Left to right: Nuvem Conversa Música Notas
// Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes, then Spotlight Wi-Fi Bateria, then
// Central (Control Center, pinned next to the clock) and the clock. The stored positions are the
// distances the system itself would write for that layout, so a Command-drag rewrites them
// unchanged. The items arrive system first, then the apps in alphabetical order, as they started
// at login, which is not their order on the bar. The system's agents run before them (Control
// Center, SystemUIServer, the text-input and menu-bar agents, background-only; Spotlight); the
// system's items name themselves in their Accessibility description and their menu extra in their
// first child's identifier.
//
// The notched laptop instead is a 1352 × 878 built-in screen (a 14-inch laptop at its larger-text
// setting) with a 180-point notch in the middle of its top edge: everything still fits right of
// the notch, but only just, so two more items push Nuvem under it.
//
// Its update feed offers nothing newer than the app, or, when asked, the version after the app's,
// with release notes in Portuguese and English.
//
// On macOS 27 the desktop also has the Control Center file with the list of apps allowed in the
// menu bar: a row for each app with items, all allowed (Cópia, Notas and Timer listed by their
// executables), the app's own row, and rows of two apps that are not installed: one whose
// executable entry names a program that is gone, one listed by its bundle only. The menu bar's
// agent stands for the background MenuBarAgent app there.

#include "Plataforma/PropertyListSerialization.h"

namespace plataforma::simulada {

class SimulatedMac;

struct BuiltInDesktopOptions {
    bool secondScreen = false;
    bool notchedLaptop = false;
    // On macOS 27, how the list of apps allowed in the menu bar is serialised in its file.
    PropertyListFormat listFormat = PropertyListFormat::binary;
    // The update feed offers the version after the app's, with notes in both of its languages;
    // otherwise it offers nothing newer.
    bool updateAvailable = false;
    // What each Accessibility round trip to another app costs, the messages there and back (a
    // choice of the order a Mac takes).
    double accessibilityRoundTrip = 0.001;
};

void installBuiltInDesktop(SimulatedMac& mac, BuiltInDesktopOptions options = {});

}  // namespace plataforma::simulada
