#include "Plataforma/Simulada/Machine/SimulatedBackgroundQueue.h"

#include <utility>

#include "Plataforma/Simulada/Machine/MainThread.h"

namespace plataforma::simulada {

void SimulatedBackgroundQueue::async(Task work, Task completionOnMain) {
    // Captures the loop, not the queue: pending work survives the queue object.
    RunLoop& loop = loop_;
    loop_.after(latency_,
                [&loop, work = std::move(work), completion = std::move(completionOnMain)]() mutable {
                    const double waited = work ? runOffMainThread(work) : 0;
                    // A call that blocked the work's thread delays its completion, not the main loop.
                    if (!completion) return;
                    if (waited > 0)
                        loop.after(waited, std::move(completion));
                    else
                        loop.async(std::move(completion));
                });
}

}  // namespace plataforma::simulada
