#pragma once

namespace velarim {

// The app's entry point: the shared application, its one delegate, the accessory policy, the run
// loop. On a Mac it does not return while the app runs.
void principal();

}  // namespace velarim
