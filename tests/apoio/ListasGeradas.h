#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"
#include "tests/apoio/Escolhas.h"

// Random but realistic "trackedApplications" lists: pairs of a key and a row, rows in the shapes
// the system writes and in shapes nobody expects, bundle and executable entries, file URLs written
// in several ways, URLs of other schemes, text that is no URL, and a trailing key now and then.
// Every value is one a property-list file can hold in both formats and read back equal: no null,
// dates in whole seconds, reals with short exact decimals.
namespace velarim::teste {

struct AppDaLista {
    std::string bundle;
    // Where its executable is now; absent for an app not installed.
    std::optional<std::string> executavel;
};

// What the generated lists speak of. The defaults are a small Mac's; a scenario passes its own.
struct ElencoDaLista {
    std::vector<AppDaLista> apps = {
        {"com.exemplo.nuvem", "/Applications/Nuvem.app/Contents/MacOS/Nuvem"},
        {"com.exemplo.conversa", "/Applications/Conversa.app/Contents/MacOS/Conversa"},
        {"com.exemplo.lembretes", "/Applications/Utilitarios/Lembretes.app/Contents/MacOS/Lembretes"},
        {"com.exemplo.desinstalado", std::nullopt},
        {"com.apple.controlcenter",
         "/System/Library/CoreServices/ControlCenter.app/Contents/MacOS/ControlCenter"},
    };
    // Executables that are gone (an app moved or updated since) and others that are still there.
    std::vector<std::string> sumidos = {
        "/Applications/Nuvem 2.app/Contents/MacOS/Nuvem",
        "/private/var/folders/x1/T/AppTranslocation/0A1B/d/Conversa.app/Contents/MacOS/Conversa",
        "/Users/pessoa/Downloads/Lembretes.app/Contents/MacOS/Lembretes",
    };
    std::vector<std::string> presentes = {
        "/Applications/Relogio.app/Contents/MacOS/Relogio",
        "/usr/local/bin/ferramenta",
    };
    // Pairs of a key and a row, at most.
    std::size_t maximoDePares = 12;

    bool existe(const std::string& caminho) const {
        for (const auto& p : presentes)
            if (p == caminho) return true;
        for (const auto& a : apps)
            if (a.executavel == caminho) return true;
        return false;
    }
    std::optional<std::string> executavelDe(const std::string& bundle) const {
        for (const auto& a : apps)
            if (a.bundle == bundle) return a.executavel;
        return std::nullopt;
    }
};

class GeradorDeListas {
public:
    GeradorDeListas(Escolhas& escolhas, ElencoDaLista elenco = {})
        : e_(escolhas), elenco_(std::move(elenco)) {}

    plataforma::PropertyList::Array lista() {
        plataforma::PropertyList::Array lista;
        const auto pares = e_.ate(elenco_.maximoDePares + 1);
        for (std::size_t i = 0; i < pares; ++i) {
            lista.push_back(chaveDoPar());
            lista.push_back(e_.chance(1, 12) ? valorQualquer(1) : linha());
        }
        if (e_.chance(1, 6)) lista.push_back(chaveDoPar());
        return lista;
    }

    // A row as the system writes it, with now and then a key or a shape of its own.
    plataforma::PropertyList linha() {
        plataforma::PropertyList::Dictionary linha;
        if (!e_.chance(1, 10))
            linha["location"] = e_.chance(1, 8) ? localQualquer() : formaDeBundle(bundle());
        if (!e_.chance(1, 8))
            linha["isAllowed"] =
                e_.chance(1, 10) ? valorQualquer(0) : plataforma::PropertyList(e_.chance(1, 2));
        if (!e_.chance(1, 10)) {
            if (e_.chance(1, 10)) {
                linha["menuItemLocations"] = valorQualquer(1);
            } else {
                plataforma::PropertyList::Array locais;
                const auto n = e_.ate(5);
                for (std::size_t i = 0; i < n; ++i) locais.push_back(localQualquer());
                linha["menuItemLocations"] = std::move(locais);
            }
        }
        for (auto n = e_.ate(3); n > 0; --n) linha[e_.umDe(chavesDesconhecidas())] = valorQualquer(2);
        return linha;
    }

    // An entry of "menuItemLocations": bundle form, executable form, or something else.
    plataforma::PropertyList localQualquer() {
        switch (e_.ate(8)) {
            case 0:
            case 1:
                return formaDeBundle(bundle());
            case 2:
            case 3:
            case 4:
                return formaDeExecutavel(urlDeArquivo(caminhoDePrograma()));
            case 5:
                return formaDeExecutavel(urlEstranha());
            case 6: {
                // The right outer keys around the wrong inner shapes.
                plataforma::PropertyList::Dictionary d;
                d[e_.chance(1, 2) ? "bundle" : "adhocBinary"] = valorQualquer(2);
                return d;
            }
            default:
                return valorQualquer(2);
        }
    }

    static plataforma::PropertyList formaDeBundle(const std::string& bundle) {
        return plataforma::PropertyList::Dictionary{
            {"bundle", plataforma::PropertyList::Dictionary{{"_0", bundle}}}};
    }
    static plataforma::PropertyList formaDeExecutavel(const std::string& url) {
        using D = plataforma::PropertyList::Dictionary;
        return D{{"adhocBinary", D{{"_0", D{{"relative", url}}}}}};
    }

private:
    std::string bundle() {
        if (e_.chance(1, 6)) return e_.umDe(bundlesAvulsos());
        return elenco_.apps.empty() ? "com.exemplo.sozinho" : e_.umDe(elenco_.apps).bundle;
    }

    std::string caminhoDePrograma() {
        switch (e_.ate(3)) {
            case 0:
                for (std::size_t i = 0; i < 4; ++i) {
                    const AppDaLista app = elenco_.apps.empty() ? AppDaLista{} : e_.umDe(elenco_.apps);
                    if (app.executavel) return *app.executavel;
                }
                [[fallthrough]];
            case 1:
                if (!elenco_.sumidos.empty()) return e_.umDe(elenco_.sumidos);
                [[fallthrough]];
            default:
                return elenco_.presentes.empty() ? "/bin/ls" : e_.umDe(elenco_.presentes);
        }
    }

    // A file URL of a path as URL texts are met: plain, escaped, with dot components, doubled
    // separators, a host, a trailing separator, an upper-case scheme.
    std::string urlDeArquivo(const std::string& caminho) {
        std::string escrito;
        for (char c : caminho) {
            if (c == ' ' || (c == 'a' && e_.chance(1, 20))) {
                static constexpr char hexa[] = "0123456789ABCDEF";
                auto b = static_cast<unsigned char>(c);
                escrito += '%';
                escrito += hexa[b / 16];
                escrito += hexa[b % 16];
            } else if (c == '/' && e_.chance(1, 12)) {
                escrito += e_.umDe(std::vector<std::string>{"//", "/./", "/x/../"});
            } else {
                escrito += c;
            }
        }
        if (e_.chance(1, 10)) escrito += '/';
        const std::string inicio =
            e_.umDe(std::vector<std::string>{"file://", "file://", "file://", "file://localhost", "FILE://"});
        return inicio + escrito;
    }

    std::string urlEstranha() {
        static const std::vector<std::string> urls = {
            "https://exemplo.com/Nuvem.app/Contents/MacOS/Nuvem",
            "/Applications/Nuvem.app/Contents/MacOS/Nuvem",
            "",
            "file:///%zz/Nuvem",
            "file:///Applications/Nuvem app",
            "file:///%FF%FE",
            "x-app:/Applications/Conversa.app/Contents/MacOS/Conversa",
            "não é uma URL",
            "file:",
            "file:relativo/../programa",
        };
        return e_.umDe(urls);
    }

    plataforma::PropertyList chaveDoPar() {
        if (e_.chance(1, 5)) return valorQualquer(1);
        return plataforma::PropertyList(bundle());
    }

    // Any value a property-list file holds, nested at most `fundo` levels.
    plataforma::PropertyList valorQualquer(int fundo) {
        switch (e_.ate(fundo > 0 ? 9 : 7)) {
            case 0:
                return plataforma::PropertyList(e_.chance(1, 2));
            case 1:
                return plataforma::PropertyList(static_cast<long long>(e_.umDe(inteiros())));
            case 2:
                return plataforma::PropertyList(static_cast<double>(e_.ate(64)) / 4 - 8);
            case 3:
                return plataforma::PropertyList(e_.umDe(textos()));
            case 4:
                return plataforma::PropertyList(
                    plataforma::Data(e_.ate(6), static_cast<std::uint8_t>(e_.ate(256))));
            case 5:
                return plataforma::PropertyList(
                    plataforma::Date{978307200.0 + static_cast<double>(e_.ate(100000))});
            case 6:
                return formaDeBundle(bundle());
            case 7: {
                plataforma::PropertyList::Array a;
                for (auto n = e_.ate(4); n > 0; --n) a.push_back(valorQualquer(fundo - 1));
                return a;
            }
            default: {
                plataforma::PropertyList::Dictionary d;
                for (auto n = e_.ate(4); n > 0; --n)
                    d[e_.umDe(chavesDesconhecidas())] = valorQualquer(fundo - 1);
                return d;
            }
        }
    }

    static const std::vector<std::string>& bundlesAvulsos() {
        static const std::vector<std::string> v = {"com.exemplo.outro", "com.apple.Spotlight", "",
                                                   "COM.EXEMPLO.NUVEM"};
        return v;
    }
    static const std::vector<std::string>& chavesDesconhecidas() {
        static const std::vector<std::string> v = {
            "lastSeen",          "version",   "_0",       "bundle", "relative",
            "menuItemLocations", "isAllowed", "location", "ícone",  ""};
        return v;
    }
    static const std::vector<std::int64_t>& inteiros() {
        static const std::vector<std::int64_t> v = {0, 1, -1, 2, 8, 18, 1LL << 40, INT64_MIN, INT64_MAX};
        return v;
    }
    static const std::vector<std::string>& textos() {
        static const std::vector<std::string> v = {"", "x", "com.exemplo.nuvem", "Lembretes ✓",
                                                   "file:///tmp"};
        return v;
    }

    Escolhas& e_;
    ElencoDaLista elenco_;
};

}  // namespace velarim::teste
