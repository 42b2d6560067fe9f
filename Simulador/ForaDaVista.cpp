/*
 * Tells why the app's own items that are placed on the bar have no room to show, with one line for
 * each item whose cover can be named. The notch is tried first, then the front app's menus.
 */
#include "Simulador/ForaDaVista.h"

#include <cmath>

namespace quandri_sim {

namespace {

// Compares horizontal extents only. Edges that merely touch do not overlap: 100 to 120 and 120 to
// 140 give false.
bool sobrepoe(const plataforma::Rect& a, const plataforma::Rect& b) {
    return a.minX() < b.maxX() && a.maxX() > b.minX();
}

std::string x(double valor) { return std::to_string(static_cast<long>(std::lround(valor))); }

std::string nomeDoItem(const plataforma::simulada::BarItem& item) {
    const std::string descricao = item.shownDescription();
    const std::string aspas = descricao.empty() ? "" : " \"" + descricao + "\"";
    if (item.autosaveName == "Velarim.botao") return "Quandri's arrow" + aspas;
    // `rfind` from position 0 can match only at the start, so this accepts every name that begins
    // with the prefix.
    if (item.autosaveName.rfind("Velarim.barrinha", 0) == 0) return "Quandri's divider";
    return "Quandri's item" + aspas;
}

}  // namespace

std::vector<std::string> linhasForaDaVista(plataforma::simulada::SimulatedMac& mac) {
    std::vector<std::string> linhas;
    const auto& barra = mac.menuBar();
    const auto notch = barra.notch();
    const auto& menus = barra.frontmostAppMenus();
    for (const auto& item : barra.items()) {
        // The app's own items, placed but not shown for want of room.
        if (item->run == 0 || !item->onBar || !item->laidOut || !item->noRoom) continue;
        const auto& f = item->frame;
        const std::string onde = "x " + x(f.minX()) + " to " + x(f.maxX());
        if (notch && sobrepoe(f, *notch)) {
            linhas.push_back(nomeDoItem(*item) + " is hidden under the notch (" + onde +
                             "; the notch spans x " + x(notch->minX()) + " to " + x(notch->maxX()) + ")");
        } else if (!menus.empty()) {
            // The last menu's right edge stands for the reach of them all. With no notch overlap
            // and no menus, the item gets no line.
            linhas.push_back(nomeDoItem(*item) + " is hidden under the front app's menus (" + onde +
                             "; they reach x " + x(menus.back().frame.maxX()) + ")");
        }
    }
    return linhas;
}

}  // namespace quandri_sim
