#pragma once

// What several cases of the suite share: a status item of their own, and waits on the run loop.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Platform.h"

namespace conformidade {

// A status item of fixed length whose image carries the accessibility description, as the app's
// own items do.
std::shared_ptr<plataforma::StatusItem> novoItem(const std::string& descricao, plataforma::CGFloat largura);

// Lets the main run loop run (in the default mode) until the condition holds or the seconds are
// up; answers whether it holds.
bool esperarQue(const std::function<bool()>& condicao, double segundos = 3);

// Waits until the item's window is laid out on the bar.
bool esperarQueSeAssente(plataforma::StatusItem& item);

// The window list's entry of this process's window at the level whose bounds have the width; absent
// when the list has none.
std::optional<plataforma::PropertyList::Dictionary> janelaNaLista(bool soNaTela, long nivel,
                                                                  plataforma::CGFloat largura);

// The bounds of a window-list entry, in the window server's space (top left, y down).
std::optional<plataforma::Rect> limites(const plataforma::PropertyList::Dictionary& janela);

}  // namespace conformidade
