// The app's entry point, run once on a platform that does nothing. That this program links shows
// that nothing in the product calls the simulated Mac; that it returns shows that the start-up
// needs nothing from a platform beyond what the seam promises.

#include "Plataforma/Nula/NullPlatform.h"
#include "Velarim/Principal.h"

int main() {
    plataforma::nula::NullPlatform plataforma;
    plataforma::PlatformScope escopo(plataforma);
    velarim::principal();
    return 0;
}
