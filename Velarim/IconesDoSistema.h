#pragma once

#include <map>
#include <string>

// The system's own menu-bar icons that the list mode hides through their settings. Hiding and
// restoring arrive with the system-icon issue; what is read here is what that issue writes.
namespace velarim::IconesDoSistema {

// The icons the app has hidden and not yet restored: each icon's name and its previous value, from
// the defaults key "sistemaEscondido". A missing or ill-typed value reads as empty.
std::map<std::string, long> escondidos();

}  // namespace velarim::IconesDoSistema
