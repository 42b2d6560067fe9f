// Stands for cfprefsd and the files it keeps under ~/Library/Preferences: domains as binary property
// lists, replaced whole and atomically on every change, so a crash mid-write leaves the old file.
#include "Plataforma/Simulada/DefaultsStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <system_error>
#include <unistd.h>

#include "Plataforma/Simulada/PropertyListCodec.h"
#include "Plataforma/Simulada/RegularFile.h"

namespace plataforma::simulada {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view extensao = ".plist";

// A domain name that names exactly one file in the Preferences folder.
bool nomeDeArquivo(std::string_view nome) {
    // A slash would lead out of the folder, and a NUL would cut the path short in the system
    // calls. A domain given as an absolute path therefore has no file here and lives in memory
    // only.
    return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string_view::npos &&
           nome.find('\0') == std::string_view::npos;
}

// A write may take fewer bytes than it was given, so the loop goes on from where the last one
// stopped; one interrupted by a signal is tried again.
bool escreverTudo(int fd, const Data& bytes) {
    std::size_t feito = 0;
    while (feito < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + feito, bytes.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        feito += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

DefaultsStorage::DefaultsStorage(LogSink& log, std::optional<fs::path> home)
    : log_(log), home_(std::move(home)) {}

std::optional<fs::path> DefaultsStorage::fileForDomain(std::string_view name) const {
    if (!home_ || !nomeDeArquivo(name)) return std::nullopt;
    return *home_ / "Library" / "Preferences" / (std::string(name) + std::string(extensao));
}

// Refers to the cached dictionary, not a copy: a later set or remove on this domain changes what
// the caller sees.
const PropertyList::Dictionary& DefaultsStorage::domain(std::string_view name) {
    return carregar(name).valores;
}

bool DefaultsStorage::hasDomain(std::string_view name) { return carregar(name).existe; }

std::optional<PropertyList> DefaultsStorage::value(std::string_view name, std::string_view key) {
    const auto& valores = carregar(name).valores;
    auto it = valores.find(key);
    if (it == valores.end()) return std::nullopt;
    return it->second;
}

// Memory changes first, then the file, then the listeners are told, so a listener that reads the
// domain gets the new contents. A failed write is only logged: the change stays in memory and is
// still announced.
void DefaultsStorage::setDomain(std::string_view name, PropertyList::Dictionary contents) {
    Dominio& d = carregar(name);
    d.valores = std::move(contents);
    d.existe = true;
    gravar(name, d);
    anunciar(name);
}

void DefaultsStorage::setValue(std::string_view name, std::string_view key, PropertyList value) {
    Dominio& d = carregar(name);
    d.valores.insert_or_assign(std::string(key), std::move(value));
    d.existe = true;
    gravar(name, d);
    anunciar(name);
}

// An absent key causes no write and no announcement. Removing the last key leaves an existing,
// empty domain, unlike removeDomain.
bool DefaultsStorage::removeValue(std::string_view name, std::string_view key) {
    Dominio& d = carregar(name);
    auto it = d.valores.find(key);
    if (it == d.valores.end()) return false;
    d.valores.erase(it);
    gravar(name, d);
    anunciar(name);
    return true;
}

bool DefaultsStorage::removeDomain(std::string_view name) {
    Dominio& d = carregar(name);
    if (!d.existe) return false;
    // The emptied entry stays in the cache, so the domain is not read from its file again, even
    // when deleting that file fails.
    d = Dominio{};
    if (auto arquivo = fileForDomain(name)) {
        std::error_code erroFs;
        fs::remove(*arquivo, erroFs);
        if (erroFs) erro("Could not remove preferences file " + arquivo->string() + ": " + erroFs.message());
    }
    anunciar(name);
    return true;
}

// Joins the domains in memory with those that have only a file; the set sorts the names and drops
// duplicates. A folder that is missing or cannot be read adds nothing.
std::vector<std::string> DefaultsStorage::domainNames() {
    std::set<std::string> nomes;
    for (const auto& [nome, d] : dominios_)
        if (d.existe) nomes.insert(nome);
    if (home_) {
        std::error_code erroFs;
        for (fs::directory_iterator it(*home_ / "Library" / "Preferences", erroFs), fim; !erroFs && it != fim;
             it.increment(erroFs)) {
            std::string arquivo = it->path().filename().string();
            // Skips a file called just ".plist", which would give an empty name, and the
            // ".corrupt" and ".tmp-" files kept beside the real ones, whose names end otherwise.
            if (arquivo.size() <= extensao.size() || !arquivo.ends_with(extensao)) continue;
            std::string nome = arquivo.substr(0, arquivo.size() - extensao.size());
            // A domain already in memory is as it is there (it may have been removed).
            if (!dominios_.contains(nome)) nomes.insert(std::move(nome));
        }
    }
    return {nomes.begin(), nomes.end()};
}

ObserverToken DefaultsStorage::addChangeListener(std::function<void(std::string_view)> listener) {
    std::uint64_t id = ouvintes_->proximo++;
    ouvintes_->porId.emplace(id, std::move(listener));
    // The weak pointer lets a token outlive the storage: once the table is gone, removal does
    // nothing.
    return ObserverToken([fraco = std::weak_ptr<Ouvintes>(ouvintes_), id] {
        if (auto o = fraco.lock()) o->porId.erase(id);
    });
}

// Reads a domain's file at most once, at first use; from then on the entry in memory answers, even
// when it is empty because there was no file.
DefaultsStorage::Dominio& DefaultsStorage::carregar(std::string_view name) {
    auto it = dominios_.find(name);
    if (it != dominios_.end()) return it->second;
    Dominio d;
    if (auto arquivo = fileForDomain(name)) d = lerArquivo(*arquivo);
    return dominios_.emplace(std::string(name), std::move(d)).first->second;
}

DefaultsStorage::Dominio DefaultsStorage::lerArquivo(const fs::path& arquivo) {
    std::error_code erroFs;
    // Looks at the link itself, so a symbolic link to nowhere does not pass for a missing file. A
    // missing file is an ordinary empty domain and logs nothing; the failures below move the file
    // aside first, so that the next write does not replace it.
    if (fs::symlink_status(arquivo, erroFs).type() == fs::file_type::not_found) return {};
    auto bytes = readRegularFile(arquivo);
    if (!bytes) {
        porDeLado(arquivo, "it is not a readable regular file");
        return {};
    }
    auto lista = readPropertyList(*bytes);
    if (!lista) {
        porDeLado(arquivo, "it is not a property list");
        return {};
    }
    if (!lista->dictionary()) {
        porDeLado(arquivo, "its top level is not a dictionary");
        return {};
    }
    return Dominio{std::move(*lista->dictionary()), true};
}

// Keeps the unreadable file for whoever wants to look at it: <file>.corrupt, else .corrupt-2, -3...
// renameat2 without replacement, so an earlier corrupt copy is never lost.
void DefaultsStorage::porDeLado(const fs::path& arquivo, std::string_view motivo) {
    std::string base = arquivo.string() + ".corrupt";
    for (int n = 1; n < 10000; ++n) {
        std::string destino = n == 1 ? base : base + "-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, arquivo.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) == 0) {
            erro("Preferences file " + arquivo.string() + " was ignored because " + std::string(motivo) +
                 "; moved it to " + destino);
            return;
        }
        // Only a name already taken is worth another number; another error ends the search and is
        // reported below.
        if (errno != EEXIST) break;
    }
    erro("Preferences file " + arquivo.string() + " was ignored because " + std::string(motivo) +
         "; could not move it aside: " + std::strerror(errno));
}

void DefaultsStorage::gravar(std::string_view name, const Dominio& dominio) {
    auto arquivo = fileForDomain(name);
    if (!arquivo) {
        // Without a home, keeping everything in memory is the normal case and logs nothing; with
        // one, a domain that cannot have a file is an error.
        if (home_)
            erro("Preferences domain \"" + std::string(name) + "\" has no file name; kept in memory only");
        return;
    }
    std::error_code erroFs;
    fs::create_directories(arquivo->parent_path(), erroFs);
    if (erroFs) {
        erro("Could not create " + arquivo->parent_path().string() + ": " + erroFs.message());
        return;
    }
    gravarAtomicamente(*arquivo, binaryPropertyList(PropertyList(dominio.valores)));
}

// Write a temporary file beside the target, flush it to disk, then rename it over the target: readers
// see the old file or the new one, never a part of either.
bool DefaultsStorage::gravarAtomicamente(const fs::path& arquivo, const Data& bytes) {
    std::string temporario;
    int fd = -1;
    // O_EXCL refuses a name that already exists, such as one left by an earlier crash, and the
    // counter then gives the next.
    do {
        temporario =
            arquivo.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++gravacoes_);
        fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0) {
        erro("Could not create " + temporario + ": " + std::strerror(errno));
        return false;
    }
    // The contents must reach the disk before the rename does, or a crash could leave the new name
    // on an incomplete file.
    bool ok = escreverTudo(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno.
    int erroEscrita = errno;
    ok = (::close(fd) == 0) && ok;
    // After a failed write, flush or close the rename is not tried, so the old file stays in
    // place.
    if (!ok || ::rename(temporario.c_str(), arquivo.c_str()) != 0) {
        // Still ok here means that the rename is what failed, so its own error is the one to
        // report.
        if (ok) erroEscrita = errno;
        ::unlink(temporario.c_str());
        erro("Could not write preferences file " + arquivo.string() + ": " + std::strerror(erroEscrita));
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    int pasta = ::open(arquivo.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the folder is not an error: the new file is already in place under its name.
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    return true;
}

void DefaultsStorage::anunciar(std::string_view name) {
    // A listener may register or remove listeners, or change the storage again; the ids present now
    // are called, each only while it is still registered.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, f] : ouvintes_->porId) ids.push_back(id);
    // This copy and that of the name keep both valid through the loop, whatever a listener does to
    // the storage or to the string behind the view.
    auto ouvintes = ouvintes_;
    std::string nome(name);
    for (auto id : ids) {
        auto it = ouvintes->porId.find(id);
        if (it == ouvintes->porId.end()) continue;
        // Called through a copy, since a listener that removes itself would otherwise destroy the
        // function while it runs.
        auto f = it->second;
        f(nome);
    }
}

void DefaultsStorage::erro(std::string texto) {
    log_.write("com.apple.cfprefsd", "simulada", LogLevel::error, std::move(texto));
}

}  // namespace plataforma::simulada
