#pragma once

#include <string>
#include <string_view>

// The offer to move the app into /Applications when it runs from a disk image or a translocated
// place, where it would not stay installed or get updates.
namespace tessela::MoverParaAplicativos {

// Offers the move when needed; accepted, the app is copied there (an older copy there goes to the
// Trash first), freed of the download's quarantine, opened from there as a new instance, and
// quits. Any failure says so and leaves the app running where it is.
void oferecerSePreciso();

// A disk image (/Volumes/...) or a translocated place (.../AppTranslocation/...).
bool precisaMover(std::string_view caminho);
// "/Applications/" + the bundle's file name.
std::string destino(std::string_view nomeDoApp);

}  // namespace tessela::MoverParaAplicativos
