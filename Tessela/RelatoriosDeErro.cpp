#include "Tessela/RelatoriosDeErro.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "Plataforma/Platform.h"
#include "Tessela/Ambiente.h"

namespace tessela::Suporte {

using namespace plataforma;

bool nomeDeRelatorio(const std::string& nome, const std::string& executavel) {
    const auto prefixo = executavel + "-";
    if (!nome.starts_with(prefixo) || !nome.ends_with(".ips")) return false;
    const auto resto = std::string_view(nome).substr(prefixo.size());
    return !resto.empty() && resto.front() >= '0' && resto.front() <= '9';
}

bool cabecalhoDeQueda(const Data& inicio) {
    auto comeco = std::find_if(inicio.begin(), inicio.end(), [](std::uint8_t b) { return b != '\n'; });
    if (comeco == inicio.end()) return false;
    auto fim = std::find(comeco, inicio.end(), std::uint8_t('\n'));
    // No exceptions: bytes that are no JSON (cut short, not UTF-8, anything) give a discarded value.
    const auto cabecalho = nlohmann::json::parse(comeco, fim, nullptr, false);
    if (!cabecalho.is_object()) return false;
    auto tipo = cabecalho.find("bug_type");
    return tipo != cabecalho.end() && tipo->is_string() && tipo->get_ref<const std::string&>() == "309";
}

bool eErro(const std::string& arquivo) {
    // Non-blocking, so a FIFO named like a report opens at once instead of waiting for a writer;
    // then anything but a regular file is refused before a byte is read.
    auto leitura = defaultFileManager().openForReading(arquivo, true);
    if (!leitura || leitura->type() != FileType::regular) return false;
    return cabecalhoDeQueda(leitura->readUpToCount(bytesLidos).value_or(Data()));
}

std::vector<std::string> relatoriosDeErro(const std::string& pasta, const std::string& executavel,
                                          Date depoisDe) {
    auto conteudo = defaultFileManager().contentsOfDirectory(pasta, true);
    if (!conteudo) return {};
    std::vector<std::pair<Date, std::string>> achados;
    for (const auto& caminho : *conteudo) {
        if (!nomeDeRelatorio(ultimoComponente(caminho), executavel)) continue;
        auto data = defaultFileManager().contentModificationDate(caminho);
        if (!data || *data <= depoisDe || !eErro(caminho)) continue;
        achados.emplace_back(*data, caminho);
    }
    std::stable_sort(achados.begin(), achados.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> caminhos;
    for (auto& [data, caminho] : achados) caminhos.push_back(std::move(caminho));
    return caminhos;
}

}  // namespace tessela::Suporte
