// The welcome window's life: shown in place of the last one, closed by its button, and the focus
// handed back to the app that was in front before it.

#include "Tessela/BoasVindas.h"

#include "Plataforma/Platform.h"
#include "Plataforma/ProcessWide.h"
#include "Tessela/FocoAnterior.h"

namespace tessela::BoasVindas {

namespace {

using namespace plataforma;

ProcessWide<std::shared_ptr<ContentWindow>> janela;
ProcessWide<FocoAnterior> anterior;
ProcessWide<std::shared_ptr<ObserverToken>> aoFechar;

void vaiFechar() { anterior->devolver(janela->get()); }

}  // namespace

void comecar() {
    if (*janela) (*janela)->close();
}

void mostrar(const Conteudo& c) {
    // The old window's observer goes first: replacing the window is no closing of the welcome, and
    // must not send the focus away from the new one.
    aoFechar->reset();
    if (*janela) (*janela)->close();

    auto nova = windowFactory().makeWindow(
        Rect::make(0, 0, largura, 360),
        WindowStyle::titled | WindowStyle::closable | WindowStyle::fullSizeContentView,
        BackingStoreType::buffered, false);
    nova->titlebarAppearsTransparent = true;
    nova->titleVisibility = WindowTitleVisibility::hidden;
    nova->title = c.titulo;
    nova->releasedWhenClosed = false;
    nova->movableByWindowBackground = true;
    nova->appearance = Appearance::aqua;
    nova->backgroundColor = osso();

    auto vista = conteudo(c);
    nova->setContentSize(vista->frame.size);
    nova->contentView = std::move(vista);
    nova->center();

    *janela = nova;
    nova->level = floatingWindowLevel;
    anterior->lembrar();
    *aoFechar = std::make_shared<ObserverToken>(defaultCenter().addObserver(
        windowWillCloseNotification, static_cast<const void*>(nova.get()), vaiFechar));

    sharedApplication().activateIgnoringOtherApps();
    nova->orderFrontRegardless();
    nova->makeKeyWindow();
}

std::shared_ptr<ContentWindow> aberta() {
    if (*janela && (*janela)->isVisible()) return *janela;
    return nullptr;
}

}  // namespace tessela::BoasVindas
