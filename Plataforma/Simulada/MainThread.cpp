#include "Plataforma/Simulada/MainThread.h"

#include <cstdio>
#include <cstdlib>

namespace plataforma::simulada {

namespace {
// How deep the work off the main thread is nested; background work may start more of it.
int foraDaPrincipal = 0;
}  // namespace

bool isMainThread() { return foraDaPrincipal == 0; }

void runOffMainThread(const std::function<void()>& work) {
    struct Marca {
        Marca() { ++foraDaPrincipal; }
        ~Marca() { --foraDaPrincipal; }
    } marca;
    work();
}

void requireMainThread(const char* api) {
    if (isMainThread()) return;
    std::fprintf(stderr, "Main Thread Checker: UI API called on a background thread: %s\n", api);
    std::abort();
}

}  // namespace plataforma::simulada
