#include "Plataforma/Simulada/Storage/BinaryPropertyListWriter.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plataforma::simulada {

namespace {

constexpr double segundosDe1970A2001 = 978307200.0;

// The code point of the well-formed UTF-8 sequence at i and its length; an ill-formed byte is
// U+FFFD, one byte long.
char32_t pontoUtf8(std::string_view s, std::size_t i, std::size_t& n) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t c = byte(i);
    n = 1;
    if (c < 0x80) return c;
    std::size_t tamanho = c >= 0xC2 && c <= 0xDF   ? 2
                          : c >= 0xE0 && c <= 0xEF ? 3
                          : c >= 0xF0 && c <= 0xF4 ? 4
                                                   : 0;
    if (tamanho == 0 || i + tamanho > s.size()) return 0xFFFD;
    for (std::size_t k = 1; k < tamanho; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0xFFFD;
    const std::uint8_t d = byte(i + 1);
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) ||
        (c == 0xF4 && d > 0x8F))
        return 0xFFFD;
    char32_t ponto = c & (0x7F >> tamanho);
    for (std::size_t k = 1; k < tamanho; ++k) ponto = (ponto << 6) | (byte(i + k) & 0x3F);
    n = tamanho;
    return ponto;
}

class Escritor {
public:
    Data escrever(const PropertyList& raiz) {
        if (raiz.isNull()) return {};
        const std::uint64_t topo = objeto(raiz);
        const std::uint64_t total = objetos_.size();
        larguraRef_ = largura(total - 1);
        saida_ = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
        std::vector<std::uint64_t> offsets;
        offsets.reserve(total);
        for (const auto& o : objetos_) {
            offsets.push_back(saida_.size());
            codificar(o);
        }
        const std::uint64_t tabela = saida_.size();
        const unsigned larguraOffset = largura(tabela);
        for (auto o : offsets) inteiroBE(o, larguraOffset);
        for (int i = 0; i < 6; ++i) saida_.push_back(0);
        saida_.push_back(static_cast<std::uint8_t>(larguraOffset));
        saida_.push_back(static_cast<std::uint8_t>(larguraRef_));
        inteiroBE(total, 8);
        inteiroBE(topo, 8);
        inteiroBE(tabela, 8);
        return std::move(saida_);
    }

private:
    // An object as it goes into the file: a leaf's bytes whole, or a container's marker and the
    // objects it refers to (a dictionary's keys, then its values).
    struct Objeto {
        std::uint8_t marca = 0;
        Data folha;
        std::vector<std::uint64_t> refs;
        std::uint64_t contagem = 0;
    };

    static unsigned largura(std::uint64_t maximo) {
        return maximo <= 0xFF ? 1 : maximo <= 0xFFFF ? 2 : maximo <= 0xFFFFFFFF ? 4 : 8;
    }

    void inteiroBE(std::uint64_t v, unsigned bytes) {
        for (unsigned i = bytes; i-- > 0;) saida_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    // A marker with its count: in the low nibble up to 14, else 0xF and an integer object after it.
    void cabecalho(std::uint8_t tipo, std::uint64_t n) {
        if (n < 15) {
            saida_.push_back(static_cast<std::uint8_t>(tipo | n));
            return;
        }
        saida_.push_back(static_cast<std::uint8_t>(tipo | 0x0F));
        const unsigned l = largura(n);
        saida_.push_back(static_cast<std::uint8_t>(0x10 | (l == 1 ? 0 : l == 2 ? 1 : l == 4 ? 2 : 3)));
        inteiroBE(n, l);
    }

    void codificar(const Objeto& o) {
        if (o.marca == 0) {
            saida_.insert(saida_.end(), o.folha.begin(), o.folha.end());
            return;
        }
        cabecalho(o.marca, o.contagem);
        for (auto r : o.refs) inteiroBE(r, larguraRef_);
    }

    std::uint64_t folha(Data bytes) { return novo(Objeto{0, std::move(bytes), {}, 0}); }

    std::uint64_t novo(Objeto o) {
        objetos_.push_back(std::move(o));
        return objetos_.size() - 1;
    }

    static void be(Data& d, std::uint64_t v, unsigned bytes) {
        for (unsigned i = bytes; i-- > 0;) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    static Data folhaComDouble(std::uint8_t marca, double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Data d{marca};
        be(d, bits, 8);
        return d;
    }

    // Texts are shared: a key used by every dictionary of an array is written once.
    std::uint64_t texto(const std::string& bruto) {
        std::string_view s(bruto.data(), std::strlen(bruto.c_str()));
        auto [it, novoTexto] = textos_.try_emplace(std::string(s), 0);
        if (!novoTexto) return it->second;
        Objeto o;
        bool ascii = true;
        for (char c : s) ascii = ascii && static_cast<std::uint8_t>(c) < 0x80;
        Data& d = o.folha;
        if (ascii) {
            contagemEm(d, 0x50, s.size());
            d.insert(d.end(), s.begin(), s.end());
        } else {
            std::vector<std::uint16_t> unidades;
            for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
                char32_t p = pontoUtf8(s, i, n);
                if (p >= 0x10000) {
                    p -= 0x10000;
                    unidades.push_back(static_cast<std::uint16_t>(0xD800 + (p >> 10)));
                    unidades.push_back(static_cast<std::uint16_t>(0xDC00 + (p & 0x3FF)));
                } else {
                    unidades.push_back(static_cast<std::uint16_t>(p));
                }
            }
            contagemEm(d, 0x60, unidades.size());
            for (auto u : unidades) be(d, u, 2);
        }
        it->second = novo(std::move(o));
        return it->second;
    }

    static void contagemEm(Data& d, std::uint8_t tipo, std::uint64_t n) {
        if (n < 15) {
            d.push_back(static_cast<std::uint8_t>(tipo | n));
            return;
        }
        d.push_back(static_cast<std::uint8_t>(tipo | 0x0F));
        const unsigned l = largura(n);
        d.push_back(static_cast<std::uint8_t>(0x10 | (l == 1 ? 0 : l == 2 ? 1 : l == 4 ? 2 : 3)));
        be(d, n, l);
    }

    // The key as it goes into the file (cut at a NUL, ill-formed bytes as U+FFFD), so that two keys
    // that come out the same can be told.
    static std::string chaveEscrita(const std::string& chave) {
        std::string_view s(chave.data(), std::strlen(chave.c_str()));
        std::string r;
        for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
            const char32_t p = pontoUtf8(s, i, n);
            if (p == 0xFFFD && n == 1)
                r += "\xEF\xBF\xBD";
            else
                r.append(s, i, n);
        }
        return r;
    }

    // The index of the value's object, its children's first; a null has none (never called for
    // one).
    std::uint64_t objeto(const PropertyList& v) {
        using Kind = PropertyList::Kind;
        switch (v.kind()) {
            case Kind::null:
            case Kind::boolean:
                return folha(Data{static_cast<std::uint8_t>(v.boolean().value_or(false) ? 0x09 : 0x08)});
            case Kind::integer: {
                const std::int64_t i = *v.integer();
                Data d;
                if (i < 0) {
                    d.push_back(0x13);
                    be(d, static_cast<std::uint64_t>(i), 8);
                } else {
                    const unsigned l = largura(static_cast<std::uint64_t>(i));
                    d.push_back(static_cast<std::uint8_t>(0x10 | (l == 1 ? 0 : l == 2 ? 1 : l == 4 ? 2 : 3)));
                    be(d, static_cast<std::uint64_t>(i), l);
                }
                return folha(std::move(d));
            }
            case Kind::real:
                return folha(folhaComDouble(0x23, *v.real()));
            case Kind::date:
                return folha(folhaComDouble(0x33, v.date()->secondsSince1970 - segundosDe1970A2001));
            case Kind::text:
                return texto(*v.text());
            case Kind::data: {
                Objeto o;
                contagemEm(o.folha, 0x40, v.data()->size());
                o.folha.insert(o.folha.end(), v.data()->begin(), v.data()->end());
                return novo(std::move(o));
            }
            case Kind::array: {
                std::vector<std::uint64_t> refs;
                refs.reserve(v.array()->size());
                for (const auto& item : *v.array())
                    if (!item.isNull()) refs.push_back(objeto(item));
                const auto n = refs.size();
                return novo(Objeto{0xA0, {}, std::move(refs), n});
            }
            case Kind::dictionary: {
                std::vector<std::uint64_t> chaves, valores;
                // A key written differently from how it is held may meet another: the later value
                // takes the earlier one's place.
                std::unordered_map<std::string, std::size_t> lugares;
                for (const auto& [chave, valor] : *v.dictionary()) {
                    if (valor.isNull()) continue;
                    std::string escrita = chaveEscrita(chave);
                    auto [lugar, primeira] = lugares.try_emplace(escrita, chaves.size());
                    if (primeira) {
                        chaves.push_back(texto(escrita));
                        valores.push_back(objeto(valor));
                    } else {
                        valores[lugar->second] = objeto(valor);
                    }
                }
                const auto n = chaves.size();
                chaves.insert(chaves.end(), valores.begin(), valores.end());
                return novo(Objeto{0xD0, {}, std::move(chaves), n});
            }
        }
        return folha(Data{0x08});
    }

    std::vector<Objeto> objetos_;
    std::unordered_map<std::string, std::uint64_t> textos_;
    Data saida_;
    unsigned larguraRef_ = 1;
};

}  // namespace

Data writeBinaryPropertyList(const PropertyList& value) { return Escritor().escrever(value); }

}  // namespace plataforma::simulada
