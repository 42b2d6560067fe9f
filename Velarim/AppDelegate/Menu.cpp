// The status menu.

#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

// The full menu, with its header, settings and footer, arrives with the status-menu issue; this
// form holds "next to the clock" and the hidden quit item that Command-Q reaches.
std::shared_ptr<Menu> AppDelegate::montarMenu() {
    auto self = shared_from_this();
    auto menu = std::make_shared<Menu>();
    if (!macOS27) {
        menu->addItem(MenuItem::make(texto("Pôr a divisa perto do relógio"),
                                     weakly(self, [](AppDelegate& app, MenuItem&) { app.porPertoDoRelogio(); })));
    }
    auto sairItem = MenuItem::make(texto("Sair do Quandri"),
                                   weakly(self, [](AppDelegate& app, MenuItem&) { app.sair(); }), "q");
    sairItem->hidden = true;
    sairItem->allowsKeyEquivalentWhenHidden = true;
    menu->addItem(sairItem);
    menu->menuDidClose = weakly(self, [](AppDelegate& app, Menu& m) { app.menuDidClose(m); });
    return menu;
}

void AppDelegate::menuDidClose(Menu&) {
    if (botao) botao->setMenu(nullptr);
}

}  // namespace velarim
