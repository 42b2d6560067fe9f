#include "Simulador/CasaSimulada.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include "Plataforma/Simulada/Storage/PreferenceFiles.h"
#include "Simulador/ArquivoDoSimulador.h"

namespace quandri_sim {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view textoDaMarca =
    "quandri-sim home folder\n"
    "quandri-sim made this folder for a simulated Mac. It empties it when asked (--fresh);\n"
    "keep nothing of yours here.\n";

// The mark says what only the simulator writes; an empty file or other words under its name,
// something that is no file or a link make no mark.
bool marcada(const fs::path& pasta) {
    auto lida = lerArquivoDoSimulador(pasta / marcaDaCasa, 4096);
    return lida.resultado == ArquivoDoSimulador::Resultado::lido && lida.conteudo == textoDaMarca;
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

// The files the simulated preferences daemon keeps in Library/Preferences: a domain's file, a
// write's temporary file and a corrupt file set aside.
bool arquivoDePreferencias(const std::string& nome) {
    using plataforma::simulada::PreferenceFiles;
    if (nome.ends_with(".plist") || nome.ends_with(".plist.lockfile") ||
        PreferenceFiles::isTemporaryName(nome))
        return nome.size() > 6;
    auto corrupto = nome.rfind(".plist.corrupt");
    if (corrupto == std::string::npos || corrupto == 0) return false;
    auto resto = std::string_view(nome).substr(corrupto + std::string_view(".plist.corrupt").size());
    if (resto.empty()) return true;
    if (resto.size() < 2 || resto[0] != '-') return false;
    return resto.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

// Other simulators' locks in folders inside the home, each taken for as long as the home is
// emptied; or the folder one of them holds, and by whom.
struct TravasDeDentro {
    std::vector<int> fds;
    std::optional<std::string> ocupada;
    TravasDeDentro() = default;
    TravasDeDentro(const TravasDeDentro&) = delete;
    TravasDeDentro& operator=(const TravasDeDentro&) = delete;
    ~TravasDeDentro() {
        for (int fd : fds) ::close(fd);
    }
};

void tomarAsDeDentro(const fs::path& pasta, TravasDeDentro& travas) {
    std::error_code erro;
    // Links are not followed: what lies behind one is not the home's.
    for (auto it =
             fs::recursive_directory_iterator(pasta, fs::directory_options::skip_permission_denied, erro);
         !erro && it != fs::recursive_directory_iterator(); it.increment(erro)) {
        if (it.depth() == 0 || it->path().filename() != Trava::nomeDoArquivo) continue;
        int fd = ::open(it->path().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            travas.fds.push_back(fd);
            continue;
        }
        char texto[32] = {};
        auto lidos = ::pread(fd, texto, sizeof texto - 1, 0);
        ::close(fd);
        std::string quem = "another quandri-sim";
        if (lidos > 0) {
            std::string pid(texto, static_cast<std::size_t>(lidos));
            while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
            if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos)
                quem += " (process " + pid + ")";
        }
        travas.ocupada = quem + " is using " + it->path().parent_path().string();
        return;
    }
}

// Removes the preferences daemon's files from the folder at pasta/relativa, then that folder and
// its parents up to pasta's (excluded) once nothing else is left in them. Links are removed as
// links, never followed, and a folder reached through a link is left alone.
std::string esvaziarPreferencias(const fs::path& pasta, const fs::path& relativa) {
    std::error_code erro;
    fs::path caminho = pasta;
    for (const auto& parte : relativa) {
        caminho /= parte;
        if (fs::symlink_status(caminho, erro).type() != fs::file_type::directory) return "";
    }
    std::vector<fs::path> seus;
    for (auto it = fs::directory_iterator(caminho, erro); !erro && it != fs::directory_iterator();
         it.increment(erro)) {
        std::error_code tipo;
        auto t = it->symlink_status(tipo).type();
        bool arquivo = t == fs::file_type::regular || t == fs::file_type::symlink;
        if (arquivo && arquivoDePreferencias(it->path().filename().string())) seus.push_back(it->path());
    }
    if (erro) return caminho.string() + ": " + erro.message();
    for (const auto& seu : seus) {
        fs::remove(seu, erro);
        if (erro) return seu.string() + ": " + erro.message();
    }
    for (; caminho != pasta; caminho = caminho.parent_path()) {
        fs::remove(caminho, erro);  // only when empty
        erro.clear();
    }
    return "";
}

// What the simulator made in the home: the preferences daemon's files in Library/Preferences and
// in Control Center's group container, and those folders once nothing else is left in them. The
// mark, the lock and the pictures folder (whose own list says what it holds) stay; whatever else is
// there is the person's, and is left too.
std::string esvaziar(const fs::path& pasta, std::vector<fs::path>& deixados) {
    std::error_code erro;
    for (const char* preferencias :
         {"Library/Group Containers/group.com.apple.controlcenter/Library/Preferences",
          "Library/Preferences"})
        if (auto problema = esvaziarPreferencias(pasta, preferencias); !problema.empty()) return problema;
    for (auto it = fs::directory_iterator(pasta, erro); !erro && it != fs::directory_iterator();
         it.increment(erro)) {
        auto nome = it->path().filename();
        if (nome != marcaDaCasa && nome != Trava::nomeDoArquivo && nome != "pictures")
            deixados.push_back(it->path());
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
    // The default folder reached through a link is a folder of the person's, as one given by name.
    const auto pedida = fs::absolute(pedido.pasta, erro).lexically_normal();
    const bool padrao =
        pedido.padrao && !fs::is_symlink(pedida, erro) &&
        !fs::is_symlink((pedida.has_filename() ? pedida : pedida.parent_path()).parent_path(), erro);
    auto estado = fs::status(pasta, erro);
    if (fs::exists(estado)) {
        if (!fs::is_directory(estado)) return recusa + "it is not a folder" + escolha;
        bool semNada = vazia(pasta, erro);
        if (erro) return "cannot read " + nome + ": " + erro.message();
        if (!semNada && !marcada(pasta) && !padrao) {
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
    std::vector<fs::path> deixados;
    if (pedido.limpar) {
        TravasDeDentro dentro;
        tomarAsDeDentro(pasta, dentro);
        if (dentro.ocupada)
            return "refusing to empty " + nome + " for --fresh: " + *dentro.ocupada +
                   "; let that one end first";
        if (auto problema = esvaziar(pasta, deixados); !problema.empty())
            return "cannot empty the simulated home folder: " + problema;
    }
    return CasaAberta{pasta, std::move(std::get<Trava>(tomada)), std::move(deixados)};
}

}  // namespace quandri_sim
