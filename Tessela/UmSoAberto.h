#pragma once

#include <vector>

// One copy of the app at a time: a copy that starts closes every other running copy.
namespace tessela::UmSoAberto {

// Asks every other running copy of the app to quit, waits up to 3 s for them (running the loop in
// slices, so the app goes on serving its loop), then forces the ones still running. Does nothing
// outside an .app bundle, without a bundle identifier, or under automated tests.
void fecharCopiasAntigas();

// The identifiers of abertos other than eu, in their order, duplicates kept.
std::vector<int> paraFechar(int eu, const std::vector<int>& abertos);

}  // namespace tessela::UmSoAberto
