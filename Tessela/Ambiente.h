#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tessela {

// Whether an environment variable's name contains the text: the kit's services stay out of the way
// while automated tests run, and tests say so by the names of their variables.
bool algumNomeContem(const std::map<std::string, std::string>& ambiente, std::string_view texto);
bool algumNomeE(const std::map<std::string, std::string>& ambiente, std::string_view nome);

// The last path component's extension, as a URL gives it ("app" for /Applications/Name.app/).
std::string extensaoDoCaminho(std::string_view caminho);
// The last path component ("Name.app").
std::string ultimoComponente(std::string_view caminho);

}  // namespace tessela
