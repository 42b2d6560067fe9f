#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"
#include "Velarim/CentralDeControle.h"

// The app's record of the apps it hid through the system's list, in its defaults: the apps, in the
// order hidden, and for each the row it switched off as found then (where it was and its flag),
// so that the row goes back exactly as it was, by the row itself, whatever became of the app's
// route to it meanwhile.
namespace velarim::EscondidosNoMacOS27 {

std::vector<std::string> ids();
// Stores the apps; the rows of apps no longer among them are dropped.
void guardar(const std::vector<std::string>& ids);
// Notes the row an app is about to be hidden through, before the list is written.
void anotarLinha(const std::string& id, const CentralDeControle::Linha& linha);

// How to give an app back: by the row noted for it, to the flag found there; an app recorded
// without a row is given back by its own route, as allowed.
CentralDeControle::Troca devolucao(const std::string& id);
// Whether the row a give-back reaches is still off in the list read.
bool aindaEscondido(const plataforma::PropertyList::Array& lista, const CentralDeControle::Troca& troca);

}  // namespace velarim::EscondidosNoMacOS27
