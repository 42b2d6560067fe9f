#pragma once

#include <optional>
#include <string>

namespace tessela {

// What a problem report says about the app and the Mac it runs on.
struct Informacoes {
    std::string nome;
    std::string versao;
    std::string compilacao;
    // major.minor.patch, the patch always written (14.5.0).
    std::string macOS;
    std::string modelo;
    std::string processador;
    // The app's language: the main bundle's first preferred localisation.
    std::string idioma;

    // The facts of this app and this Mac; "?" for what cannot be found.
    static Informacoes doApp();
    // A text value of the system by name (sysctlbyname); absent on any failure.
    static std::optional<std::string> sysctl(const std::string& nome);

    friend bool operator==(const Informacoes&, const Informacoes&) = default;
};

// "Apple Silicon (Rosetta)" when the process is translated, "Intel" otherwise: the app is built for
// x86-64, so a native run is an Intel Mac. A free function, as the record already has a field of
// this name.
std::string processador();

}  // namespace tessela
