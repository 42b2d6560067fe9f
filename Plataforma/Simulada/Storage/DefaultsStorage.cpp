// Stands for cfprefsd and the files it keeps under ~/Library/Preferences: the values live in the
// daemon, which writes a domain's file whole and atomically some time after it changed, and never
// over a file it could not read.
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"

#include <set>
#include <system_error>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace plataforma::simulada {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view extensao = ".plist";
// What a Mac stores in one domain at most: 4 MiB or more is refused.
constexpr std::size_t maximoPorDominio = std::size_t{4} << 20;

// A domain name that names exactly one file in the Preferences folder.
bool nomeDeArquivo(std::string_view nome) {
    return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string_view::npos &&
           nome.find('\0') == std::string_view::npos;
}

}  // namespace

DefaultsStorage::DefaultsStorage(LogSink& log, std::optional<fs::path> home, RunLoop* flushLoop,
                                 FileOperations* files)
    : log_(log),
      home_(std::move(home)),
      loop_(flushLoop),
      filesProprias_(files ? nullptr : std::make_unique<FileOperations>()),
      arquivos_(files ? *files : *filesProprias_,
                [this](LogLevel nivel, std::string texto) { registrar(nivel, std::move(texto)); }) {
    if (home_) {
        // The daemon's files are the home's: a link on the way that leaves it leads nowhere.
        arquivos_.confineTo(home_->string());
        // A run killed in mid-write left its temporary file; nothing else will ever remove it.
        arquivos_.removeLeftoverTemporaryFiles((*home_ / "Library" / "Preferences").string());
    }
}

DefaultsStorage::~DefaultsStorage() {
    // Nothing written now is news to anyone: the listeners' owners may be halfway gone.
    ouvintes_->porId.clear();
    flush();
    for (const auto& [nome, d] : dominios_)
        if (!d.pendentes.empty())
            registrar(LogLevel::error, std::to_string(d.pendentes.size()) +
                                           " change(s) of preferences domain " + nome +
                                           " were never written: its file could not be read or written");
}

std::optional<fs::path> DefaultsStorage::fileForDomain(std::string_view name) const {
    if (!home_ || !nomeDeArquivo(name)) return std::nullopt;
    return *home_ / "Library" / "Preferences" / (std::string(name) + std::string(extensao));
}

std::optional<PropertyList::Dictionary> DefaultsStorage::readFileInHome(const std::string& relativePath) {
    if (!home_) return std::nullopt;
    std::string relatado;
    auto lido = arquivos_.read((*home_ / relativePath).string(), relatado);
    if (lido.outcome != DomainFileRead::Outcome::read) return std::nullopt;
    return std::move(lido.values);
}

bool DefaultsStorage::writeFileInHome(const std::string& relativePath, const Data& bytes) {
    if (!home_) return false;
    const auto caminho = *home_ / relativePath;
    if (!arquivos_.makeFolder(caminho.parent_path().string())) return false;
    auto vez = arquivos_.takeTurn(caminho.string());
    return vez && arquivos_.write(caminho.string(), bytes);
}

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

void DefaultsStorage::setDomain(std::string_view name, PropertyList::Dictionary contents) {
    Dominio& d = carregar(name);
    std::vector<Mudanca> mudancas{{Mudanca::Tipo::existir, {}, {}}};
    for (const auto& [chave, valor] : d.valores)
        if (contents.find(chave) == contents.end()) mudancas.push_back({Mudanca::Tipo::remover, chave, {}});
    for (auto& [chave, valor] : contents) {
        auto it = d.valores.find(chave);
        if (it == d.valores.end() || !(it->second == valor))
            mudancas.push_back({Mudanca::Tipo::definir, chave, std::move(valor)});
    }
    mudar(name, d, std::move(mudancas));
}

void DefaultsStorage::setValue(std::string_view name, std::string_view key, PropertyList value) {
    mudar(name, carregar(name), {{Mudanca::Tipo::definir, std::string(key), std::move(value)}});
}

bool DefaultsStorage::removeValue(std::string_view name, std::string_view key) {
    Dominio& d = carregar(name);
    return remover(name, d, d.valores.find(key) != d.valores.end(),
                   {Mudanca::Tipo::remover, std::string(key), {}});
}

bool DefaultsStorage::removeDomain(std::string_view name) {
    Dominio& d = carregar(name);
    return remover(name, d, d.existe, {Mudanca::Tipo::apagar, {}, {}});
}

bool DefaultsStorage::remover(std::string_view name, Dominio& d, bool presente, Mudanca remocao) {
    if (presente) {
        mudar(name, d, {std::move(remocao)});
        return true;
    }
    // A file not read yet may hold what is removed: the removal waits with the domain's other changes.
    if (d.ilegivel) {
        d.pendentes.push_back(std::move(remocao));
        agendar();
    }
    return false;
}

void DefaultsStorage::flush() {
    agendado_ = false;
    std::vector<std::string> nomes;
    for (const auto& [nome, d] : dominios_)
        if (d.ilegivel || !d.pendentes.empty()) nomes.push_back(nome);
    for (const auto& nome : nomes) gravar(nome);
}

bool DefaultsStorage::hasUnwrittenChanges() const {
    for (const auto& [nome, d] : dominios_)
        if (!d.pendentes.empty()) return true;
    return false;
}

std::vector<std::string> DefaultsStorage::domainNames() {
    std::set<std::string> nomes;
    for (const auto& [nome, d] : dominios_)
        // A file that cannot be read now is still there.
        if (d.existe || d.ilegivel) nomes.insert(nome);
    if (home_) {
        std::error_code erroFs;
        for (fs::directory_iterator it(*home_ / "Library" / "Preferences", erroFs), fim; !erroFs && it != fim;
             it.increment(erroFs)) {
            std::string arquivo = it->path().filename().string();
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
    return ObserverToken([fraco = std::weak_ptr<Ouvintes>(ouvintes_), id] {
        if (auto o = fraco.lock()) o->porId.erase(id);
    });
}

DefaultsStorage::Dominio& DefaultsStorage::carregar(std::string_view name) {
    auto it = dominios_.find(name);
    if (it != dominios_.end()) {
        // A file that could not be read is tried again at the end of every turn that uses it.
        if (it->second.ilegivel) agendar();
        return it->second;
    }
    Dominio& d = dominios_.emplace(std::string(name), Dominio{}).first->second;
    lerArquivo(name, d);
    return d;
}

void DefaultsStorage::lerArquivo(std::string_view name, Dominio& d) {
    auto arquivo = fileForDomain(name);
    if (!arquivo) return;
    auto lido = arquivos_.read(arquivo->string(), d.problemaRelatado);
    switch (lido.outcome) {
        case DomainFileRead::Outcome::missing:
            break;
        case DomainFileRead::Outcome::read:
            d.valores = std::move(lido.values);
            d.existe = true;
            d.noDisco = lido.identity;
            break;
        case DomainFileRead::Outcome::unreadable:
            d.ilegivel = true;
            agendar();
            break;
    }
}

void DefaultsStorage::mudar(std::string_view name, Dominio& d, std::vector<Mudanca> mudancas) {
    for (const auto& mudanca : mudancas) aplicar(d.valores, d.existe, mudanca);
    if (fileForDomain(name)) {
        for (auto& mudanca : mudancas) d.pendentes.push_back(std::move(mudanca));
        if (loop_)
            agendar();
        else
            gravar(std::string(name));
    } else if (home_) {
        registrar(LogLevel::error,
                  "Preferences domain \"" + std::string(name) + "\" has no file name; kept in memory only");
    }
    anunciar(name);
}

void DefaultsStorage::aplicar(PropertyList::Dictionary& valores, bool& existe, const Mudanca& mudanca) {
    switch (mudanca.tipo) {
        case Mudanca::Tipo::definir:
            valores.insert_or_assign(mudanca.chave, mudanca.valor);
            existe = true;
            break;
        case Mudanca::Tipo::remover:
            if (auto it = valores.find(mudanca.chave); it != valores.end()) valores.erase(it);
            break;
        case Mudanca::Tipo::existir:
            existe = true;
            break;
        case Mudanca::Tipo::apagar:
            valores.clear();
            existe = false;
            break;
    }
}

// On the machine's loop, after what is already due now: the rest of this turn's changes join the
// same write.
void DefaultsStorage::agendar() {
    if (!loop_ || agendado_) return;
    agendado_ = true;
    // A loop that drops the task unrun (cleared) lets the next change schedule another.
    struct Agendamento {
        std::weak_ptr<DefaultsStorage*> vivo;
        ~Agendamento() {
            if (auto storage = vivo.lock()) (*storage)->agendado_ = false;
        }
    };
    auto agendamento = std::make_shared<Agendamento>();
    agendamento->vivo = vivo_;
    loop_->async([agendamento] {
        if (auto storage = agendamento->vivo.lock()) (*storage)->flush();
    });
}

void DefaultsStorage::gravar(const std::string& name) {
    auto it = dominios_.find(name);
    auto arquivo = fileForDomain(name);
    if (it == dominios_.end() || !arquivo) return;
    Dominio& d = it->second;
    const std::string caminho = arquivo->string();
    if (!d.ilegivel && d.pendentes.empty()) return;

    // The listeners hear of new contents once the turn is given back: what they change is written
    // in a turn of its own.
    struct AnunciarAoSair {
        DefaultsStorage& storage;
        const std::string& nome;
        bool mudou = false;
        ~AnunciarAoSair() {
            if (mudou) storage.anunciar(nome);
        }
    } anuncio{*this, name};
    // Writers in other processes take turns from the check below to the rename: none replaces the
    // file between another's look at it and its write.
    if (!arquivos_.makeFolder(arquivo->parent_path().string())) return;
    auto vez = arquivos_.takeTurn(caminho);
    if (!vez) return;

    // A file that could not be read, or that another writer replaced since it was read, is read
    // again, and the changes still waiting are made once more on what it holds now.
    const bool mudouNoDisco = !d.ilegivel && arquivos_.identity(caminho) != d.noDisco;
    if (d.ilegivel || mudouNoDisco) {
        if (mudouNoDisco)
            registrar(LogLevel::standard,
                      "Preferences file " + caminho + " changed on disk since it was read; reading it again");
        const bool eraIlegivel = d.ilegivel;
        auto lido = arquivos_.read(caminho, d.problemaRelatado);
        if (lido.outcome == DomainFileRead::Outcome::unreadable) {
            d.ilegivel = true;
            return;
        }
        d.ilegivel = false;
        d.noDisco = lido.identity;
        bool existe = lido.outcome == DomainFileRead::Outcome::read;
        PropertyList::Dictionary valores = std::move(lido.values);
        for (const auto& mudanca : d.pendentes) aplicar(valores, existe, mudanca);
        if (eraIlegivel)
            registrar(LogLevel::standard, "Preferences file " + caminho + " can be read again; " +
                                              std::to_string(d.pendentes.size()) +
                                              " change(s) made meanwhile are made again on its contents");
        if (valores != d.valores || existe != d.existe) {
            d.valores = std::move(valores);
            d.existe = existe;
            anuncio.mudou = true;
        }
    }
    if (d.pendentes.empty()) return;

    if (!d.existe) {
        if (!d.noDisco && !arquivos_.identity(caminho)) {
            d.pendentes.clear();
        } else if (arquivos_.remove(caminho)) {
            d.noDisco.reset();
            d.pendentes.clear();
        }
        return;
    }
    auto bytes = binaryPropertyList(PropertyList(d.valores));
    if (bytes.size() >= maximoPorDominio) {
        // As a Mac refuses it: the values go back to the last good file's, which stays.
        registrar(
            LogLevel::error,
            "Attempting to store >= 4194304 bytes of data in CFPreferences/NSUserDefaults on this platform "
            "is invalid. Preferences domain " +
                name + " (" + std::to_string(bytes.size()) + " bytes) is not written; " +
                std::to_string(d.pendentes.size()) + " change(s) are undone and its last good file is kept");
        d.pendentes.clear();
        auto lido = arquivos_.read(caminho, d.problemaRelatado);
        if (lido.outcome == DomainFileRead::Outcome::unreadable) {
            d.ilegivel = true;
            return;
        }
        const bool existe = lido.outcome == DomainFileRead::Outcome::read;
        d.noDisco = lido.identity;
        if (lido.values != d.valores || existe != d.existe) {
            d.valores = std::move(lido.values);
            d.existe = existe;
            anuncio.mudou = true;
        }
        return;
    }
    if (auto escrito = arquivos_.write(caminho, bytes)) {
        d.noDisco = escrito;
        d.pendentes.clear();
    }
}

void DefaultsStorage::anunciar(std::string_view name) {
    // A listener may register or remove listeners, or change the storage again; the ids present now
    // are called, each only while it is still registered.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, f] : ouvintes_->porId) ids.push_back(id);
    auto ouvintes = ouvintes_;
    std::string nome(name);
    for (auto id : ids) {
        auto it = ouvintes->porId.find(id);
        if (it == ouvintes->porId.end()) continue;
        auto f = it->second;
        f(nome);
    }
}

void DefaultsStorage::registrar(LogLevel nivel, std::string texto) {
    log_.write("com.apple.cfprefsd", "simulada", nivel, std::move(texto));
}

}  // namespace plataforma::simulada
