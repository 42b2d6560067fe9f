#include "Plataforma/Simulada/Machine/MainThread.h"

#include <cstdio>
#include <cstdlib>

namespace plataforma::simulada {

namespace {
// How deep the work off the main thread is nested; background work may start more of it.
int foraDaPrincipal = 0;
// How long the outermost work off the main thread has waited so far.
double bloqueada = 0;
}  // namespace

bool isMainThread() { return foraDaPrincipal == 0; }

double runOffMainThread(const std::function<void()>& work) {
    const double antes = bloqueada;
    struct Marca {
        Marca() { ++foraDaPrincipal; }
        ~Marca() { --foraDaPrincipal; }
    } marca;
    work();
    const double esperou = bloqueada - antes;
    if (foraDaPrincipal == 1) bloqueada = 0;
    return esperou;
}

void blockOffMainThread(double seconds) {
    if (seconds > 0) bloqueada += seconds;
}

void requireMainThread(const char* api) {
    if (isMainThread()) return;
    std::fprintf(stderr, "Main Thread Checker: UI API called on a background thread: %s\n", api);
    std::abort();
}

}  // namespace plataforma::simulada
