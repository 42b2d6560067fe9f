#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Simulador/FonteDeLinhas.h"

namespace quandri_sim {

// Lines from a file descriptor (the terminal, a pipe, a file), read with a buffer of its own. While
// no whole line is buffered it can wait in short slices, calling `enquantoEspera` with the seconds
// of each (the wall clock driving the virtual one); a line already buffered is answered at once,
// however the input arrived.
class LeitorDeLinhas final : public FonteDeLinhas {
public:
    using Espera = std::function<void(double segundos)>;

    explicit LeitorDeLinhas(int fd, Espera enquantoEspera = {});

    std::optional<std::string> proxima() override;

private:
    // Reads once into the buffer; false at the end of the input or on an error.
    bool ler();
    std::optional<std::string> tirarLinha();

    int fd_;
    Espera enquantoEspera_;
    std::string buffer_;
    // A line longer than the limit: what is left of it up to its end is dropped as it comes.
    bool descartando_ = false;
    bool fim_ = false;
};

}  // namespace quandri_sim
