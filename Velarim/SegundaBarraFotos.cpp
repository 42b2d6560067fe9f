// The second bar's pictures: each hideable item photographed in its status window while it shows,
// kept by key for when it is hidden.

#include <set>

#include "Plataforma/Platform.h"
#include "Plataforma/ProcessInfo.h"
#include "Plataforma/ScreenCapture.h"
#include "Velarim/Diario.h"
#include "Velarim/SegundaBarra.h"

namespace velarim {

using namespace plataforma;

namespace {

// Every picture is as high as a button of the strip.
constexpr CGFloat alturaDaFoto = 22;
// Pixels per point: twice the point size, as on a Retina screen.
constexpr CGFloat fatorDaFoto = 2;

struct Passe {
    // Gone once the bar is.
    std::weak_ptr<SegundaBarra*> barra;
    std::vector<ItemDaBarra> itens;
    std::vector<SCWindow> janelas;
    std::size_t proximo = 0;
};

// The slot a key names: its app and its order among that app's items, the title left out.
std::string vagaDaChave(const std::string& chave) {
    return chave.substr(0, chave.find('#')) + "#" + chave.substr(chave.rfind('#') + 1);
}

// An item whose key changed (a title that counts, a reading) leaves its old key behind: a key is
// dropped once the pass saw another key in its slot. A slot the pass did not see at all (an item
// off the screen's left edge or of no width for a moment) keeps its picture.
void esquecerChavesVelhas(const Passe& passe, SegundaBarra& barra) {
    std::set<std::string> chaves;
    std::set<std::string> vagas;
    for (const auto& item : passe.itens) {
        chaves.insert(item.chave());
        vagas.insert(vagaDaChave(item.chave()));
    }
    std::erase_if(barra.fotos, [&](const auto& foto) {
        return vagas.contains(vagaDaChave(foto.first)) && !chaves.contains(foto.first);
    });
}

// The first status window whose x range holds the item's middle; y is not compared.
const SCWindow* janelaDe(const Passe& passe, const ItemDaBarra& item) {
    const CGFloat meio = item.quadro.midX();
    for (const auto& janela : passe.janelas)
        if (janela.frame.minX() <= meio && meio <= janela.frame.maxX()) return &janela;
    return nullptr;
}

void fotografarProximo(const std::shared_ptr<Passe>& passe) {
    while (passe->proximo < passe->itens.size()) {
        const ItemDaBarra& item = passe->itens[passe->proximo++];
        const SCWindow* janela = janelaDe(*passe, item);
        // A window of no height would give a picture of no sensible width.
        if (!janela || !(janela->frame.width() > 0) || !(janela->frame.height() > 0)) continue;
        const SCStreamConfiguration configuracao{
            .width = static_cast<long>(fatorDaFoto * janela->frame.width()),
            .height = static_cast<long>(fatorDaFoto * janela->frame.height()),
            .showsCursor = false,
        };
        const Size tamanho{janela->frame.width() * alturaDaFoto / janela->frame.height(), alturaDaFoto};
        screenCapture().captureImage(SCContentFilter::desktopIndependentWindow(*janela), configuracao,
                                     [passe, chave = item.chave(), tamanho](
                                         std::shared_ptr<const CGImage> foto, std::optional<SCError>) {
                                         auto barra = passe->barra.lock();
                                         if (!barra) return;
                                         // A failed picture leaves the earlier one, if any. The
                                         // window was taken as the bar showed it at that moment.
                                         if (foto)
                                             (*barra)->fotos[chave] = {Image::withCGImage(foto, tamanho),
                                                                       (*barra)->aparenciaDaBarra()};
                                         fotografarProximo(passe);
                                     });
        return;
    }
    auto barra = passe->barra.lock();
    if (!barra) return;
    esquecerChavesVelhas(*passe, **barra);
    diario().log("segunda barra: %{public}ld fotos guardadas", static_cast<long>((*barra)->fotos.size()));
}

}  // namespace

void SegundaBarra::guardarFotos(const std::vector<ItemDaBarra>& dos) {
    if (!privacy().screenCapturePreflight() || dos.empty()) return;
    auto passe = std::make_shared<Passe>(Passe{eu_, dos, {}, 0});
    screenCapture().getShareableContent(
        false, true, [passe](std::optional<SCShareableContent> conteudo, std::optional<SCError>) {
            // A listing that failed ends the pass without a word.
            if (passe->barra.expired() || !conteudo) return;
            // The strip and the balloon float at the status level too: the app's own windows are
            // never an item's.
            const long nivel = windowList().statusWindowLevel();
            const int eu = processInfo().processIdentifier();
            for (const auto& janela : conteudo->windows)
                if (janela.windowLayer == nivel && janela.owningProcessID != eu)
                    passe->janelas.push_back(janela);
            fotografarProximo(passe);
        });
}

}  // namespace velarim
