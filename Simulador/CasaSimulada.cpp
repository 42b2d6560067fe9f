#include "Simulador/CasaSimulada.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace quandri_sim {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view textoDaMarca =
    "quandri-sim home folder\n"
    "quandri-sim made this folder for a simulated Mac. It empties it when asked (--fresh);\n"
    "keep nothing of yours here.\n";

bool marcada(const fs::path& pasta) {
    std::error_code erro;
    return fs::symlink_status(pasta / marcaDaCasa, erro).type() == fs::file_type::regular;
}

bool vazia(const fs::path& pasta, std::error_code& erro) {
    return fs::directory_iterator(pasta, erro) == fs::directory_iterator();
}

std::string marcar(const fs::path& pasta) {
    auto caminho = pasta / marcaDaCasa;
    int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno == EEXIST ? "" : caminho.string() + ": " + std::strerror(errno);
    auto escritos = ::write(fd, textoDaMarca.data(), textoDaMarca.size());
    int erro = errno;
    ::close(fd);
    if (escritos != static_cast<ssize_t>(textoDaMarca.size()))
        return caminho.string() + ": " + std::strerror(escritos < 0 ? erro : ENOSPC);
    return "";
}

// Everything in the folder but the mark and the lock, listed first so that removing does not
// disturb the listing. remove_all takes a link away, never what it points at.
std::string esvaziar(const fs::path& pasta) {
    std::error_code erro;
    std::vector<fs::path> entradas;
    for (auto it = fs::directory_iterator(pasta, erro); !erro && it != fs::directory_iterator();
         it.increment(erro)) {
        auto nome = it->path().filename();
        if (nome != marcaDaCasa && nome != Trava::nomeDoArquivo) entradas.push_back(it->path());
    }
    if (erro) return pasta.string() + ": " + erro.message();
    for (const auto& entrada : entradas) {
        fs::remove_all(entrada, erro);
        if (erro) return entrada.string() + ": " + erro.message();
    }
    return "";
}

}  // namespace

fs::path resolver(const fs::path& caminho) {
    std::error_code erro;
    auto absoluto = fs::absolute(caminho, erro);
    if (erro) return caminho.lexically_normal();
    auto real = fs::weakly_canonical(absoluto, erro);
    if (erro) return absoluto.lexically_normal();
    // A trailing separator would make "/tmp/x/" differ from "/tmp/x".
    return real.has_filename() || real == real.root_path() ? real : real.parent_path();
}

std::variant<CasaAberta, std::string> abrirCasa(const PedidoDeCasa& pedido) {
    const auto pasta = resolver(pedido.pasta);
    const auto nome = pasta.string();
    const std::string recusa = "refusing to use " + nome + " as the simulated home folder: ";
    const std::string escolha = "; name a new or empty folder with --home DIR, or leave --home out";
    if (pasta == pasta.root_path()) return recusa + "it is the root of the file system" + escolha;
    for (const auto& casa : pedido.casasDaPessoa)
        if (!casa.empty() && resolver(casa) == pasta) return recusa + "it is your own home folder" + escolha;

    std::error_code erro;
    auto estado = fs::status(pasta, erro);
    if (fs::exists(estado)) {
        if (!fs::is_directory(estado)) return recusa + "it is not a folder" + escolha;
        bool semNada = vazia(pasta, erro);
        if (erro) return "cannot read " + nome + ": " + erro.message();
        if (!semNada && !marcada(pasta) && !pedido.padrao) {
            if (pedido.limpar)
                return "refusing to empty " + nome +
                       " for --fresh: quandri-sim did not make this folder (it has no " + marcaDaCasa +
                       " mark) and it holds files; --fresh empties only a home folder the simulator "
                       "made";
            return recusa + "it holds files, and quandri-sim did not make it (it has no " + marcaDaCasa +
                   " mark)" + escolha;
        }
    } else {
        fs::create_directories(pasta, erro);
        if (erro) return "cannot make the simulated home folder " + nome + ": " + erro.message();
    }

    auto tomada = Trava::tomar(pasta);
    if (auto* ocupada = std::get_if<Trava::Ocupada>(&tomada)) {
        std::string quem = ocupada->processo ? " (process " + std::to_string(*ocupada->processo) + ")" : "";
        return nome + " is in use by another quandri-sim" + quem +
               "; let that one end first, or use another folder with --home DIR";
    }
    if (auto* falhou = std::get_if<Trava::Falhou>(&tomada))
        return "cannot lock the simulated home folder: " + falhou->motivo;
    if (auto problema = marcar(pasta); !problema.empty())
        return "cannot mark the simulated home folder: " + problema;
    if (pedido.limpar) {
        if (auto problema = esvaziar(pasta); !problema.empty())
            return "cannot empty the simulated home folder: " + problema;
    }
    return CasaAberta{pasta, std::move(std::get<Trava>(tomada))};
}

}  // namespace quandri_sim
