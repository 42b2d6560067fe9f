#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"
#include "VelarimCore/ListaDaBarra.h"
#include "tests/apoio/ListasGeradas.h"

// What the list rules promise, checked on any list: a repair changes nothing but the
// "menuItemLocations" of the rows it names, drops only entries naming a program that is gone, is
// done once for good, and the row found for an app is one that speaks of it. Each check answers
// what broke, or nothing.
namespace velarim::teste {

// Structural equality where a NaN equals a NaN: a file may hold one, and it must come back.
inline bool mesmoValor(const plataforma::PropertyList& a, const plataforma::PropertyList& b) {
    using K = plataforma::PropertyList::Kind;
    if (a.kind() != b.kind()) return false;
    auto numero = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    switch (a.kind()) {
        case K::real:
            return numero(*a.real(), *b.real());
        case K::date:
            return numero(a.date()->secondsSince1970, b.date()->secondsSince1970);
        case K::array:
            return std::equal(a.array()->begin(), a.array()->end(), b.array()->begin(), b.array()->end(),
                              mesmoValor);
        case K::dictionary:
            return std::equal(a.dictionary()->begin(), a.dictionary()->end(), b.dictionary()->begin(),
                              b.dictionary()->end(), [](const auto& p, const auto& q) {
                                  return p.first == q.first && mesmoValor(p.second, q.second);
                              });
        default:
            return a == b;
    }
}

struct RegrasDaLista {
    ListaDaBarra::ExecutavelDe executavelDe;
    ListaDaBarra::TesteDeArquivo existe;
};

// The rules as the machine of the cast answers them; the cast must outlive them.
inline RegrasDaLista regrasDo(const ElencoDaLista& elenco) {
    return {[&elenco](const std::string& b) { return elenco.executavelDe(b); },
            [&elenco](const std::string& c) { return elenco.existe(c); }};
}

namespace detalhe {

inline const plataforma::PropertyList::Array* locaisDe(const plataforma::PropertyList& linha) {
    const auto* locais = linha.find("menuItemLocations");
    return locais ? locais->array() : nullptr;
}

// The row a repair of this owner works on: its first own row holding an array of entries.
inline std::optional<std::size_t> linhaConsertavel(const plataforma::PropertyList::Array& lista,
                                                   const std::string& dono) {
    for (std::size_t p = 1; p < lista.size(); p += 2)
        if (lista[p].dictionary() && ListaDaBarra::identificador(lista[p].find("location")) == dono &&
            locaisDe(lista[p]))
            return p;
    return std::nullopt;
}

}  // namespace detalhe

// The repair of `antes` into `depois`, which answered `consertados`.
inline std::optional<std::string> quebraDoConserto(const plataforma::PropertyList::Array& antes,
                                                   const plataforma::PropertyList::Array& depois,
                                                   const std::vector<std::string>& consertados,
                                                   const RegrasDaLista& regras) {
    using namespace std::string_literals;
    if (antes.size() != depois.size()) return "the list's length changed"s;
    if (std::set<std::string>(consertados.begin(), consertados.end()).size() != consertados.size())
        return "an owner was repaired twice"s;

    std::set<std::size_t> esperadas;
    for (const auto& dono : consertados) {
        auto p = detalhe::linhaConsertavel(antes, dono);
        if (!p) return "repaired " + dono + ", which has no row with entries";
        esperadas.insert(*p);
    }
    for (std::size_t p = 0; p < antes.size(); ++p) {
        const auto posicao = " at " + std::to_string(p);
        if (p % 2 == 0 || !antes[p].dictionary() || !esperadas.contains(p)) {
            if (!mesmoValor(antes[p], depois[p]))
                return "changed a pair key or a row it did not repair" + posicao;
            continue;
        }
        const auto& velha = *antes[p].dictionary();
        const auto* nova = depois[p].dictionary();
        if (!nova || nova->size() != velha.size()) return "the repaired row's keys changed" + posicao;
        for (const auto& [chave, valor] : velha) {
            auto it = nova->find(chave);
            if (it == nova->end()) return "the repaired row lost the key " + chave + posicao;
            if (chave != "menuItemLocations" && !mesmoValor(valor, it->second))
                return "the repaired row's " + chave + " changed" + posicao;
        }

        // Every entry survives but the stale programs, now the owner's bundle form, once.
        const auto dono = *ListaDaBarra::identificador(antes[p].find("location"));
        const auto atual = regras.executavelDe(dono);
        const auto caminhoAtual = atual ? ListaDaBarra::caminhoPadronizado(*atual) : std::nullopt;
        auto fica = [&](const plataforma::PropertyList& local) {
            if (ListaDaBarra::identificador(&local) == dono) return false;
            auto url = ListaDaBarra::programa(&local);
            auto caminho = url ? ListaDaBarra::caminhoDaURL(*url) : std::nullopt;
            return !caminho || caminho == caminhoAtual || regras.existe(*caminho);
        };
        const auto* locaisNovos = detalhe::locaisDe(depois[p]);
        if (!locaisNovos) return "the repaired row's entries are no array" + posicao;
        std::vector<plataforma::PropertyList> ficaram, deviamFicar;
        long proprias = 0;
        for (const auto& local : *detalhe::locaisDe(antes[p]))
            if (fica(local)) deviamFicar.push_back(local);
        for (const auto& local : *locaisNovos) {
            if (fica(local)) {
                ficaram.push_back(local);
            } else if (ListaDaBarra::identificador(&local) == dono) {
                ++proprias;
            } else {
                return "a stale program stayed in the repaired row" + posicao;
            }
        }
        if (!std::equal(ficaram.begin(), ficaram.end(), deviamFicar.begin(), deviamFicar.end(), mesmoValor))
            return "an entry that names no stale program was lost or moved" + posicao;
        if (proprias != 1)
            return "the repaired row holds " + std::to_string(proprias) + " bundle forms of its owner" +
                   posicao;
    }
    return std::nullopt;
}

// Repairs a copy of the list twice: the first repair keeps its promises, the second finds nothing.
inline std::optional<std::string> quebraDoConsertoDuasVezes(const plataforma::PropertyList::Array& lista,
                                                            const RegrasDaLista& regras) {
    auto uma = lista;
    const auto consertados = ListaDaBarra::consertarTodasAsVelhas(uma, regras.executavelDe, regras.existe);
    if (auto quebra = quebraDoConserto(lista, uma, consertados, regras)) return quebra;
    auto duas = uma;
    if (!ListaDaBarra::consertarTodasAsVelhas(duas, regras.executavelDe, regras.existe).empty() ||
        !std::equal(uma.begin(), uma.end(), duas.begin(), duas.end(), mesmoValor))
        return std::string("a second repair changed the list again");
    return std::nullopt;
}

// The row found for an app is a row, its own when it has one, else one whose entries name it.
inline std::optional<std::string> quebraDoIndice(const std::string& bundle,
                                                 const std::optional<std::string>& executavel,
                                                 const plataforma::PropertyList::Array& lista) {
    const auto achado = ListaDaBarra::indice(bundle, executavel, lista);
    std::optional<std::size_t> propria;
    for (std::size_t p = 1; p < lista.size() && !propria; p += 2)
        if (lista[p].dictionary() && ListaDaBarra::identificador(lista[p].find("location")) == bundle)
            propria = p;
    if (propria) {
        if (achado != static_cast<long>(*propria))
            return "the app's own row was not the one found for " + bundle;
        return std::nullopt;
    }
    if (!achado) return std::nullopt;
    const auto p = static_cast<std::size_t>(*achado);
    if (p % 2 == 0 || p >= lista.size() || !lista[p].dictionary())
        return "found a position that holds no row";
    const auto alvo = executavel ? ListaDaBarra::caminhoPadronizado(*executavel) : std::nullopt;
    const auto* locais = detalhe::locaisDe(lista[p]);
    const bool fala = locais && std::any_of(locais->begin(), locais->end(), [&](const auto& local) {
                          auto url = ListaDaBarra::programa(&local);
                          return ListaDaBarra::identificador(&local) == bundle ||
                                 (alvo && url && ListaDaBarra::caminhoDaURL(*url) == alvo);
                      });
    if (!fala) return "found a row that does not speak of " + bundle;
    return std::nullopt;
}

}  // namespace velarim::teste
