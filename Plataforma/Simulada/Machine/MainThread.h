#pragma once

// Stands for the main thread and the Main Thread Checker. The simulated Mac runs everything on one
// real thread, so work that a Mac runs on a background queue is marked as running off the main
// thread while it runs. AppKit's user-interface areas check the mark at every call and stop the
// process with the checker's message when it is missing, as the Main Thread Checker does in a
// debug build on a Mac: a call that would pass here unnoticed would be a race there.

#include <functional>

namespace plataforma::simulada {

// Whether the code running now stands for the main thread.
bool isMainThread();

// Runs the call as work on another thread; answers how long that thread was blocked meanwhile (a
// call that waits for another app), time the main thread did not lose.
double runOffMainThread(const std::function<void()>& work);

// A blocking call made off the main thread: its thread waits that long, and only it.
void blockOffMainThread(double seconds);

// Aborts with the checker's message unless on the main thread; api names the call, as
// "-[NSStatusItem setLength:]".
void requireMainThread(const char* api);

}  // namespace plataforma::simulada
