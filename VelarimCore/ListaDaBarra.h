#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"

// The system's list of the apps allowed in the menu bar ("trackedApplications"): pairs of a key,
// never read, and a row. A row is the dictionary at an odd position; its "location" names the app
// that owns it and its "menuItemLocations" the places its items come from. The list belongs to
// another program, so only the keys named here are read, and a repair changes nothing but a row's
// "menuItemLocations".
namespace velarim::ListaDaBarra {

using Lista = plataforma::PropertyList::Array;

// Whether a file exists at a path; the caller's file system answers.
using TesteDeArquivo = std::function<bool(const std::string& caminho)>;
// An app's executable path by its bundle identifier, when it can be found.
using ExecutavelDe = std::function<std::optional<std::string>(const std::string& bundle)>;

// The bundle identifier of a location in bundle form ("bundle" → "_0").
std::optional<std::string> identificador(const plataforma::PropertyList* local);

// The URL text of a location in executable form ("adhocBinary" → "_0" → "relative").
std::optional<std::string> programa(const plataforma::PropertyList* local);

// A plain absolute path in the form paths are compared in: dot components and redundant
// separators removed. A relative or empty path gives nothing: it names no file without a base.
std::optional<std::string> caminhoPadronizado(std::string_view caminho);

// The standardised path of a file URL's text, percent-decoded as a URL parser does. A URL of
// another scheme, or text that does not parse as a URL, gives nothing.
std::optional<std::string> caminhoDaURL(std::string_view texto);

// The position of the row that governs an app: its own row first, else the first row whose
// entries name it by bundle or by its executable.
std::optional<long> indice(const std::string& bundle, const std::optional<std::string>& executavel,
                           const Lista& lista);

// Replaces the executable entries of the app's own row that name a file that is gone and is not
// the app's current executable by the app's bundle form. True when the row changed.
bool consertarLinhaVelha(const std::string& bundle, const std::optional<std::string>& executavel,
                         Lista& lista, const TesteDeArquivo& existe);

// Repairs the row of every owner in the list, once each; the owners whose rows changed, in order.
std::vector<std::string> consertarTodasAsVelhas(Lista& lista, const ExecutavelDe& executavelDe,
                                                const TesteDeArquivo& existe);

}  // namespace velarim::ListaDaBarra
