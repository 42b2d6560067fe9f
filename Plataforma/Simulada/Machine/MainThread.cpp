#include "Plataforma/Simulada/Machine/MainThread.h"

#include <cstdio>
#include <cstdlib>

namespace plataforma::simulada {

namespace {
// How deep the work off the main thread is nested; background work may start more of it.
int offMain = 0;
// How long the outermost work off the main thread has waited so far.
double blocked = 0;
}  // namespace

bool isMainThread() { return offMain == 0; }

double runOffMainThread(const std::function<void()>& work) {
    const double before = blocked;
    struct Mark {
        Mark() { ++offMain; }
        ~Mark() { --offMain; }
    } mark;
    work();
    const double waited = blocked - before;
    if (offMain == 1) blocked = 0;
    return waited;
}

void blockOffMainThread(double seconds) {
    if (seconds > 0) blocked += seconds;
}

void requireMainThread(const char* api) {
    if (isMainThread()) return;
    std::fprintf(stderr, "Main Thread Checker: UI API called on a background thread: %s\n", api);
    std::abort();
}

}  // namespace plataforma::simulada
