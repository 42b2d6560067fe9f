#include "Plataforma/Simulada/SimulatedBackgroundQueue.h"

#include <utility>

#include "Plataforma/Simulada/MainThread.h"

namespace plataforma::simulada {

void SimulatedBackgroundQueue::async(Task work, Task completionOnMain) {
    // Captures the loop, not the queue: pending work survives the queue object.
    RunLoop& loop = loop_;
    loop_.after(latencia_,
                [&loop, work = std::move(work), completion = std::move(completionOnMain)]() mutable {
                    if (work) runOffMainThread(work);
                    if (completion) loop.async(std::move(completion));
                });
}

}  // namespace plataforma::simulada
