#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Accessibility.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/Workspace.h"

namespace velarim {

// One status item of some app, as Accessibility showed it when it was read. Copies share the
// element and the app.
struct ItemDaBarra {
    plataforma::AXUIElementRef elemento;
    std::shared_ptr<plataforma::RunningApplication> app;
    // Its "AXTitle", else its "AXDescription", else empty.
    std::string titulo;
    // In the Accessibility space: origin at the top left of the first screen, y down.
    plataforma::Rect quadro;
    std::string identificador;
    // The "AXIdentifier" of its first child, when it has one.
    std::optional<std::string> extra;
    // Its index among its app's items, skipped ones counted.
    long ordem = 0;

    // The app's bundle identifier (else its process identifier), "#", the title, "#", the index:
    // stable while the app keeps its items in the same order and titles.
    std::string chave() const;
};

// Every other app's status items, read through Accessibility.
namespace ItensDaBarra {

// Background-only agents whose items are read all the same.
inline constexpr std::array<std::string_view, 4> agentesDaBarra = {
    "com.apple.MenuBarAgent", "com.apple.TextInputMenuAgent", "com.apple.controlcenter",
    "com.apple.systemuiserver"};

// What one read of another app may cost the main thread at most.
inline constexpr float esperaPorLeitura = 0.2f;

// The apps that did not answer in the latest todos(): bundle identifier (or "?") and the error
// code, as "com.exemplo.app(-25204)".
std::vector<std::string>& semResposta();

// Every item of every other app, left to right; items with equal left edges keep the order of the
// running apps and of their children. Empty without Accessibility. Read on the calling thread, which
// each round trip to another app blocks: the app itself asks through descobrir.
std::vector<ItemDaBarra> todos();

// What a discovery is for. A newer request for the same purpose supersedes an older one.
enum class Para { fotos, segundaBarra, apertar, recolherNaLista, diagnostico };

// todos() on the background queue, one discovery at a time, its answer handed to the main thread
// (with semResposta). Requests made while one runs are answered together by the next one. Each
// app's extras bar is kept from one discovery to the next until the app quits or the element is
// gone, so a later discovery costs a round trip per app and one per item.
void descobrir(Para para, std::function<void(const std::vector<ItemDaBarra>&)> aoTerminar);

// Other apps' items that lie wholly left of the divider, left to right; none without a divider.
std::vector<ItemDaBarra> escondidos(std::vector<ItemDaBarra> itens,
                                    std::optional<plataforma::CGFloat> barrinhaX);
std::vector<ItemDaBarra> escondidos(std::optional<plataforma::CGFloat> barrinhaX);

// Writes what Accessibility sees of the bar to the log.
void anotarNoDiario();

// Presses the item ("AXPress") off the main thread; aoTerminar hears on the main thread whether the
// press was taken (a success, or an app too busy to answer in time, as one in its menu's tracking).
void apertar(const ItemDaBarra& item, std::function<void(bool)> aoTerminar);

}  // namespace ItensDaBarra

}  // namespace velarim
