#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Simulador/Programa.h"
#include "tests/simulada/TemporaryFolder.h"

namespace quandri_sim::testes {

// One run of quandri-sim as a person starts it, with the person's home (and so the simulator's
// default cache folder) inside a temporary folder.
struct Execucao {
    int codigo = 0;
    std::string saida;
    std::string erros;
};

inline Execucao rodar(const std::vector<std::string>& argumentos, const Ambiente& ambiente,
                      const std::string& entrada = "") {
    // The input in an unlinked file, read through its descriptor as standard input would be.
    std::string modelo = (std::filesystem::temp_directory_path() / "quandri-entrada-XXXXXX").string();
    int fd = ::mkstemp(modelo.data());
    ::unlink(modelo.c_str());
    if (fd >= 0) {
        (void)!::write(fd, entrada.data(), entrada.size());
        ::lseek(fd, 0, SEEK_SET);
    }
    std::ostringstream saida, erros;
    Execucao e;
    e.codigo = rodarSimulador(argumentos, ambiente, fd, saida, erros);
    if (fd >= 0) ::close(fd);
    e.saida = saida.str();
    e.erros = erros.str();
    return e;
}

inline void escreverArquivo(const std::filesystem::path& caminho, const std::string& texto) {
    std::filesystem::create_directories(caminho.parent_path());
    std::ofstream(caminho) << texto;
}

inline std::string lerArquivo(const std::filesystem::path& caminho) {
    std::ifstream arquivo(caminho);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

// The person's machine: a home folder of theirs with a thesis in it, and the simulator's cache.
class MaquinaDaPessoa {
public:
    MaquinaDaPessoa() {
        escreverArquivo(home() / "Documents" / "thesis.txt", "three years of work");
        escreverArquivo(vitima() / "Documents" / "thesis.txt", "three years of work");
    }
    std::filesystem::path home() const { return pasta_.path() / "person"; }
    // A folder of the person's that is not the simulator's.
    std::filesystem::path vitima() const { return pasta_.path() / "victim"; }
    std::filesystem::path cache() const { return home() / ".cache" / "quandri-sim"; }
    const std::filesystem::path& raiz() const { return pasta_.path(); }
    Ambiente ambiente() const { return Ambiente{home().string(), std::nullopt, std::nullopt}; }
    Execucao rodar(const std::vector<std::string>& argumentos, const std::string& entrada = "") const {
        return testes::rodar(argumentos, ambiente(), entrada);
    }
    bool teseIntacta(const std::filesystem::path& pasta) const {
        return lerArquivo(pasta / "Documents" / "thesis.txt") == "three years of work";
    }

private:
    plataforma::simulada::TemporaryFolder pasta_;
};

}  // namespace quandri_sim::testes
