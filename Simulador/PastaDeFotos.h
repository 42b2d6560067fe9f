#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Simulador/Trava.h"

namespace quandri_sim {

// The folder the pictures go to. The simulator may share it with the person's own files, so it
// keeps a list of the pictures it wrote (a manifest in the folder) and touches nothing else: a new
// picture never takes the name of a file already there, and a tour removes only the pictures earlier
// tours listed. Pictures are drawn into a temporary file and then linked under their name, so a
// half-written picture never shows and no link planted under a picture's name is followed.
class PastaDeFotos {
public:
    enum class Tipo { passeio, avulsa };
    static constexpr const char* nomeDoManifesto = ".quandri-sim-pictures";

    // Makes the folder when missing, takes its lock (unless the home folder's lock covers it),
    // checks that a file can be written into it and reads its list (which must be a regular file),
    // or says why it can't be used; then removes the temporary files a killed run left.
    static std::variant<PastaDeFotos, std::string> abrir(const std::filesystem::path& pasta,
                                                         const std::filesystem::path& casa);

    const std::filesystem::path& pasta() const { return pasta_; }

    // Removes what earlier tours wrote here, before a new tour writes its own.
    void removerFotosDePasseios();

    // Draws the picture with `desenhar` (given the file to write, true when written) under the next
    // number and the name; answers its path, or why it was not written. The tour's page is written
    // the same way, as ".html".
    std::variant<std::filesystem::path, std::string> escrever(
        Tipo tipo, const std::string& nome, const std::function<bool(const std::filesystem::path&)>& desenhar,
        const std::string& extensao = ".png");

private:
    struct Entrada {
        Tipo tipo;
        std::string arquivo;
    };

    explicit PastaDeFotos(std::filesystem::path pasta) : pasta_(std::move(pasta)) {}
    // Why the list cannot be read, or nothing.
    std::optional<std::string> lerManifesto();
    void varrerTemporarios();
    std::optional<std::string> gravarManifesto() const;

    std::filesystem::path pasta_;
    std::optional<Trava> trava_;
    std::vector<Entrada> manifesto_;
    int numero_ = 0;
};

}  // namespace quandri_sim
