#include "Plataforma/Simulada/Machine/StringsFile.h"

#include <cstdint>

#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

constexpr char32_t substituto = 0xFFFD;

void acrescentarUtf8(std::string& saida, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = substituto;
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xF0 | (c >> 18));
        saida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool altoSubstituto(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool baixoSubstituto(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Pairs UTF-16 units as they come; a surrogate without its partner becomes U+FFFD.
class ParesUtf16 {
public:
    explicit ParesUtf16(std::string& saida) : saida_(saida) {}
    void unidade(char32_t u) {
        if (altoSubstituto(u)) {
            terminar();
            alto_ = u;
        } else if (baixoSubstituto(u)) {
            if (alto_)
                acrescentarUtf8(saida_, 0x10000 + ((alto_ - 0xD800) << 10) + (u - 0xDC00));
            else
                acrescentarUtf8(saida_, substituto);
            alto_ = 0;
        } else {
            terminar();
            acrescentarUtf8(saida_, u);
        }
    }
    // A high surrogate left waiting when something else follows stands alone.
    void terminar() {
        if (alto_) acrescentarUtf8(saida_, substituto);
        alto_ = 0;
    }

private:
    std::string& saida_;
    char32_t alto_ = 0;
};

std::string deUtf16(const Data& b, std::size_t inicio, bool bigEndian) {
    std::string saida;
    ParesUtf16 pares(saida);
    std::size_t i = inicio;
    for (; i + 1 < b.size(); i += 2) {
        char32_t u = bigEndian ? (char32_t{b[i]} << 8) | b[i + 1] : (char32_t{b[i + 1]} << 8) | b[i];
        pares.unidade(u);
    }
    pares.terminar();
    if (i < b.size()) acrescentarUtf8(saida, substituto);  // half a unit at the end
    return saida;
}

// Length of the well-formed UTF-8 sequence at b[i], or 0 when it is not one.
std::size_t sequenciaUtf8(const Data& b, std::size_t i) {
    auto continua = [&](std::size_t k, std::uint8_t menor, std::uint8_t maior) {
        return k < b.size() && b[k] >= menor && b[k] <= maior;
    };
    std::uint8_t c = b[i];
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return continua(i + 1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        std::uint8_t menor = c == 0xE0 ? 0xA0 : 0x80;
        std::uint8_t maior = c == 0xED ? 0x9F : 0xBF;
        return continua(i + 1, menor, maior) && continua(i + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        std::uint8_t menor = c == 0xF0 ? 0x90 : 0x80;
        std::uint8_t maior = c == 0xF4 ? 0x8F : 0xBF;
        return continua(i + 1, menor, maior) && continua(i + 2, 0x80, 0xBF) && continua(i + 3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// Malformed bytes become U+FFFD, so every text handed on is valid UTF-8; the first line that had
// any is reported.
std::string deUtf8(const Data& b, std::size_t inicio, std::vector<StringsProblem>& problemas) {
    std::string saida;
    saida.reserve(b.size() - inicio);
    std::size_t linha = 1;
    bool avisou = false;
    for (std::size_t i = inicio; i < b.size();) {
        std::size_t n = sequenciaUtf8(b, i);
        if (n == 0) {
            if (!avisou) problemas.push_back({linha, "not valid UTF-8"});
            avisou = true;
            acrescentarUtf8(saida, substituto);
            ++i;
            continue;
        }
        if (b[i] == '\n') ++linha;
        saida.append(reinterpret_cast<const char*>(&b[i]), n);
        i += n;
    }
    return saida;
}

std::string comoUtf8(const Data& b, std::vector<StringsProblem>& problemas) {
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return deUtf16(b, 2, false);
    if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return deUtf16(b, 2, true);
    std::size_t inicio = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
    return deUtf8(b, inicio, problemas);
}

bool semAspas(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

bool espaco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

int hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Token {
    enum class Tipo { nenhum, texto, aberto } tipo = Tipo::nenhum;
    std::string valor;
};

class Leitor {
public:
    Leitor(std::string_view texto, StringsTable& saida) : t_(texto), saida_(saida) {}

    void ler() {
        while (pularEspacos() && !fim()) {
            if (t_[p_.i] == ';') {  // an empty statement harms nobody
                avancar();
                continue;
            }
            lerEntrada();
        }
    }

private:
    struct Posicao {
        std::size_t i = 0;
        std::size_t linha = 1;
    };

    bool fim() const { return p_.i >= t_.size(); }
    char proximo() const { return p_.i + 1 < t_.size() ? t_[p_.i + 1] : '\0'; }

    // Every character goes through here, so the line count stays right: "\n", "\r\n" and a lone
    // "\r" each end one line.
    void avancar() {
        char c = t_[p_.i++];
        if (c == '\n' || (c == '\r' && (fim() || t_[p_.i] != '\n'))) ++p_.linha;
    }

    void problema(std::size_t linha, std::string what) {
        saida_.problems.push_back({linha, std::move(what)});
    }

    // Skips white space and comments. False when a block comment runs to the end: everything after
    // its opening is comment, so nothing more can be read.
    bool pularEspacos() {
        while (!fim()) {
            char c = t_[p_.i];
            if (espaco(c)) {
                avancar();
            } else if (c == '/' && proximo() == '/') {
                while (!fim() && t_[p_.i] != '\n' && t_[p_.i] != '\r') avancar();
            } else if (c == '/' && proximo() == '*') {
                std::size_t linha = p_.linha;
                avancar();
                avancar();
                while (!fim() && !(t_[p_.i] == '*' && proximo() == '/')) avancar();
                if (fim()) {
                    problema(linha, "unterminated comment");
                    return false;
                }
                avancar();
                avancar();
            } else {
                break;
            }
        }
        return true;
    }

    Token lerToken() {
        Token token;
        if (fim()) return token;
        if (t_[p_.i] == '"') return lerEntreAspas();
        while (!fim() && semAspas(t_[p_.i])) {
            token.valor += t_[p_.i];
            avancar();
        }
        if (!token.valor.empty()) token.tipo = Token::Tipo::texto;
        return token;
    }

    Token lerEntreAspas() {
        Token token;
        ParesUtf16 pares(token.valor);
        avancar();
        while (!fim()) {
            char c = t_[p_.i];
            if (c == '"') {
                pares.terminar();
                avancar();
                token.tipo = Token::Tipo::texto;
                return token;
            }
            avancar();
            if (c != '\\') {
                pares.terminar();
                token.valor += c;
                continue;
            }
            if (fim()) break;
            char e = t_[p_.i];
            avancar();
            if (e == 'U') {
                // Up to four hex digits make one UTF-16 unit; two in a row can be a surrogate pair.
                char32_t unidade = 0;
                int digitos = 0;
                while (digitos < 4 && !fim() && hexa(t_[p_.i]) >= 0) {
                    unidade = unidade * 16 + static_cast<char32_t>(hexa(t_[p_.i]));
                    avancar();
                    ++digitos;
                }
                if (digitos > 0) {
                    pares.unidade(unidade);
                    continue;
                }
            }
            pares.terminar();
            switch (e) {
                case 'n':
                    token.valor += '\n';
                    break;
                case 't':
                    token.valor += '\t';
                    break;
                case 'r':
                    token.valor += '\r';
                    break;
                default:
                    token.valor += e;
                    break;  // \" \\ \' and unknown escapes keep the character
            }
        }
        token.tipo = Token::Tipo::aberto;
        return token;
    }

    // Gives up on a malformed entry: skips to just past the next ';' or the end of the line.
    void recuperar(Posicao desde) {
        p_ = desde;
        while (!fim()) {
            char c = t_[p_.i];
            avancar();
            if (c == ';' || c == '\n' || c == '\r') return;
        }
    }

    // A string that never closes would swallow the rest of the file; reading on from the line
    // after its opening quote keeps the entries that follow.
    void depoisDoTextoAberto(Posicao abertura) {
        problema(abertura.linha, "unterminated string");
        p_ = abertura;
        while (!fim()) {
            char c = t_[p_.i];
            avancar();
            if (c == '\n' || c == '\r') return;
        }
    }

    void lerEntrada() {
        Posicao inicio = p_;
        Token chave = lerToken();
        if (chave.tipo == Token::Tipo::nenhum) {
            problema(inicio.linha, "unexpected character");
            recuperar(inicio);
            return;
        }
        if (chave.tipo == Token::Tipo::aberto) return depoisDoTextoAberto(inicio);

        Posicao depoisDaChave = p_;
        if (!pularEspacos()) return;
        if (!fim() && t_[p_.i] == ';') {
            avancar();
            saida_.entries[chave.valor] = chave.valor;
            return;
        }
        if (fim() || t_[p_.i] != '=') {
            problema(depoisDaChave.linha, fim() ? "missing ';'" : "missing '='");
            return recuperar(depoisDaChave);
        }
        avancar();

        Posicao depoisDoIgual = p_;
        if (!pularEspacos()) return;
        Posicao inicioDoValor = p_;
        Token valor = lerToken();
        if (valor.tipo == Token::Tipo::nenhum) {
            problema(depoisDoIgual.linha, "missing value");
            return recuperar(depoisDoIgual);
        }
        if (valor.tipo == Token::Tipo::aberto) return depoisDoTextoAberto(inicioDoValor);

        Posicao depoisDoValor = p_;
        if (!pularEspacos()) return;
        if (fim() || t_[p_.i] != ';') {
            problema(depoisDoValor.linha, "missing ';'");
            return recuperar(depoisDoValor);
        }
        avancar();
        saida_.entries[std::move(chave.valor)] = std::move(valor.valor);
    }

    std::string_view t_;
    StringsTable& saida_;
    Posicao p_;
};

}  // namespace

StringsTable parseStrings(const Data& bytes) {
    StringsTable tabela;
    std::string texto = comoUtf8(bytes, tabela.problems);
    Leitor(texto, tabela).ler();
    return tabela;
}

std::string describe(std::string_view fileName, const StringsProblem& problem) {
    return std::string(fileName) + ":" + std::to_string(problem.line) + ": " + problem.what;
}

std::optional<StringsTable> loadStringsFile(const std::filesystem::path& path, LogSink& log) {
    static constexpr std::string_view subsistema = "com.apple.CoreFoundation";
    static constexpr std::string_view categoria = "simulada";
    auto bytes = readRegularFile(path);
    if (!bytes) {
        log.write(subsistema, categoria, LogLevel::error, path.string() + ": cannot be read");
        return std::nullopt;
    }
    StringsTable tabela = parseStrings(*bytes);
    for (const auto& p : tabela.problems) {
        log.write(subsistema, categoria, LogLevel::error, describe(path.string(), p));
    }
    return tabela;
}

}  // namespace plataforma::simulada
