// What the window list and Accessibility tell of the menu bar.

#include "Plataforma/Platform.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/JanelasDaBarra.h"
#include "VelarimCore/SistemaControlavel.h"

namespace velarim {

using namespace plataforma;

std::vector<ClosedRange<CGFloat>> AppDelegate::itensDaBarra() {
    // An unreadable list counts as empty; this path needs no Accessibility permission. Only the
    // windows on screen: the full list also has items ordered out, not laid out yet (at x 0) or
    // placed under the notch or the front app's menus, none of which a collapse hides.
    auto janelas = windowList().copyWindowInfo(true);
    if (!janelas) return {};
    return JanelasDaBarra::trechos(*janelas, windowList().statusWindowLevel());
}

bool AppDelegate::algumMenuAberto() {
    auto janelas = windowList().copyWindowInfo(true);
    return janelas && JanelasDaBarra::algumaNaCamada(*janelas, windowList().popUpMenuWindowLevel());
}

std::optional<ItemDaBarra> AppDelegate::acharNaBarra(const std::string& chave) {
    return acharEntre(ItensDaBarra::todos(), chave);
}

std::optional<ItemDaBarra> AppDelegate::acharEntre(std::vector<ItemDaBarra> itens, const std::string& chave) {
    // An item that takes no room cannot be pressed or pictured.
    std::erase_if(itens, [](const ItemDaBarra& item) { return !(item.quadro.width() > 0); });
    auto primeiro = [&](auto&& serve) -> std::optional<ItemDaBarra> {
        for (auto& item : itens)
            if (serve(item)) return std::move(item);
        return std::nullopt;
    };
    constexpr std::string_view doApp = "app:";
    constexpr std::string_view doSistema = "sistema:";
    if (chave.starts_with(doApp)) {
        const auto identificador = chave.substr(doApp.size());
        return primeiro(
            [&](const ItemDaBarra& item) { return item.app->bundleIdentifier() == identificador; });
    }
    if (chave.starts_with(doSistema)) {
        const auto nome = chave.substr(doSistema.size());
        return primeiro([&](const ItemDaBarra& item) {
            auto icone = Barra::iconeDoSistema(item.extra, item.app->bundleIdentifier());
            return icone && icone->nome == nome;
        });
    }
    return primeiro([&](const ItemDaBarra& item) { return item.chave() == chave; });
}

}  // namespace velarim
