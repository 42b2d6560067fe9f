#pragma once

#include <functional>
#include <utility>

namespace plataforma {

namespace detalhe {
void registrarValorDoProcesso(void* dono, std::function<void()> reiniciar);
void esquecerValorDoProcesso(void* dono);
}  // namespace detalhe

// A value the product keeps for the life of its process (a namespace's remembered state, a cache,
// a registry). It is the only static state the product may have: the simulated Mac starts each
// run of the app as a new process, and puts every such value back to its initial one.
template <typename T>
class ProcessWide {
public:
    template <typename... Args>
    explicit ProcessWide(Args&&... initial) : inicial_(std::forward<Args>(initial)...), valor_(inicial_) {
        detalhe::registrarValorDoProcesso(this, [this] { valor_ = inicial_; });
    }
    ~ProcessWide() { detalhe::esquecerValorDoProcesso(this); }
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T& operator*() { return valor_; }
    const T& operator*() const { return valor_; }
    T* operator->() { return &valor_; }
    const T* operator->() const { return &valor_; }

private:
    T inicial_;
    T valor_;
};

// Puts every process-wide value back to its initial value, as a new process would start.
void resetProcessWideValues();

}  // namespace plataforma
