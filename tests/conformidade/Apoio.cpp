/*
 * Makes status items for the conformance cases and finds their windows again, all through the
 * platform's own calls. A case makes an item, lets the run loop turn until the bar has laid out
 * its window, and may then look that window up in the window list by process, level and width.
 * Nothing is kept between calls.
 */
#include "tests/conformidade/Apoio.h"

namespace conformidade {

using namespace plataforma;

std::shared_ptr<StatusItem> novoItem(const std::string& descricao, CGFloat largura) {
    auto item = systemStatusBar().statusItem(largura);
    auto imagem = Image::withDrawingHandler({16, 16}, false, [](GraphicsContext& contexto, Rect r) {
        contexto.setFillColor({0, 0, 0, 1});
        contexto.fill(Path::oval(r.insetBy(2, 2)));
        return true;
    });
    imagem->setTemplate(true);
    imagem->setAccessibilityDescription(descricao);
    item->button()->setImage(imagem);
    return item;
}

bool esperarQue(const std::function<bool()>& condicao, double segundos) {
    const Date limite = now().addingTimeInterval(segundos);
    while (!condicao()) {
        // The condition is read before the clock, so one that already holds succeeds even with
        // zero seconds, and one met in the last slice still counts.
        if (now().timeIntervalSince(limite) >= 0) return false;
        mainRunLoop().runFor(0.05);
    }
    return true;
}

bool esperarQueSeAssente(StatusItem& item) {
    return esperarQue([&] {
        // Until the bar lays the item out, its window may be null or sit at the origin.
        Window* janela = item.button()->window();
        return janela && janela->frame().minX() > 0 && janela->frame().width() > 0;
    });
}

std::optional<Rect> limites(const PropertyList::Dictionary& janela) {
    auto achado = janela.find("kCGWindowBounds");
    if (achado == janela.end()) return std::nullopt;
    // A missing or non-numeric entry gives nothing, and one such gap makes the whole rectangle
    // absent.
    auto numero = [&](std::string_view chave) {
        return achado->second.find(chave) ? achado->second.find(chave)->number() : std::nullopt;
    };
    auto x = numero("X"), y = numero("Y"), w = numero("Width"), h = numero("Height");
    if (!x || !y || !w || !h) return std::nullopt;
    return Rect::make(*x, *y, *w, *h);
}

std::optional<PropertyList::Dictionary> janelaNaLista(bool soNaTela, long nivel, CGFloat largura) {
    auto lista = windowList().copyWindowInfo(soNaTela);
    if (!lista) return std::nullopt;
    const int eu = processInfo().processIdentifier();
    for (const PropertyList& entrada : *lista) {
        const auto* janela = entrada.dictionary();
        if (!janela) continue;
        const PropertyList* dono = entrada.find("kCGWindowOwnerPID");
        const PropertyList* camada = entrada.find("kCGWindowLayer");
        auto caixa = limites(*janela);
        // The width is compared exactly and the first match wins, so a case needs a width that its
        // other items do not have.
        if (dono && dono->integer() == eu && camada && camada->integer() == nivel && caixa &&
            caixa->width() == largura)
            return *janela;
    }
    return std::nullopt;
}

}  // namespace conformidade
