/*
 * Keeps two entries in the app's defaults, the ordered list of hidden apps and a dictionary of row
 * notes keyed by app id, and turns a note back into the change that undoes the hiding. anotarLinha
 * adds a note, guardar stores the list and prunes the notes, and devolucao builds from a note the
 * Troca that aindaEscondido looks up in a list. An id that was noted has to be in the next list
 * given to guardar, or its note is dropped there.
 */
#include "Velarim/EscondidosNoMacOS27.h"

#include <algorithm>

#include "Plataforma/Platform.h"

namespace velarim::EscondidosNoMacOS27 {

using plataforma::PropertyList;

namespace {

constexpr auto chaveDosEscondidos = "escondidosNoMacOS27";
constexpr auto chaveDasLinhas = "linhasNoMacOS27";
// In each row's note: where the row switched off was, its "location" there and its flag then
// (either absent: none).
constexpr auto chaveDoIndice = "indice";
constexpr auto chaveDoLocal = "location";
constexpr auto chaveDoAntes = "isAllowed";

PropertyList::Dictionary linhas() {
    return plataforma::standardUserDefaults()
        .dictionaryForKey(chaveDasLinhas)
        .value_or(PropertyList::Dictionary{});
}

void guardarLinhas(PropertyList::Dictionary linhas) {
    plataforma::standardUserDefaults().setObject(chaveDasLinhas, PropertyList(std::move(linhas)));
}

}  // namespace

std::vector<std::string> ids() {
    return plataforma::standardUserDefaults()
        .stringArrayForKey(chaveDosEscondidos)
        .value_or(std::vector<std::string>{});
}

void guardar(const std::vector<std::string>& lista) {
    plataforma::standardUserDefaults().setObject(
        chaveDosEscondidos, PropertyList(PropertyList::Array(lista.begin(), lista.end())));
    auto anotadas = linhas();
    const auto antes = anotadas.size();
    std::erase_if(anotadas, [&](const auto& nota) {
        return std::find(lista.begin(), lista.end(), nota.first) == lista.end();
    });
    // The notes are written again only when one was dropped.
    if (anotadas.size() != antes) guardarLinhas(std::move(anotadas));
}

void anotarLinha(const std::string& id, const CentralDeControle::Linha& linha) {
    PropertyList::Dictionary nota{
        {chaveDoIndice, PropertyList(static_cast<std::int64_t>(linha.lugar.indice))}};
    // An absent location or flag gets no key at all, so devolucao can tell "no flag" from a flag
    // that was false.
    if (linha.lugar.location) nota[chaveDoLocal] = *linha.lugar.location;
    if (linha.isAllowed) nota[chaveDoAntes] = *linha.isAllowed;
    auto anotadas = linhas();
    anotadas[id] = PropertyList(std::move(nota));
    guardarLinhas(std::move(anotadas));
}

CentralDeControle::Troca devolucao(const std::string& id) {
    const auto anotadas = linhas();
    auto nota = anotadas.find(id);
    if (nota == anotadas.end() || !nota->second.dictionary()) return {id, std::nullopt, PropertyList(true)};
    CentralDeControle::Troca troca{id, std::nullopt, std::nullopt};
    // The sign is checked before the cast, since -1 would become a huge std::size_t. Without a
    // usable index the Troca carries no row, and the noted location is not read either.
    if (const auto* indice = nota->second.find(chaveDoIndice);
        indice && indice->integer() && *indice->integer() >= 0) {
        troca.linha =
            CentralDeControle::LugarDaLinha{static_cast<std::size_t>(*indice->integer()), std::nullopt};
        if (const auto* local = nota->second.find(chaveDoLocal)) troca.linha->location = *local;
    }
    if (const auto* antes = nota->second.find(chaveDoAntes)) troca.isAllowed = *antes;
    return troca;
}

bool aindaEscondido(const PropertyList::Array& lista, const CentralDeControle::Troca& troca) {
    // A row that cannot be found counts as not hidden.
    auto linha = CentralDeControle::linha(lista, troca);
    return linha && linha->estado() == CentralDeControle::EstadoDaLinha::escondido;
}

}  // namespace velarim::EscondidosNoMacOS27
