#include "Simulador/PastaDeFotos.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "Simulador/ArquivoDoSimulador.h"
#include "Simulador/CasaSimulada.h"

namespace quandri_sim {

namespace fs = std::filesystem;

namespace {

constexpr const char* modeloTemporario = ".quandri-sim-XXXXXX.png";
// Far more lines than any folder of pictures holds.
constexpr std::size_t tamanhoMaximoDaLista = std::size_t{4} << 20;

// A name mkstemps made from the pattern: six letters or digits in place of the X's.
bool nomeTemporario(const std::string& nome) {
    const std::string_view modelo = modeloTemporario;
    if (nome.size() != modelo.size()) return false;
    for (std::size_t i = 0; i < nome.size(); ++i) {
        char c = nome[i];
        bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (modelo[i] == 'X' ? !letra : c != modelo[i]) return false;
    }
    return true;
}

// The simulator's own picture names: digits, a dash, a name of the safe characters, ".png" (or
// ".html", the tour's page).
std::optional<int> numeroDaFoto(const std::string& arquivo) {
    auto traco = arquivo.find('-');
    if (traco == 0 || traco == std::string::npos || arquivo.size() < traco + 6) return std::nullopt;
    if (!arquivo.ends_with(".png") && !arquivo.ends_with(".html")) return std::nullopt;
    int numero = 0;
    for (std::size_t i = 0; i < traco; ++i) {
        if (arquivo[i] < '0' || arquivo[i] > '9' || numero > 100000) return std::nullopt;
        numero = numero * 10 + (arquivo[i] - '0');
    }
    for (std::size_t i = traco + 1; i < arquivo.size(); ++i) {
        char c = arquivo[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_' || c == '.';
        if (!ok) return std::nullopt;
    }
    return numero;
}

// A file of its own in the folder, made so that nobody else's can be taken over.
std::optional<fs::path> arquivoTemporario(const fs::path& pasta, std::string& problema) {
    std::string modelo = (pasta / modeloTemporario).string();
    int fd = ::mkstemps(modelo.data(), 4);
    if (fd < 0) {
        problema = std::strerror(errno);
        return std::nullopt;
    }
    ::close(fd);
    return fs::path(modelo);
}

}  // namespace

std::variant<PastaDeFotos, std::string> PastaDeFotos::abrir(const fs::path& pedida, const fs::path& casa) {
    auto pasta = resolver(pedida);
    const auto nome = pasta.string();
    const std::string outra = "; choose a folder you can write with --pictures DIR";
    if (pasta == pasta.root_path())
        return "refusing to write pictures into the root of the file system" + outra;
    std::error_code erro;
    auto estado = fs::status(pasta, erro);
    if (fs::exists(estado) && !fs::is_directory(estado))
        return "cannot write pictures into " + nome + ": it is not a folder" + outra;
    fs::create_directories(pasta, erro);
    if (erro) return "cannot make the pictures folder " + nome + ": " + erro.message() + outra;

    PastaDeFotos fotos(pasta);
    if (pasta != resolver(casa)) {
        auto tomada = Trava::tomar(pasta);
        if (auto* ocupada = std::get_if<Trava::Ocupada>(&tomada)) {
            std::string quem =
                ocupada->processo ? " (process " + std::to_string(*ocupada->processo) + ")" : "";
            return "the pictures folder " + nome + " is in use by another quandri-sim" + quem +
                   "; let that one end first, or choose another with --pictures DIR";
        }
        if (auto* falhou = std::get_if<Trava::Falhou>(&tomada))
            return "cannot write pictures into " + nome + ": " + falhou->motivo + outra;
        fotos.trava_.emplace(std::move(std::get<Trava>(tomada)));
    }
    // An existing lock file can be opened in a folder that no longer takes new files: try one.
    std::string problema;
    auto prova = arquivoTemporario(pasta, problema);
    if (!prova) return "cannot write pictures into " + nome + ": " + problema + outra;
    fs::remove(*prova, erro);
    if (auto ilegivel = fotos.lerManifesto())
        return "cannot use the pictures folder " + nome + ": its list of pictures " + nomeDoManifesto + " " +
               *ilegivel + "; remove it, or choose another folder with --pictures DIR";
    // The folder's lock is held: no other simulator is drawing here.
    fotos.varrerTemporarios();
    return fotos;
}

// Only the list says what is the simulator's: a folder without one holds none of its pictures,
// whatever their names.
std::optional<std::string> PastaDeFotos::lerManifesto() {
    auto lido = lerArquivoDoSimulador(pasta_ / nomeDoManifesto, tamanhoMaximoDaLista);
    if (lido.resultado == ArquivoDoSimulador::Resultado::recusado) return lido.problema;
    std::istringstream arquivo(lido.conteudo);
    std::string tipo, nome;
    while (arquivo >> tipo >> nome) {
        auto numero = numeroDaFoto(nome);
        if (!numero || (tipo != "tour" && tipo != "picture")) continue;
        manifesto_.push_back({tipo == "tour" ? Tipo::passeio : Tipo::avulsa, nome});
        numero_ = std::max(numero_, *numero);
    }
    return std::nullopt;
}

// A run killed while it drew left its temporary file, under the simulator's own pattern.
void PastaDeFotos::varrerTemporarios() {
    std::error_code erro;
    std::vector<fs::path> sobras;
    for (auto it = fs::directory_iterator(pasta_, erro); !erro && it != fs::directory_iterator();
         it.increment(erro)) {
        std::error_code tipo;
        if (nomeTemporario(it->path().filename().string()) &&
            it->symlink_status(tipo).type() == fs::file_type::regular)
            sobras.push_back(it->path());
    }
    for (const auto& sobra : sobras) fs::remove(sobra, erro);
}

std::optional<std::string> PastaDeFotos::gravarManifesto() const {
    std::string problema;
    auto temporario = arquivoTemporario(pasta_, problema);
    if (!temporario) return problema;
    {
        std::ofstream arquivo(*temporario, std::ios::trunc);
        for (const auto& e : manifesto_)
            arquivo << (e.tipo == Tipo::passeio ? "tour " : "picture ") << e.arquivo << "\n";
        arquivo.flush();
        if (!arquivo) problema = "cannot write the list of pictures";
    }
    std::error_code erro;
    if (problema.empty()) fs::rename(*temporario, pasta_ / nomeDoManifesto, erro);
    if (erro) problema = erro.message();
    if (!problema.empty()) fs::remove(*temporario, erro);
    return problema.empty() ? std::nullopt : std::optional(problema);
}

void PastaDeFotos::removerFotosDePasseios() {
    std::vector<Entrada> ficam;
    for (const auto& e : manifesto_) {
        if (e.tipo != Tipo::passeio) {
            ficam.push_back(e);
            continue;
        }
        // Only the regular file it wrote: whatever replaced it since is not the simulator's.
        std::error_code erro;
        auto caminho = pasta_ / e.arquivo;
        if (fs::symlink_status(caminho, erro).type() == fs::file_type::regular) fs::remove(caminho, erro);
    }
    manifesto_ = std::move(ficam);
    // A tour numbers its pictures from 1 each time, so that the same step has the same name.
    numero_ = 0;
    gravarManifesto();
}

std::variant<fs::path, std::string> PastaDeFotos::escrever(
    Tipo tipo, const std::string& nome, const std::function<bool(const fs::path&)>& desenhar,
    const std::string& extensao) {
    std::string problema;
    auto temporario = arquivoTemporario(pasta_, problema);
    if (!temporario) return "cannot write into " + pasta_.string() + ": " + problema;
    std::error_code erro;
    if (!desenhar(*temporario)) {
        fs::remove(*temporario, erro);
        return "cannot draw the picture into " + pasta_.string();
    }
    std::optional<fs::path> caminho;
    for (int tentativas = 0; !caminho && tentativas < 1000; ++tentativas) {
        char numero[16];
        std::snprintf(numero, sizeof numero, "%02d", ++numero_);
        auto candidato = pasta_ / (std::string(numero) + "-" + nome + extensao);
        // link() never replaces: a name already taken, by anyone, is passed over.
        if (::link(temporario->c_str(), candidato.c_str()) == 0) {
            caminho = candidato;
        } else if (errno == EPERM || errno == EOPNOTSUPP) {
            // A file system without hard links: take the name only when it is free.
            if (fs::symlink_status(candidato, erro).type() != fs::file_type::not_found) continue;
            fs::rename(*temporario, candidato, erro);
            if (erro) {
                problema = candidato.string() + ": " + erro.message();
                break;
            }
            caminho = candidato;
        } else if (errno != EEXIST) {
            problema = candidato.string() + ": " + std::strerror(errno);
            break;
        }
    }
    std::error_code ignorado;
    fs::remove(*temporario, ignorado);
    if (!caminho) return problema.empty() ? "no free picture name in " + pasta_.string() : problema;
    manifesto_.push_back({tipo, caminho->filename().string()});
    if (auto falha = gravarManifesto())
        return caminho->string() + " was written, but the list of pictures was not: " + *falha;
    return *caminho;
}

}  // namespace quandri_sim
