/*
 * Holds the table of controllable system icons and finds the row a menu-bar item belongs to. The
 * lookup walks the table from the top and compares identifiers exactly, case included, so a row's
 * ids must be spelled as the system reports them.
 */
#include "VelarimCore/SistemaControlavel.h"

#include <algorithm>

namespace velarim::Barra {

// Built during static initialisation, so a static initialiser in another source file must not read
// it. The first braces of a row hold its list of ids; several ids there are alternatives, and one
// match is enough.
const std::vector<IconeDoSistema> sistemaControlavel = {
    {{"com.apple.menuextra.wifi"}, "wifi", "WiFi", "wifi"},
    {{"com.apple.TextInputMenuAgent"}, "teclado", std::nullopt, "keyboard"},
    {{"com.apple.menuextra.battery"}, "bateria", "Battery", "battery.75percent"},
    {{"com.apple.menuextra.user"}, "usuario", "UserSwitcher", "person.crop.circle"},
    {{"com.apple.menuextra.bluetooth"}, "bluetooth", "Bluetooth", "dot.radiowaves.left.and.right"},
    {{"com.apple.menuextra.sound"}, "som", "Sound", "speaker.wave.2"},
    {{"com.apple.menuextra.display"}, "tela", "Display", "display"},
    {{"com.apple.menuextra.airdrop"}, "airdrop", "AirDrop", "dot.radiowaves.up.forward"},
    {{"com.apple.menuextra.focusmode"}, "foco", "FocusModes", "moon"},
    {{"com.apple.menuextra.screen-mirroring"}, "espelhamento", "ScreenMirroring", "rectangle.on.rectangle"},
    {{"com.apple.menuextra.now-playing"}, "tocando", "NowPlaying", "play.circle"},
    {{"com.apple.menuextra.accessibility-shortcuts"},
     "acessibilidade",
     "AccessibilityShortcuts",
     "accessibility"},
    {{"com.apple.menuextra.hearing"}, "audicao", "Hearing", "ear"},
    {{"com.apple.menuextra.voice-control"}, "voz", "VoiceControl", "mic"},
    {{"com.apple.menuextra.keyboard-brightness"}, "brilho", "KeyboardBrightness", "sun.max"},
    {{"com.apple.menuextra.energy-mode"}, "energia", "EnergyMode", "bolt"},
    {{"com.apple.menuextra.musicrecognition"}, "musica", "MusicRecognition", "music.note"},
    {{"com.apple.menuextra.timer"}, "timer", "Timer", "timer"},
    {{"com.apple.menuextra.faceTime"}, "facetime", "FaceTime", "video"},
    {{"com.apple.menuextra.spotlight", "com.apple.campo", "com.apple.Spotlight"},
     "spotlight",
     "Spotlight",
     "magnifyingglass"},
    {{"com.apple.menuextra.siri", "com.apple.Siri"}, "siri", "Siri", "waveform.circle"},
};

std::optional<IconeDoSistema> iconeDoSistema(const std::optional<std::string>& extra,
                                             const std::optional<std::string>& app) {
    for (const auto& icone : sistemaControlavel) {
        // An absent identifier matches nothing, so an item with neither gets no icon.
        auto tem = [&](const std::optional<std::string>& id) {
            return id && std::find(icone.ids.begin(), icone.ids.end(), *id) != icone.ids.end();
        };
        // Both identifiers are tried on a row before the next row is looked at, so table order
        // outranks the extra identifier: an extra of "com.apple.menuextra.siri" with the app
        // "com.apple.Spotlight" gives the spotlight row, which comes first.
        if (tem(extra) || tem(app)) return icone;
    }
    return std::nullopt;
}

}  // namespace velarim::Barra
