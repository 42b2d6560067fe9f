#pragma once

#include <functional>
#include <string>
#include <string_view>

// The offer to move the app into /Applications when it runs from a disk image or a translocated
// place, where it would not stay installed or get updates.
namespace tessela::MoverParaAplicativos {

// Offers the move when needed; accepted, the app is copied there (an older copy there goes to the
// Trash first), freed of the download's quarantine, opened from there as a new instance, and
// quits once the new one has opened. Any failure says so and leaves the app running where it is.
// True while moving: the new copy is being opened, and this one must not go on with its launch,
// which belongs to the new one. seFicar then runs on the main thread, after the alert, when the new
// copy could not be opened and this one stays.
bool oferecerSePreciso(std::function<void()> seFicar);

// A disk image (/Volumes/...) or a translocated place (.../AppTranslocation/...).
bool precisaMover(std::string_view caminho);
// "/Applications/" + the bundle's file name.
std::string destino(std::string_view nomeDoApp);

}  // namespace tessela::MoverParaAplicativos
