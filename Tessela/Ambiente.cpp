/*
 * Answers questions about variable names and paths from the text alone: the environment is an
 * argument and the disk is not touched.
 */
#include "Tessela/Ambiente.h"

namespace tessela {

bool algumNomeContem(const std::map<std::string, std::string>& ambiente, std::string_view texto) {
    for (const auto& [nome, valor] : ambiente)
        if (nome.find(texto) != std::string::npos) return true;
    return false;
}

bool algumNomeE(const std::map<std::string, std::string>& ambiente, std::string_view nome) {
    return ambiente.contains(std::string(nome));
}

std::string ultimoComponente(std::string_view caminho) {
    while (caminho.size() > 1 && caminho.ends_with('/')) caminho.remove_suffix(1);
    // "/a/b//" has become "/a/b" by now and gives "b"; a lone "/" gives an empty string.
    auto barra = caminho.find_last_of('/');
    return std::string(barra == std::string_view::npos ? caminho : caminho.substr(barra + 1));
}

std::string extensaoDoCaminho(std::string_view caminho) {
    auto nome = ultimoComponente(caminho);
    auto ponto = nome.find_last_of('.');
    // A name that is only an extension (".app") has none.
    if (ponto == std::string::npos || ponto == 0) return "";
    // Only the last dot counts: "a.tar.gz" gives "gz", and "name." gives an empty string.
    return nome.substr(ponto + 1);
}

}  // namespace tessela
