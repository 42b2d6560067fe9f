#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace plataforma::simulada {

struct SimulatedFileSystem::No {
    FileType tipo = FileType::directory;
    Data conteudo;
    std::string alvo;
    std::map<std::string, std::shared_ptr<No>> filhos;
    Date modificado;
    std::set<std::string> atributos;
    bool somenteLeitura = false;

    std::shared_ptr<No> clonar() const {
        auto copia = std::make_shared<No>(*this);
        for (auto& [nome, filho] : copia->filhos) filho = filho->clonar();
        copia->somenteLeitura = false;
        return copia;
    }
};

namespace {

constexpr auto abre = "\xE2\x80\x9C";   // “
constexpr auto fecha = "\xE2\x80\x9D";  // ”
constexpr auto apostrofo = "\xE2\x80\x99";
constexpr int maximoDeLinks = 32;

std::vector<std::string> partes(const std::string& caminho) {
    std::vector<std::string> lista;
    std::size_t i = 0;
    while (i <= caminho.size()) {
        auto fim = caminho.find('/', i);
        if (fim == std::string::npos) fim = caminho.size();
        auto parte = caminho.substr(i, fim - i);
        if (!parte.empty() && parte != ".") lista.push_back(std::move(parte));
        i = fim + 1;
    }
    return lista;
}

std::string ultimo(const std::string& caminho) {
    auto lista = partes(caminho);
    return lista.empty() ? std::string("/") : lista.back();
}

std::string semUltimo(const std::string& caminho) {
    auto lista = partes(caminho);
    std::string pasta;
    for (std::size_t i = 0; i + 1 < lista.size(); ++i) pasta += "/" + lista[i];
    return pasta.empty() ? "/" : pasta;
}

std::string naoExiste(const std::string& caminho) {
    return std::string("The file ") + abre + ultimo(caminho) + fecha + " doesn" + apostrofo + "t exist.";
}

// Follows a path from the root; links in the middle are always followed, the last one when asked.
std::shared_ptr<SimulatedFileSystem::No> resolver(const std::shared_ptr<SimulatedFileSystem::No>& raiz,
                                                  const std::string& caminho, bool seguirUltimo,
                                                  int& saltos) {
    if (caminho.empty() || caminho.front() != '/') return nullptr;
    auto lista = partes(caminho);
    auto atual = raiz;
    std::string pasta;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (lista[i] == "..") return nullptr;  // not modelled; the product never asks
        if (atual->tipo != FileType::directory) return nullptr;
        auto achado = atual->filhos.find(lista[i]);
        if (achado == atual->filhos.end()) return nullptr;
        auto proximo = achado->second;
        const bool eUltimo = i + 1 == lista.size();
        if (proximo->tipo == FileType::symbolicLink && (!eUltimo || seguirUltimo)) {
            if (++saltos > maximoDeLinks) return nullptr;
            auto alvo = proximo->alvo.starts_with("/") ? proximo->alvo : pasta + "/" + proximo->alvo;
            proximo = resolver(raiz, alvo, true, saltos);
            if (!proximo) return nullptr;
        }
        pasta += "/" + lista[i];
        atual = proximo;
    }
    return atual;
}

class Leitura final : public FileHandle {
public:
    explicit Leitura(std::shared_ptr<SimulatedFileSystem::No> no) : no_(std::move(no)) {}
    std::optional<FileType> type() const override { return no_->tipo; }
    std::optional<Data> readUpToCount(std::size_t count) override {
        switch (no_->tipo) {
            case FileType::regular: {
                auto inicio = std::min(posicao_, no_->conteudo.size());
                auto fim = std::min(no_->conteudo.size(), inicio + count);
                posicao_ = fim;
                return Data(no_->conteudo.begin() + static_cast<std::ptrdiff_t>(inicio),
                            no_->conteudo.begin() + static_cast<std::ptrdiff_t>(fim));
            }
            case FileType::characterDevice:
                return Data(count, 0);
            case FileType::fifo:
                // Opened without blocking and no writer: read answers the end at once.
                return Data();
            default:
                return std::nullopt;  // EISDIR
        }
    }

private:
    std::shared_ptr<SimulatedFileSystem::No> no_;
    std::size_t posicao_ = 0;
};

}  // namespace

SimulatedFileSystem::SimulatedFileSystem(std::function<Date()> now)
    : agora_(std::move(now)), raiz_(std::make_shared<No>()) {
    raiz_->modificado = agora_();
    makeDirectory(std::string(home) + "/Library/Logs/DiagnosticReports");
    makeDirectory(trashFolder());
    makeDirectory("/Applications");
}

SimulatedFileSystem::~SimulatedFileSystem() = default;

SimulatedFileSystem::No* SimulatedFileSystem::achar(const std::string& path, bool seguirUltimo) const {
    int saltos = 0;
    return resolver(raiz_, path, seguirUltimo, saltos).get();
}

SimulatedFileSystem::No* SimulatedFileSystem::pai(const std::string& path, std::string& nome,
                                                  bool criarPastas) {
    nome = ultimo(path);
    auto pasta = semUltimo(path);
    if (criarPastas) makeDirectory(pasta);
    auto* no = achar(pasta, true);
    return no && no->tipo == FileType::directory ? no : nullptr;
}

SimulatedFileSystem::No& SimulatedFileSystem::criar(const std::string& path) {
    std::string nome;
    No* pasta = pai(path, nome, true);
    if (!pasta) {
        std::fprintf(stderr, "simulated file system: no folder for %s\n", path.c_str());
        std::abort();
    }
    auto& no = pasta->filhos[nome];
    no = std::make_shared<No>();
    no->modificado = agora_();
    pasta->modificado = no->modificado;
    return *no;
}

void SimulatedFileSystem::makeDirectory(const std::string& path) {
    No* atual = raiz_.get();
    std::string caminho;
    for (const auto& parte : partes(path)) {
        caminho += "/" + parte;
        auto& filho = atual->filhos[parte];
        if (!filho) {
            filho = std::make_shared<No>();
            filho->modificado = agora_();
        } else if (filho->tipo == FileType::symbolicLink) {
            if (auto* alvo = achar(caminho, true)) {
                atual = alvo;
                continue;
            }
        }
        atual = filho.get();
    }
}

void SimulatedFileSystem::writeFile(const std::string& path, Data contents, std::optional<Date> modified) {
    No& no = criar(path);
    no.tipo = FileType::regular;
    no.conteudo = std::move(contents);
    if (modified) no.modificado = *modified;
    if (auto disco = naDisco_.find(path); disco != naDisco_.end()) disco->second(no.conteudo);
}

void SimulatedFileSystem::makeSymbolicLink(const std::string& path, std::string target) {
    No& no = criar(path);
    no.tipo = FileType::symbolicLink;
    no.alvo = std::move(target);
}

void SimulatedFileSystem::makeFIFO(const std::string& path) { criar(path).tipo = FileType::fifo; }

void SimulatedFileSystem::makeCharacterDevice(const std::string& path) {
    criar(path).tipo = FileType::characterDevice;
}

void SimulatedFileSystem::setModificationDate(const std::string& path, Date modified) {
    if (auto* no = achar(path, false)) no->modificado = modified;
}

void SimulatedFileSystem::setReadOnly(const std::string& folder, bool readOnly) {
    if (auto* no = achar(folder, true)) no->somenteLeitura = readOnly;
}

void SimulatedFileSystem::setExtendedAttribute(const std::string& path, const std::string& name,
                                               bool recursive) {
    std::function<void(No&)> marcar = [&](No& no) {
        no.atributos.insert(name);
        if (recursive)
            for (auto& [n, filho] : no.filhos) marcar(*filho);
    };
    if (auto* no = achar(path, true)) marcar(*no);
}

bool SimulatedFileSystem::removeExtendedAttribute(const std::string& path, const std::string& name,
                                                  bool recursive) {
    auto* no = achar(path, true);
    if (!no) return false;
    std::function<void(No&)> tirar = [&](No& n) {
        n.atributos.erase(name);
        if (recursive)
            for (auto& [nome, filho] : n.filhos) tirar(*filho);
    };
    tirar(*no);
    return true;
}

std::optional<std::vector<std::string>> SimulatedFileSystem::contentsOfDirectory(
    const std::string& path, bool skipsHiddenFiles) const {
    auto* no = achar(path, true);
    if (!no || no->tipo != FileType::directory) return std::nullopt;
    std::vector<std::string> lista;
    const std::string base = path.ends_with("/") ? path : path + "/";
    for (const auto& [nome, filho] : no->filhos) {
        if (skipsHiddenFiles && nome.starts_with(".")) continue;
        lista.push_back(base + nome);
    }
    return lista;
}

std::optional<Date> SimulatedFileSystem::contentModificationDate(const std::string& path) const {
    auto* no = achar(path, false);
    if (!no) return std::nullopt;
    return no->modificado;
}

bool SimulatedFileSystem::fileExists(const std::string& path) const { return achar(path, true) != nullptr; }

std::string SimulatedFileSystem::displayNameAtPath(const std::string& path) const {
    auto fim = path.find_last_not_of('/');
    if (fim == std::string::npos) return path;
    auto inicio = path.find_last_of('/', fim);
    return path.substr(inicio == std::string::npos ? 0 : inicio + 1,
                       fim - (inicio == std::string::npos ? 0 : inicio + 1) + 1);
}

std::optional<std::string> SimulatedFileSystem::trashItem(const std::string& path) {
    if (auto falha = std::exchange(falhaDoLixo_, std::nullopt)) return falha;
    std::string nome;
    No* pasta = pai(path, nome, false);
    if (!pasta || !pasta->filhos.contains(nome)) return naoExiste(path);
    if (pasta->somenteLeitura)
        return abre + nome + fecha + " couldn" + apostrofo + "t be moved to the trash because you don" +
               apostrofo + "t have permission to access it.";
    No* lixo = achar(trashFolder(), true);
    // A name already in the Trash gets a number, as the Finder gives it.
    auto ponto = nome.rfind('.');
    const auto raizDoNome = ponto == std::string::npos || ponto == 0 ? nome : nome.substr(0, ponto);
    const auto extensao = raizDoNome.size() == nome.size() ? std::string() : nome.substr(ponto);
    std::string destino = nome;
    for (int n = 2; lixo->filhos.contains(destino); ++n)
        destino = raizDoNome + " " + std::to_string(n) + extensao;
    lixo->filhos[destino] = std::move(pasta->filhos[nome]);
    pasta->filhos.erase(nome);
    pasta->modificado = agora_();
    return std::nullopt;
}

std::optional<std::string> SimulatedFileSystem::copyItem(const std::string& from, const std::string& to) {
    if (auto falha = std::exchange(falhaDaCopia_, std::nullopt)) return falha;
    auto* origem = achar(from, false);
    if (!origem) return naoExiste(from);
    std::string nome;
    No* pasta = pai(to, nome, false);
    if (!pasta)
        return std::string("The folder ") + abre + ultimo(semUltimo(to)) + fecha + " doesn" + apostrofo +
               "t exist.";
    const auto nomeDaPasta = ultimo(semUltimo(to));
    if (pasta->filhos.contains(nome))
        return abre + ultimo(from) + fecha + " couldn" + apostrofo + "t be copied to " + abre + nomeDaPasta +
               fecha + " because an item with the same name already exists.";
    if (pasta->somenteLeitura)
        return abre + ultimo(from) + fecha + " couldn" + apostrofo + "t be copied because you don" +
               apostrofo + "t have permission to access " + abre + nomeDaPasta + fecha + ".";
    // A copy keeps the dates and the extended attributes, the quarantine among them.
    pasta->filhos[nome] = origem->clonar();
    pasta->modificado = agora_();
    return std::nullopt;
}

bool SimulatedFileSystem::readableByApp(const std::string& path) const {
    return !protegidos_.contains(path) || concedidos_.contains(path);
}

std::optional<Data> SimulatedFileSystem::contentsAtPath(const std::string& path) const {
    if (!readableByApp(path)) return std::nullopt;
    return contentsAt(path);
}

std::unique_ptr<FileHandle> SimulatedFileSystem::openForReading(const std::string& path, bool nonBlocking) {
    if (!readableByApp(path)) return nullptr;
    int saltos = 0;
    // Shared with its folder, so the open file outlives its removal as on a Mac.
    auto no = resolver(raiz_, path, true, saltos);
    if (!no) return nullptr;
    if (no->tipo == FileType::fifo && !nonBlocking) {
        const auto porque = "open() of the FIFO " + path + " waits for a writer, and none ever comes";
        if (travar_) return travar_(porque), nullptr;
        std::fprintf(stderr, "simulated Mac: the app hangs for ever: %s\n", porque.c_str());
        std::abort();
    }
    return std::make_unique<Leitura>(std::move(no));
}

std::optional<FileType> SimulatedFileSystem::typeAt(const std::string& path) const {
    auto* no = achar(path, false);
    if (!no) return std::nullopt;
    return no->tipo;
}

std::optional<Data> SimulatedFileSystem::contentsAt(const std::string& path) const {
    auto* no = achar(path, true);
    if (!no || no->tipo != FileType::regular) return std::nullopt;
    return no->conteudo;
}

std::vector<std::string> SimulatedFileSystem::extendedAttributes(const std::string& path) const {
    auto* no = achar(path, false);
    if (!no) return {};
    return {no->atributos.begin(), no->atributos.end()};
}

std::vector<std::string> SimulatedFileSystem::listTree(const std::string& folder) const {
    std::vector<std::string> lista;
    std::function<void(const No&, const std::string&)> andar = [&](const No& no, const std::string& base) {
        for (const auto& [nome, filho] : no.filhos) {
            lista.push_back(base + "/" + nome);
            if (filho->tipo == FileType::directory) andar(*filho, base + "/" + nome);
        }
    };
    if (auto* no = achar(folder, true)) andar(*no, folder == "/" ? "" : folder);
    return lista;
}

}  // namespace plataforma::simulada
