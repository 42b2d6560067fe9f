/*
 * Draws random property lists shaped like the system's list, an array that alternates keys and
 * rows, from one seeded engine. The public methods build on private ones that draw a key, a row, a
 * location or a value of any kind, and each draw moves the same engine on. What a seed gives
 * therefore depends on the order of calls too: a draw added, dropped or moved changes everything
 * after it. A failing seed is repeatable only with the same calls and the same standard library,
 * whose distributions may differ from another's.
 */
#pragma once

// Lists of apps allowed in the menu bar, made up from a seed: pairs whose keys have any shape, rows
// of known and unknown apps with unknown keys, entries in bundle and executable form, non-file and
// unparsable URLs, elements of unknown shape, rows that are not dictionaries, and an odd length now
// and then. Executable entries name only programs that exist, so no row is stale: a repair would
// rightly change it.

#include <random>
#include <string>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"

namespace cenarios {

class ListasGeradas {
public:
    // Neither pool may be empty: the picks draw an index from 0 to size - 1, and a range of 0 to
    // -1 is invalid.
    explicit ListasGeradas(unsigned semente, std::vector<std::string> apps,
                           std::vector<std::string> executaveis)
        : sorte_(semente), apps_(std::move(apps)), executaveis_(std::move(executaveis)) {}

    plataforma::PropertyList::Array lista() {
        plataforma::PropertyList::Array lista;
        const int pares = numero(0, 9);
        for (int i = 0; i < pares; ++i) {
            lista.push_back(chave());
            // One value in ten is of any kind instead of a row; the key before it is pushed either
            // way, so the pairs stay aligned.
            lista.push_back(numero(0, 9) == 0 ? qualquer(1) : linha());
        }
        // One list in five ends in a key with no value, so nine pairs can make 19 elements.
        if (numero(0, 4) == 0) lista.push_back(chave());
        return lista;
    }
    plataforma::PropertyList::Dictionary outrasChaves() {
        plataforma::PropertyList::Dictionary chaves;
        for (int i = numero(0, 3); i > 0; --i) chaves["chave" + std::to_string(i)] = qualquer(2);
        return chaves;
    }
    // Some apps of the pool, each wanted hidden.
    std::vector<std::string> algunsApps() {
        std::vector<std::string> escolhidos;
        for (const auto& app : apps_)
            if (numero(0, 2) == 0) escolhidos.push_back(app);
        // Added whatever the draws gave, so the result is never empty.
        escolhidos.push_back("com.exemplo.fora-da-lista");
        return escolhidos;
    }

private:
    using PL = plataforma::PropertyList;

    // Both ends are included: numero(0, 4) == 0 holds one time in five.
    int numero(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(sorte_); }
    const std::string& app() {
        return apps_[static_cast<std::size_t>(numero(0, static_cast<int>(apps_.size()) - 1))];
    }

    PL local() {
        switch (numero(0, 5)) {
            case 0:
            // Two of the six cases, so a third of the locations are in bundle form.
            case 1:
                return PL::Dictionary{{"bundle", PL::Dictionary{{"_0", app()}}}};
            case 2: {
                const auto& exe = executaveis_[static_cast<std::size_t>(
                    numero(0, static_cast<int>(executaveis_.size()) - 1))];
                return PL::Dictionary{
                    {"adhocBinary", PL::Dictionary{{"_0", PL::Dictionary{{"relative", "file://" + exe}}}}}};
            }
            case 3:
                return PL::Dictionary{
                    {"adhocBinary",
                     PL::Dictionary{{"_0", PL::Dictionary{{"relative", "https://exemplo.com/x"}}}}}};
            case 4:
                return PL::Dictionary{
                    {"adhocBinary", PL::Dictionary{{"_0", PL::Dictionary{{"relative", "::não é url"}}}}}};
            default:
                return qualquer(1);
        }
    }
    PL linha() {
        PL::Dictionary linha;
        if (numero(0, 5) != 0) linha["location"] = numero(0, 4) == 0 ? qualquer(1) : local();
        if (numero(0, 5) != 0) {
            PL::Array locais;
            for (int i = numero(0, 3); i > 0; --i) locais.push_back(local());
            // The locations are drawn even when another value replaces them, so the engine moves
            // on all the same.
            linha["menuItemLocations"] = numero(0, 6) == 0 ? qualquer(0) : PL(std::move(locais));
        }
        switch (numero(0, 4)) {
            case 0:
                break;
            case 1:
                // An integer 1, not a Boolean: code that reads the flag must tell the two apart.
                linha["isAllowed"] = PL(std::int64_t{1});
                break;
            case 2:
                linha["isAllowed"] = false;
                break;
            default:
                linha["isAllowed"] = true;
        }
        for (int i = numero(0, 2); i > 0; --i) linha["desconhecida" + std::to_string(i)] = qualquer(2);
        return linha;
    }
    PL chave() {
        return numero(0, 1) == 0 ? PL::Dictionary{{"bundle", PL::Dictionary{{"_0", app()}}}} : qualquer(1);
    }
    // fundo is how many more levels may nest. At 0 the draw stops at case 6, which leaves out the
    // two recursive cases, so the recursion ends.
    PL qualquer(int fundo) {
        switch (numero(0, fundo > 0 ? 8 : 6)) {
            case 0:
                return PL(numero(0, 1) == 1);
            case 1:
                return PL(std::int64_t{numero(-1000, 1000)});
            case 2:
                // Quarters from 0 to 2 are exact in binary, so they compare equal after being
                // written as text and read back.
                return PL(numero(0, 8) * 0.25);
            case 3:
                return PL("texto ção " + std::to_string(numero(0, 99)));
            case 4:
                return PL(plataforma::Data{0, 1, 2, static_cast<std::uint8_t>(numero(0, 255))});
            case 5:
                // Whole seconds, since the XML form of a property list keeps no fractions in its
                // dates.
                return PL(plataforma::Date{1.7e9 + numero(0, 100000)});
            case 6:
                return PL(PL::Array{});
            case 7: {
                PL::Array lista;
                for (int i = numero(1, 3); i > 0; --i) lista.push_back(qualquer(fundo - 1));
                return lista;
            }
            default: {
                PL::Dictionary d;
                for (int i = numero(1, 3); i > 0; --i) d["k" + std::to_string(i)] = qualquer(fundo - 1);
                return d;
            }
        }
    }

    std::mt19937 sorte_;
    std::vector<std::string> apps_;
    std::vector<std::string> executaveis_;
};

}  // namespace cenarios
