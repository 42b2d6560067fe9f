#pragma once

#include <utility>

namespace quandri_sim {

// Puts a value back however the scope ends: the app's process can end in a command run from
// inside a menu or an alert, and the machine then unwinds through the nested loop to where it
// called the app.
template <typename T>
class Restaurar {
public:
    Restaurar(T& valor, T novo) : valor_(valor), antigo_(std::exchange(valor, novo)) {}
    ~Restaurar() { valor_ = antigo_; }
    Restaurar(const Restaurar&) = delete;
    Restaurar& operator=(const Restaurar&) = delete;

private:
    T& valor_;
    T antigo_;
};

}  // namespace quandri_sim
