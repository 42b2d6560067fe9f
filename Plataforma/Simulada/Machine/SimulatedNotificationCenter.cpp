#include "Plataforma/Simulada/Machine/SimulatedNotificationCenter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "Plataforma/Simulada/Machine/MainThread.h"

namespace plataforma::simulada {

struct SimulatedNotificationCenter::Estado {
    struct Observador {
        std::function<void()> bloco;
        // Null hears every post of the name.
        const void* objeto = nullptr;
        bool ativo = true;  // cleared on removal, so a snapshot being delivered skips it
    };
    std::map<std::string, std::vector<std::shared_ptr<Observador>>, std::less<>> porNome;
};

SimulatedNotificationCenter::SimulatedNotificationCenter(RunLoop* mainQueue)
    : estado_(std::make_shared<Estado>()), filaPrincipal_(mainQueue) {}

SimulatedNotificationCenter::~SimulatedNotificationCenter() = default;

void SimulatedNotificationCenter::post(std::string_view name, const void* object) {
    auto lista = estado_->porNome.find(name);
    if (lista == estado_->porNome.end()) return;
    // Holding the observers keeps each block alive while it runs, even if it removes itself.
    const auto instantaneo = lista->second;
    for (const auto& observador : instantaneo) {
        if (observador->objeto && observador->objeto != object) continue;
        if (!filaPrincipal_ || isMainThread()) {
            if (observador->ativo && observador->bloco) observador->bloco();
            continue;
        }
        filaPrincipal_->async([fraco = std::weak_ptr<Estado::Observador>(observador)] {
            auto o = fraco.lock();
            if (o && o->ativo && o->bloco) o->bloco();
        });
    }
}

ObserverToken SimulatedNotificationCenter::addObserver(std::string name, const void* object,
                                                       std::function<void()> block) {
    auto observador = std::make_shared<Estado::Observador>(Estado::Observador{std::move(block), object});
    std::weak_ptr<Estado::Observador> fraco = observador;
    estado_->porNome[name].push_back(std::move(observador));
    return ObserverToken([estado = std::weak_ptr<Estado>(estado_), name = std::move(name), fraco] {
        auto e = estado.lock();
        auto o = fraco.lock();
        if (!e || !o) return;
        o->ativo = false;
        auto lista = e->porNome.find(name);
        if (lista == e->porNome.end()) return;
        std::erase(lista->second, o);
        if (lista->second.empty()) e->porNome.erase(lista);
    });
}

std::size_t SimulatedNotificationCenter::observerCount(std::string_view name) const {
    auto lista = estado_->porNome.find(name);
    return lista == estado_->porNome.end() ? 0 : lista->second.size();
}

}  // namespace plataforma::simulada
