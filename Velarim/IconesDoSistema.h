#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Preferences.h"

// The system's own menu-bar icons, which the list of apps allowed in the menu bar does not govern:
// each has its own show-in-the-menu-bar setting. The list mode hides one by changing that setting,
// remembers the earlier value in the defaults key "sistemaEscondido", and writes it back later.
namespace velarim::IconesDoSistema {

// The icons the app has hidden and not yet restored: each icon's name and its previous value, from
// the defaults key "sistemaEscondido". A missing or ill-typed value reads as empty.
std::map<std::string, long> escondidos();

// Hides the named icons that are not hidden yet; the names hidden now. Each earlier value is
// recorded before its setting is written, so an end of the process between two icons loses none.
std::vector<std::string> esconder(const std::vector<std::string>& nomes);
// Gives the named icons back (every recorded one when absent) with their earlier values.
void devolver(const std::optional<std::vector<std::string>>& nomes = std::nullopt);

// The name the person reads for an icon, in the app's language; any other name comes back as it is.
std::string nome(const std::string& nome);
// The system symbol that stands for the icon, described by its display name: "questionmark" for a
// name the table lacks or a symbol the system lacks; an empty image when the system has neither.
std::shared_ptr<plataforma::Image> icone(const std::string& nome);

// Where an icon's setting lives; absent for a name not in the table.
struct Lugar {
    std::string dominio;
    std::string chave;
    plataforma::PreferencesHost host;
    friend bool operator==(const Lugar&, const Lugar&) = default;
};
std::optional<Lugar> lugar(const std::string& nome);
// The setting now, as an integer (the keyboard's Boolean as 1 or 0); absent when missing.
std::optional<std::int64_t> ler(const std::string& nome);
// Writes a setting (absent removes the key) and makes the system's agents see it.
void gravar(const std::string& nome, std::optional<std::int64_t> valor);

}  // namespace velarim::IconesDoSistema
