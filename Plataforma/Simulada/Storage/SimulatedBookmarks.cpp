#include "Plataforma/Simulada/Storage/SimulatedBookmarks.h"

#include <string_view>

namespace plataforma::simulada {

namespace {

constexpr std::string_view cabecalho = "simulated-bookmark\n";
constexpr auto semPermissao =
    "The file couldn\u2019t be opened because you don\u2019t have permission to view it.";

}  // namespace

SecurityScopedBookmarks::Creation SimulatedBookmarks::create(const std::string& path) {
    if (!files_.fileExists(path)) return {std::nullopt, "The file doesn\u2019t exist."};
    if (!files_.readableByApp(path)) return {std::nullopt, semPermissao};
    return {dataFromText(std::string(cabecalho) + std::to_string(geracao_) + "\n" + path), {}};
}

SecurityScopedBookmarks::Resolution SimulatedBookmarks::resolve(const Data& bookmark) {
    const std::string texto(bookmark.begin(), bookmark.end());
    const auto fimDaGeracao = texto.find('\n', cabecalho.size());
    if (!texto.starts_with(cabecalho) || fimDaGeracao == std::string::npos)
        return {std::nullopt, false,
                "The file couldn\u2019t be opened because it isn\u2019t in the correct format."};
    const auto geracao = texto.substr(cabecalho.size(), fimDaGeracao - cabecalho.size());
    const auto caminho = texto.substr(fimDaGeracao + 1);
    if (!files_.fileExists(caminho)) return {std::nullopt, false, "The file doesn\u2019t exist."};
    alcancaveis_.insert(caminho);
    return {caminho, geracao != std::to_string(geracao_), {}};
}

bool SimulatedBookmarks::startAccessing(const std::string& path) {
    if (!alcancaveis_.contains(path)) return false;
    files_.grantAccess(path);
    ++iniciados_;
    return true;
}

void SimulatedBookmarks::chosen(const std::string& path) {
    alcancaveis_.insert(path);
    files_.grantAccess(path);
}

void SimulatedBookmarks::newProcess() {
    alcancaveis_.clear();
    files_.revokeGrants();
}

}  // namespace plataforma::simulada
