/*
 * Filters a window list the caller passes in, by layer, owning process and bounds, without keeping
 * any state between calls. Each public function makes one pass over the array, and a window that
 * lacks a needed key simply drops out of the answer.
 */
#include "Velarim/JanelasDaBarra.h"

namespace velarim::JanelasDaBarra {

using namespace plataforma;

namespace {

// A missing layer and one that isn't an integer both count as no match.
bool naCamada(const PropertyList& janela, long camada) {
    const auto* valor = janela.find("kCGWindowLayer");
    if (!valor) return false;
    auto inteiro = valor->integer();
    return inteiro && *inteiro == camada;
}

std::optional<double> numero(const PropertyList& dicionario, std::string_view chave) {
    const auto* valor = dicionario.find(chave);
    return valor ? valor->number() : std::nullopt;
}

}  // namespace

std::vector<ClosedRange<CGFloat>> trechos(const PropertyList::Array& janelas, long camada) {
    std::vector<ClosedRange<CGFloat>> lista;
    for (const auto& janela : janelas) {
        if (!naCamada(janela, camada)) continue;
        const auto* limites = janela.find("kCGWindowBounds");
        if (!limites) continue;
        auto x = numero(*limites, "X");
        auto largura = numero(*limites, "Width");
        // Written as a negated comparison so that a NaN width is dropped along with zero and
        // negative ones. X 1200 with Width 24 gives the span 1200 to 1224.
        if (!x || !largura || !(*largura > 0)) continue;
        lista.push_back({*x, *x + *largura});
    }
    return lista;
}

bool algumaNaCamada(const PropertyList::Array& janelas, long camada) {
    for (const auto& janela : janelas)
        if (naCamada(janela, camada)) return true;
    return false;
}

bool algumaDoProcessoAcima(const PropertyList::Array& janelas, int processo, long camada) {
    for (const auto& janela : janelas) {
        const auto* dono = janela.find("kCGWindowOwnerPID");
        const auto* nivel = janela.find("kCGWindowLayer");
        if (!dono || !nivel) continue;
        auto pid = dono->integer();
        auto n = nivel->integer();
        // Strictly above: the process's windows on the given layer itself don't count.
        if (pid && n && *pid == processo && *n > camada) return true;
    }
    return false;
}

std::vector<long> doProcessoForaDaBarra(const PropertyList::Array& janelas, int processo,
                                        CGFloat alturaDaBarra) {
    std::vector<long> numeros;
    for (const auto& janela : janelas) {
        const auto* dono = janela.find("kCGWindowOwnerPID");
        const auto* numeroDaJanela = janela.find("kCGWindowNumber");
        const auto* limites = janela.find("kCGWindowBounds");
        // An owner that isn't an integer yields an empty optional, which differs from any process
        // number, so that window is skipped too.
        if (!dono || !numeroDaJanela || !limites || dono->integer() != processo) continue;
        auto n = numeroDaJanela->integer();
        auto y = numero(*limites, "Y");
        auto altura = numero(*limites, "Height");
        // Y grows downward, so the sum is the window's bottom edge. With a bar 24 high, a status
        // item at Y 0 and height 24 ends at 24 and is left out; a menu at Y 24 and height 200 ends
        // at 224 and is kept.
        if (!n || !y || !altura || !(*y + *altura > alturaDaBarra)) continue;
        numeros.push_back(static_cast<long>(*n));
    }
    return numeros;
}

}  // namespace velarim::JanelasDaBarra
