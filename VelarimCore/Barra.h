#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Valores/Date.h"
#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/Valores/StringTable.h"

// The numbers and tests that collapsing and gluing rest on. Coordinates are screen points with the
// origin at the bottom left of the main screen; a span runs from an item's left x to its right x.
namespace velarim::Barra {

// The divider's length while the bar is expanded.
inline constexpr plataforma::CGFloat larguraAberta = 12;
// The divider's length while collapsed: long enough to push everything left of it off every screen.
inline constexpr plataforma::CGFloat larguraRecolhida = 10000;
// Preferred positions count from the right end of the bar; 1 is the slot next to the clock.
inline constexpr double posicaoPertoDoRelogio = 1;
// Gaps added to the arrow's stored position, one per round, when the divider is re-created next to it.
inline constexpr std::array<double, 6> folgas = {1, 3, 6, 10, 20, 40};

// Lengthening the divider only helps when the arrow stands right of it and so stays on screen.
bool podeRecolher(std::optional<plataforma::CGFloat> barrinhaX, std::optional<plataforma::CGFloat> botaoX);

// The stored position that puts the divider just left of the arrow.
std::optional<double> posicaoColada(std::optional<double> seta);

// The divider's right edge may overlap the arrow by 1 point and must leave less than 6 points
// before it, too little for any other item to sit in between.
bool colada(plataforma::CGFloat barrinhaFim, plataforma::CGFloat setaX);

// Indices, in increasing order, of the spans that lie wholly left of the divider and have width.
std::vector<long> indicesEscondidos(const std::vector<plataforma::ClosedRange<plataforma::CGFloat>>& trechos,
                                    std::optional<plataforma::CGFloat> barrinhaX);
long escondidos(const std::vector<plataforma::ClosedRange<plataforma::CGFloat>>& trechos,
                std::optional<plataforma::CGFloat> barrinhaX);

// Whether a point lies on the menu bar of a screen; borders count as inside.
bool naBarra(plataforma::Point p, plataforma::Rect tela, plataforma::CGFloat alturaDaBarra);

// Whether a point lies on the menu bar within folga of the arrow's span; borders count as inside.
bool naSeta(plataforma::Point p, std::optional<plataforma::ClosedRange<plataforma::CGFloat>> seta,
            plataforma::Rect tela, plataforma::CGFloat alturaDaBarra, plataforma::CGFloat folga);

// Status items keep their distance from the right end of every screen's bar, so a span measured on
// one screen moves by the difference of the two right edges.
plataforma::ClosedRange<plataforma::CGFloat> trechoNaTela(plataforma::ClosedRange<plataforma::CGFloat> trecho,
                                                          plataforma::Rect de, plataforma::Rect em);

// Whether an item's frame can be seen on a screen: wholly on it, and clear of its notch, the gap
// between the bar's two auxiliary areas on a screen that has them.
bool aVista(plataforma::Rect quadro, plataforma::Rect tela, std::optional<plataforma::Rect> esquerdaDoNotch,
            std::optional<plataforma::Rect> direitaDoNotch);

// An item in sight on the bar, by its span, and whether it is one of the system's own.
struct ItemAVista {
    plataforma::ClosedRange<plataforma::CGFloat> trecho;
    bool doSistema = false;
};

// The stored position that puts an item just left of the system's icons at the right end of the
// bar (the run of system items that ends the bar, given left to right with the bar's right end):
// the middle of the slot of the leftmost of them, so that it takes no other item's position and
// the divider still fits between it and the next app. None when no system item ends the bar.
std::optional<double> posicaoAoLadoDoSistema(const std::vector<ItemAVista>& itens,
                                             plataforma::CGFloat fimDaBarra);

// A process started before the preferences service has lost its subscription to changes.
bool perdeuAvisoDePreferencias(plataforma::Date inicioDoProcesso, plataforma::Date inicioDasPreferencias);

// The status menu's line with the number of hidden icons, localised.
std::string textoContagem(long n, const plataforma::StringTable& pacote);

}  // namespace velarim::Barra
