/*
 * Answers questions of geometry and position about the menu bar from the arguments alone, keeping
 * no state between calls. A divider or arrow that could not be measured arrives as an empty
 * optional and gives the negative answer: no collapse, no index, not on the arrow. The count rests
 * on the index list and the arrow test on the bar test, so a changed border rule reaches both.
 */
#include "VelarimCore/Barra.h"

#include <cstdint>

#include "Plataforma/Valores/Format.h"

namespace velarim::Barra {

using plataforma::CGFloat;
using plataforma::ClosedRange;
using plataforma::Date;
using plataforma::Point;
using plataforma::Rect;

bool podeRecolher(std::optional<CGFloat> barrinhaX, std::optional<CGFloat> botaoX) {
    return barrinhaX && botaoX && *botaoX > *barrinhaX;
}

// Positions grow leftwards, so an arrow stored at 200 puts the divider at 201. Zero, a negative
// number and NaN all fail the test and give nothing.
std::optional<double> posicaoColada(std::optional<double> seta) {
    if (!seta || !(*seta > 0)) return std::nullopt;
    return *seta + 1;
}

// With the arrow at 100, a divider ending at 95 or at 101 is glued; one ending at 94 leaves
// exactly 6 points and is not.
bool colada(CGFloat barrinhaFim, CGFloat setaX) {
    return setaX - barrinhaFim < 6 && barrinhaFim <= setaX + 1;
}

std::vector<long> indicesEscondidos(const std::vector<ClosedRange<CGFloat>>& trechos,
                                    std::optional<CGFloat> barrinhaX) {
    std::vector<long> indices;
    if (!barrinhaX) return indices;
    for (std::size_t i = 0; i < trechos.size(); ++i) {
        const auto& t = trechos[i];
        // An item still being laid out has no width yet; one that straddles the divider stays visible.
        if (t.upperBound > t.lowerBound && t.upperBound <= *barrinhaX + 1)
            indices.push_back(static_cast<long>(i));
    }
    return indices;
}

long escondidos(const std::vector<ClosedRange<CGFloat>>& trechos, std::optional<CGFloat> barrinhaX) {
    return static_cast<long>(indicesEscondidos(trechos, barrinhaX).size());
}

namespace {

// y grows upwards, so the bar is the strip under maxY: a top of 900 and a height of 24 give 876 to
// 900.
bool naFaixaDaBarra(CGFloat y, Rect tela, CGFloat alturaDaBarra) {
    return y >= tela.maxY() - alturaDaBarra && y <= tela.maxY();
}

}  // namespace

bool naBarra(Point p, Rect tela, CGFloat alturaDaBarra) {
    return p.x >= tela.minX() && p.x <= tela.maxX() && naFaixaDaBarra(p.y, tela, alturaDaBarra);
}

bool naSeta(Point p, std::optional<ClosedRange<CGFloat>> seta, Rect tela, CGFloat alturaDaBarra,
            CGFloat folga) {
    if (!seta) return false;
    return p.x >= seta->lowerBound - folga && p.x <= seta->upperBound + folga &&
           naBarra(p, tela, alturaDaBarra);
}

ClosedRange<CGFloat> trechoNaTela(ClosedRange<CGFloat> trecho, Rect de, Rect em) {
    // From a screen ending at 1512 to one ending at 1920, d is 408 and a span of 1400 to 1420
    // becomes 1808 to 1828.
    const CGFloat d = em.maxX() - de.maxX();
    return {trecho.lowerBound + d, trecho.upperBound + d};
}

bool aVista(Rect quadro, Rect tela, std::optional<Rect> esquerdaDoNotch, std::optional<Rect> direitaDoNotch) {
    if (!(quadro.width() > 0) || quadro.minX() < tela.minX() || quadro.maxX() > tela.maxX()) return false;
    if (!esquerdaDoNotch || !direitaDoNotch) return true;
    // Touching an edge of the notch is still clear of it.
    return quadro.maxX() <= esquerdaDoNotch->maxX() || quadro.minX() >= direitaDoNotch->minX();
}

std::optional<double> posicaoAoLadoDoSistema(const std::vector<ItemAVista>& itens, CGFloat fimDaBarra) {
    const ItemAVista* primeiro = nullptr;
    // Going from the right, the walk stops at the first item that is not the system's, which
    // leaves primeiro on the leftmost of the closing run. If that one spans 1300 to 1340 on a bar
    // ending at 1500, the result is 1500 - 1320 = 180.
    for (auto item = itens.rbegin(); item != itens.rend() && item->doSistema; ++item) primeiro = &*item;
    if (!primeiro) return std::nullopt;
    // Positions count from the bar's right end to an item's right edge.
    return fimDaBarra - (primeiro->trecho.lowerBound + primeiro->trecho.upperBound) / 2;
}

bool perdeuAvisoDePreferencias(Date inicioDoProcesso, Date inicioDasPreferencias) {
    return inicioDoProcesso < inicioDasPreferencias;
}

std::string textoContagem(long n, const plataforma::StringTable& pacote) {
    if (n == 0) return pacote.localizedString("Nenhum ícone escondido");
    if (n == 1) return pacote.localizedString("Escondendo 1 ícone");
    return plataforma::format(pacote.localizedString("Escondendo %lld ícones"), static_cast<std::int64_t>(n));
}

}  // namespace velarim::Barra
