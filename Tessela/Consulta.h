#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tessela {

// A URL's query made of name=value items, each percent-encoded for a query component and with
// "&" and "=" encoded too, so an item can't spill into the next. "+" is then written as "%2B":
// web forms and mail programs read a bare plus as a space.
std::string consulta(const std::vector<std::pair<std::string, std::string>>& itens);

}  // namespace tessela
