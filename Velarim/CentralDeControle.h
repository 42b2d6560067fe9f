#pragma once

#include <optional>

#include "Plataforma/Valores/PropertyList.h"

namespace velarim::CentralDeControle {

// The list mode's access to the Control Center preferences. It arrives with the list-mode issues;
// until then no access exists, so the file never reads and the list mode never collapses at start.

// Writes the list mode's diagnostics to the log.
void anotarNoDiario();
// Reopens the stored access to the Control Center preferences.
void abrirMarcador();
// The whole preferences file read and parsed, when its top level is a dictionary.
std::optional<plataforma::PropertyList::Dictionary> lerArquivo();
// Asks the person, through the open panel, for access to the file. Until the list mode arrives
// there is no panel, so it does nothing.
void pedirAcesso();

}  // namespace velarim::CentralDeControle
