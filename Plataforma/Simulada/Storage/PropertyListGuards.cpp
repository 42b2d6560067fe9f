// What CFPropertyList refuses before building anything, and libplist 2.2 does not: binary files
// whose object graph nests or expands without bound, XML cut short, and texts libplist aborts on.
#include "Plataforma/Simulada/Storage/PropertyListGuards.h"

#include <algorithm>
#include <vector>

namespace plataforma::simulada {

namespace {

// What a binary file may expand to: libplist copies an object once per reference to it, so a small
// file whose arrays share children can describe billions of nodes.
constexpr std::uint64_t custoPorObjeto = 100;
constexpr std::uint64_t custoMaximo = 128ull << 20;
constexpr int profundidadeMaxima = propertyListMaximumDepth;

std::uint64_t bigEndian(const std::uint8_t* p, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// Walks the object graph of a binary property list without building it, and refuses what would make
// libplist recurse too deep or expand too far. Anything libplist would refuse anyway may be refused
// here too.
class GrafoBinario {
public:
    explicit GrafoBinario(std::span<const std::uint8_t> b) : b_(b) {}

    // Whether the walk stopped at the expansion budget, with nothing malformed seen on the way.
    bool excedeu() const { return excedeu_; }

    bool aceitavel() {
        if (b_.size() < 8 + 32) return false;
        const std::uint8_t* t = b_.data() + b_.size() - 32;
        tamanhoOffset_ = t[6];
        tamanhoRef_ = t[7];
        std::uint64_t objetos = bigEndian(t + 8, 8);
        std::uint64_t raiz = bigEndian(t + 16, 8);
        tabela_ = bigEndian(t + 24, 8);
        if (tamanhoOffset_ < 1 || tamanhoOffset_ > 8 || tamanhoRef_ < 1 || tamanhoRef_ > 8) return false;
        std::uint64_t fimDosDados = b_.size() - 32;
        if (tabela_ < 8 || tabela_ > fimDosDados) return false;
        if (objetos == 0 || objetos > (fimDosDados - tabela_) / tamanhoOffset_ || raiz >= objetos)
            return false;
        objetos_ = objetos;
        estado_.assign(objetos, Estado{});
        return percorrer(raiz);
    }

private:
    struct Estado {
        std::uint8_t marca = 0;  // 0 not seen, 1 on the path, 2 done
        int profundidade = 0;
        std::uint64_t custo = 0;
    };
    struct Quadro {
        std::uint64_t objeto;
        std::uint64_t inicioRefs;
        std::uint64_t refs;
        std::uint64_t proxima = 0;
        int profundidadeFilhos = 0;
        std::uint64_t custo = custoPorObjeto;
    };

    // The offset of an object, or 0 when it lies outside the objects' area.
    std::uint64_t offset(std::uint64_t objeto) const {
        std::uint64_t o = bigEndian(b_.data() + tabela_ + objeto * tamanhoOffset_, tamanhoOffset_);
        return (o >= 8 && o < tabela_) ? o : 0;
    }

    // Reads an object's header: for a container, where its references start and how many there are;
    // for a leaf, the size of its payload. False when it does not fit, or for a text libplist cannot
    // take.
    bool cabecalho(std::uint64_t o, bool& container, std::uint64_t& inicio, std::uint64_t& quantos) const {
        std::uint8_t marca = b_[o];
        std::uint8_t tipo = marca >> 4;
        std::uint64_t n = marca & 0x0F;
        std::uint64_t depois = o + 1;
        bool temContagem =
            tipo == 0x4 || tipo == 0x5 || tipo == 0x6 || tipo == 0xA || tipo == 0xC || tipo == 0xD;
        if (temContagem && n == 0x0F) {
            if (depois >= tabela_) return false;
            std::uint8_t m = b_[depois];
            if ((m >> 4) != 0x1 || (m & 0x0F) > 3) return false;
            std::uint64_t largura = 1ull << (m & 0x0F);
            if (depois + 1 + largura > tabela_) return false;
            n = bigEndian(b_.data() + depois + 1, largura);
            depois += 1 + largura;
        }
        container = tipo == 0xA || tipo == 0xC || tipo == 0xD;
        inicio = depois;
        if (!container) {
            quantos = (tipo == 0x4 || tipo == 0x5) ? n : tipo == 0x6 ? n * 2 : 0;
            if (n > tabela_ || quantos > tabela_ - depois) return false;
            return (tipo != 0x5 && tipo != 0x6) || semNul(depois, quantos, tipo == 0x6 ? 2 : 1);
        }
        quantos = tipo == 0xD ? n * 2 : n;
        return quantos <= (tabela_ - depois) / tamanhoRef_;
    }

    // libplist 2.2 aborts on a text holding a NUL (it asserts that the text's length is its strlen).
    bool semNul(std::uint64_t inicio, std::uint64_t bytes, std::uint64_t largura) const {
        for (std::uint64_t i = inicio; i + largura <= inicio + bytes; i += largura) {
            if (b_[i] == 0 && (largura == 1 || b_[i + 1] == 0)) return false;
        }
        return true;
    }

    bool percorrer(std::uint64_t raiz) {
        std::vector<Quadro> pilha;
        if (!empilhar(raiz, pilha)) return false;
        while (!pilha.empty()) {
            Quadro& q = pilha.back();
            if (q.proxima < q.refs) {
                std::uint64_t filho =
                    bigEndian(b_.data() + q.inicioRefs + q.proxima * tamanhoRef_, tamanhoRef_);
                ++q.proxima;
                if (filho >= objetos_) return false;
                Estado& e = estado_[filho];
                if (e.marca == 1) return false;  // a cycle
                if (e.marca == 2) {
                    if (!somar(q, e)) return false;
                    continue;
                }
                if (pilha.size() >= profundidadeMaxima) return false;
                if (!empilhar(filho, pilha)) return false;
                continue;
            }
            Estado& e = estado_[q.objeto];
            e.marca = 2;
            e.profundidade = q.profundidadeFilhos + 1;
            e.custo = q.custo;
            pilha.pop_back();
            if (!pilha.empty() && !somar(pilha.back(), e)) return false;
        }
        return true;
    }

    // Starts an object: a leaf is done at once, a container goes on the stack.
    bool empilhar(std::uint64_t objeto, std::vector<Quadro>& pilha) {
        std::uint64_t o = offset(objeto);
        bool container = false;
        std::uint64_t inicio = 0, quantos = 0;
        if (o == 0 || !cabecalho(o, container, inicio, quantos)) return false;
        Estado& e = estado_[objeto];
        if (!container) {
            e.marca = 2;
            e.custo = custoPorObjeto + quantos;
            return pilha.empty() || somar(pilha.back(), e);
        }
        e.marca = 1;
        pilha.push_back(Quadro{objeto, inicio, quantos});
        return true;
    }

    bool somar(Quadro& q, const Estado& filho) {
        q.profundidadeFilhos = std::max(q.profundidadeFilhos, filho.profundidade);
        q.custo += filho.custo;
        if (q.custo > custoMaximo) excedeu_ = true;
        return !excedeu_;
    }

    std::span<const std::uint8_t> b_;
    std::uint64_t tamanhoOffset_ = 0, tamanhoRef_ = 0, tabela_ = 0, objetos_ = 0;
    std::vector<Estado> estado_;
    bool excedeu_ = false;
};

}  // namespace

bool binaryPropertyListIsSafe(std::span<const std::uint8_t> bytes) {
    return checkBinaryPropertyList(bytes) == BinaryPropertyListCheck::safe;
}

BinaryPropertyListCheck checkBinaryPropertyList(std::span<const std::uint8_t> bytes) {
    GrafoBinario grafo(bytes);
    if (grafo.aceitavel()) return BinaryPropertyListCheck::safe;
    return grafo.excedeu() ? BinaryPropertyListCheck::tooLarge : BinaryPropertyListCheck::malformed;
}

// libplist's XML parser takes a truncated document or trailing bytes as a whole one, and its nodes
// are freed recursively; so the text must close its <plist> and nest no deeper than the limit.
bool xmlPropertyListIsSafe(std::string_view x) {
    while (!x.empty() && (x.back() == ' ' || x.back() == '\t' || x.back() == '\r' || x.back() == '\n'))
        x.remove_suffix(1);
    if (!x.ends_with("</plist>")) return false;
    // XML has no NUL character, and libplist aborts on a text that holds one.
    if (x.find('\0') != std::string_view::npos) return false;
    int profundidade = 0;
    for (std::size_t i = x.find('<'); i != std::string_view::npos; i = x.find('<', i + 1)) {
        std::string_view resto = x.substr(i + 1);
        auto pular = [&](std::string_view fim) {
            std::size_t f = x.find(fim, i);
            i = f == std::string_view::npos ? x.size() - 1 : f;
        };
        if (resto.starts_with("!--")) {
            pular("-->");
        } else if (resto.starts_with("![CDATA[")) {
            pular("]]>");
        } else if (resto.starts_with("/array") || resto.starts_with("/dict")) {
            --profundidade;
        } else if (resto.starts_with("array") || resto.starts_with("dict")) {
            std::size_t fim = x.find('>', i);
            if (fim == std::string_view::npos) return false;
            if (x[fim - 1] != '/' && ++profundidade > profundidadeMaxima) return false;
        }
    }
    return true;
}

}  // namespace plataforma::simulada
