#include "Plataforma/Simulada/SimulatedApplication.h"

namespace plataforma::simulada {

void SimulatedApplication::run() {
    if (rodou_) return;
    rodou_ = true;
    loop_.async([this] {
        if (auto d = delegado_.lock()) d->applicationDidFinishLaunching();
    });
}

void SimulatedApplication::terminate() {
    // A second request while the first is being carried out (say, from applicationWillTerminate).
    if (terminando_) return;
    terminando_ = true;
    if (auto d = delegado_.lock()) d->applicationWillTerminate();
    if (encerrar_) encerrar_();
}

}  // namespace plataforma::simulada
