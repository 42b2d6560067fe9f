/*
 * Searches and repairs a property-list array whose rows are the dictionaries at odd positions. A
 * row names its owner under "location" and lists entries under "menuItemLocations", which may name
 * an app by bundle or a program by URL. URLs are checked, decoded and reduced to plain paths, so
 * that they compare as text with an executable's path. The repair swaps program entries whose file
 * is gone for the owner's bundle form, in place, and leaves the list untouched when there are
 * none. Whether a file exists is asked of the caller's test.
 */
#include "VelarimCore/ListaDaBarra.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace velarim::ListaDaBarra {

using plataforma::PropertyList;

namespace {

// The text under a path of dictionary keys, when every step is a dictionary holding the next key.
std::optional<std::string> textoEm(const PropertyList* valor,
                                   std::initializer_list<std::string_view> chaves) {
    // The null check before each step lets a caller pass the result of a find straight in, such as
    // the location of a row that has none.
    for (auto chave : chaves) {
        if (!valor) return std::nullopt;
        valor = valor->find(chave);
    }
    if (!valor || !valor->text()) return std::nullopt;
    return *valor->text();
}

// Builds the shape identificador reads back, which is how the repair recognises its own
// replacements when it drops repeats.
PropertyList formaDeBundle(const std::string& bundle) {
    return PropertyList::Dictionary{{"bundle", PropertyList::Dictionary{{"_0", bundle}}}};
}

// Dot components and empty ones dropped; ".." takes the one before it, and none above the start.
std::vector<std::string_view> componentes(std::string_view caminho) {
    // The parts are views into the caller's text, which must outlive them. "/a/./b/../c/" leaves a
    // and c.
    std::vector<std::string_view> pilha;
    while (!caminho.empty()) {
        auto barra = caminho.find('/');
        auto parte = caminho.substr(0, barra);
        caminho = barra == std::string_view::npos ? std::string_view{} : caminho.substr(barra + 1);
        if (parte.empty() || parte == ".") continue;
        if (parte == "..") {
            if (!pilha.empty()) pilha.pop_back();
            continue;
        }
        pilha.push_back(parte);
    }
    return pilha;
}

// Absolute parts each get a "/" before them, relative ones only from the second on: usr and bin
// give "/usr/bin" or "usr/bin". No parts at all give "/" or an empty text.
template <typename Parte>
std::string juntar(const std::vector<Parte>& partes, bool absoluto) {
    std::string caminho;
    for (const auto& parte : partes) {
        if (absoluto || !caminho.empty()) caminho += '/';
        caminho += parte;
    }
    if (absoluto && caminho.empty()) caminho = "/";
    return caminho;
}

bool alfa(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digito(char c) { return c >= '0' && c <= '9'; }

int hexa(char c) {
    if (digito(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The characters a URL may hold outside its escapes: unreserved, sub-delimiters, ":" and "@",
// and the separators "/" and "?"; "#" opens the fragment once; brackets only in the authority.
bool caractereDeURL(char c) {
    if (alfa(c) || digito(c)) return true;
    return std::string_view("-._~!$&'()*+,;=:@/?").find(c) != std::string_view::npos;
}

// Every "%" starts two hexadecimal digits, and every other character is one a URL may hold.
bool bemEscrito(std::string_view texto, bool colchetes) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == '%') {
            // An escape cut short at the end, such as "%4", is refused here, so decodificado can
            // read two digits after each "%" without a check of its own.
            if (i + 2 >= texto.size()) return false;
            if (hexa(texto[i + 1]) < 0 || hexa(texto[i + 2]) < 0) return false;
            i += 2;
        } else if (!caractereDeURL(c) && !(colchetes && (c == '[' || c == ']'))) {
            return false;
        }
    }
    return true;
}

// The lead byte tells how many continuation bytes follow, and each of those adds six bits: C3 A9
// starts with 3 and becomes 0xE9.
bool utf8Valido(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        std::uint32_t cp;
        if (c < 0x80) {
            n = 0;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr std::uint32_t minimos[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimos[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// The bytes an escaped component stands for; nothing when they are not UTF-8 text or hold a NUL,
// which no file name can.
std::optional<std::string> decodificado(std::string_view parte) {
    std::string bytes;
    for (std::size_t i = 0; i < parte.size(); ++i) {
        if (parte[i] == '%') {
            // Relies on bemEscrito having passed the whole path: hexa would give -1 for a bad
            // digit. "%20" is 2 * 16 + 0 = 32, a space.
            bytes += static_cast<char>(hexa(parte[i + 1]) * 16 + hexa(parte[i + 2]));
            i += 2;
        } else {
            bytes += parte[i];
        }
    }
    if (bytes.find('\0') != std::string::npos || !utf8Valido(bytes)) return std::nullopt;
    return bytes;
}

// Folds only ASCII letters, whatever the locale, so "FILE" and "file" are the same.
bool mesmoTexto(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto baixa = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return baixa(x) == baixa(y);
    });
}

// The rows: every dictionary at an odd position, with that position.
template <typename ListaQualquer, typename Fazer>
auto paraCadaLinha(ListaQualquer& lista, Fazer fazer) -> std::optional<long> {
    // The walk goes on while fazer returns false and ends at the first row it accepts. A caller
    // that only wants to visit the rows returns false each time and ignores the result.
    for (std::size_t p = 1; p < lista.size(); p += 2) {
        if (!lista[p].dictionary()) continue;
        if (fazer(static_cast<long>(p), lista[p])) return static_cast<long>(p);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> identificador(const PropertyList* local) {
    return textoEm(local, {"bundle", "_0"});
}

// The text found is a URL, still escaped; it must go through caminhoDaURL before it is compared
// with a path.
std::optional<std::string> programa(const PropertyList* local) {
    return textoEm(local, {"adhocBinary", "_0", "relative"});
}

// Works on the text alone and follows no symbolic link: "/Apps/x/../y//z/" becomes "/Apps/y/z". A
// relative path gives nothing.
std::optional<std::string> caminhoPadronizado(std::string_view caminho) {
    if (caminho.empty() || caminho.front() != '/') return std::nullopt;
    return juntar(componentes(caminho), true);
}

std::optional<std::string> caminhoDaURL(std::string_view texto) {
    // The scheme: a letter, then letters, digits, "+", "-" or ".", up to the first ":". Text
    // without one is a relative reference, which is no file URL.
    std::size_t fim = 0;
    while (fim < texto.size() && (alfa(texto[fim]) || (fim > 0 && (digito(texto[fim]) || texto[fim] == '+' ||
                                                                   texto[fim] == '-' || texto[fim] == '.'))))
        ++fim;
    if (fim == 0 || fim >= texto.size() || texto[fim] != ':') return std::nullopt;
    const auto esquema = texto.substr(0, fim);
    auto resto = texto.substr(fim + 1);

    // The fragment is cut before the query is looked for, because a "?" after the "#" belongs to
    // the fragment.
    if (auto cerquilha = resto.find('#'); cerquilha != std::string_view::npos) {
        if (!bemEscrito(resto.substr(cerquilha + 1), false) ||
            resto.find('#', cerquilha + 1) != std::string_view::npos)
            return std::nullopt;
        resto = resto.substr(0, cerquilha);
    }
    if (auto interrogacao = resto.find('?'); interrogacao != std::string_view::npos) {
        if (!bemEscrito(resto.substr(interrogacao + 1), false)) return std::nullopt;
        resto = resto.substr(0, interrogacao);
    }
    auto caminho = resto;
    if (resto.starts_with("//")) {
        auto barra = resto.find('/', 2);
        auto autoridade =
            resto.substr(2, barra == std::string_view::npos ? std::string_view::npos : barra - 2);
        if (!bemEscrito(autoridade, true)) return std::nullopt;
        caminho = barra == std::string_view::npos ? std::string_view{} : resto.substr(barra);
    }
    if (!bemEscrito(caminho, false)) return std::nullopt;
    // A file URL's host names no other file system here; its path is the file's.
    if (!mesmoTexto(esquema, "file")) return std::nullopt;

    // Dots and separators are read in the escaped text, as a URL parser does: an escaped "/" or "."
    // is part of a name.
    std::vector<std::string> partes;
    for (auto parte : componentes(caminho)) {
        auto nome = decodificado(parte);
        if (!nome) return std::nullopt;
        partes.push_back(std::move(*nome));
    }
    return juntar(partes, caminho.starts_with('/'));
}

std::optional<long> indice(const std::string& bundle, const std::optional<std::string>& executavel,
                           const Lista& lista) {
    // The app's own row wins wherever it stands, even after a row that merely lists the app among
    // its entries; only without one does the second search run.
    if (auto propria = paraCadaLinha(lista, [&](long, const PropertyList& linha) {
            return identificador(linha.find("location")) == bundle;
        }))
        return propria;

    // Without an absolute executable path only bundle entries can match. The test of alvo below
    // also keeps a URL that cannot be read, which gives nothing as well, from counting as equal to
    // it.
    const auto alvo = executavel ? caminhoPadronizado(*executavel) : std::nullopt;
    return paraCadaLinha(lista, [&](long, const PropertyList& linha) {
        const auto* locais = linha.find("menuItemLocations");
        if (!locais || !locais->array()) return false;
        return std::any_of(locais->array()->begin(), locais->array()->end(), [&](const PropertyList& local) {
            if (identificador(&local) == bundle) return true;
            if (!alvo) return false;
            auto url = programa(&local);
            return url && caminhoDaURL(*url) == alvo;
        });
    });
}

bool consertarLinhaVelha(const std::string& bundle, const std::optional<std::string>& executavel,
                         Lista& lista, const TesteDeArquivo& existe) {
    const auto atual = executavel ? caminhoPadronizado(*executavel) : std::nullopt;

    // Points into lista itself, so the assignment at the end changes the caller's row; the list
    // must not grow or shrink in between.
    PropertyList* locais = nullptr;
    paraCadaLinha(lista, [&](long, PropertyList& linha) {
        if (identificador(linha.find("location")) != bundle) return false;
        auto& dicionario = *linha.dictionary();
        auto it = dicionario.find("menuItemLocations");
        // An owner's row without an array of entries is passed over, and the search goes on to a
        // later row of the same owner.
        if (it == dicionario.end() || !it->second.array()) return false;
        locais = &it->second;
        return true;
    });
    if (!locais || locais->array()->empty()) return false;

    PropertyList::Array novos;
    bool trocou = false;
    for (const auto& local : *locais->array()) {
        auto url = programa(&local);
        auto caminho = url ? caminhoDaURL(*url) : std::nullopt;
        // An entry is kept when it holds no readable program path, as bundle entries do, when it
        // is the current executable, or when its file is still there. With no current path known,
        // the file test alone decides for programs.
        if (!caminho || caminho == atual || existe(*caminho)) {
            novos.push_back(local);
        } else {
            novos.push_back(formaDeBundle(bundle));
            trocou = true;
        }
    }
    // Leaving before the repeats are dropped means a row with no stale program keeps even its
    // repeated bundle entries.
    if (!trocou) return false;

    // The first entry naming the bundle stays and later ones go, with the order of the rest kept:
    // bundle, stale program, current program becomes bundle, bundle, current, and then bundle,
    // current.
    PropertyList::Array semRepetir;
    bool jaTem = false;
    for (auto& local : novos) {
        if (identificador(&local) == bundle) {
            if (jaTem) continue;
            jaTem = true;
        }
        semRepetir.push_back(std::move(local));
    }
    *locais = std::move(semRepetir);
    return true;
}

std::vector<std::string> consertarTodasAsVelhas(Lista& lista, const ExecutavelDe& executavelDe,
                                                const TesteDeArquivo& existe) {
    // The owners are copied out first, so that no walk over the list is under way while
    // consertarLinhaVelha rewrites its rows.
    std::vector<std::string> donos;
    paraCadaLinha(lista, [&](long, const PropertyList& linha) {
        if (auto dono = identificador(linha.find("location"))) donos.push_back(std::move(*dono));
        return false;
    });

    std::vector<std::string> consertados;
    for (const auto& dono : donos) {
        // An owner with several rows comes up several times; once repaired it is skipped, and so
        // it is reported once.
        if (std::find(consertados.begin(), consertados.end(), dono) != consertados.end()) continue;
        if (consertarLinhaVelha(dono, executavelDe(dono), lista, existe)) consertados.push_back(dono);
    }
    return consertados;
}

}  // namespace velarim::ListaDaBarra
