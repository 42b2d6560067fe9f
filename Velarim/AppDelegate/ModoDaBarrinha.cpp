// The divider's mode: a collapse with its retries, the expand, and what the rest of the app asks of
// the divider.

#include "Velarim/AppDelegate/ModoDaBarrinha.h"

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;

namespace {
constexpr long tentativasDeRecolher = 10;
constexpr double intervaloEntreTentativas = 0.3;
constexpr double esperaParaFotografar = 0.4;
// The bar lays the items out again after a drag.
constexpr double esperaDepoisDoArraste = 0.5;
// The bar takes a moment to lay the items out again after an expand.
constexpr double esperaPeloLugar = 0.35;
}  // namespace

void ModoDaBarrinha::aoAbrir(bool primeiroUso) {
    if (primeiroUso) return;
    // The items are not laid out yet at launch: the pictures need the glued divider's place.
    depoisDeColar(enquantoOAppViver(app_, [this] { fotografarVisiveis(); }));
    // With screen recording the pictures are taken first; without, there is nothing to wait for.
    double espera = privacy().screenCapturePreflight() ? 1 : 0;
    mainRunLoop().after(espera, enquantoOAppViver(app_, [this] { app_.recolher(); }));
}

void ModoDaBarrinha::recolher() {
    diario().log("recolher pedido");
    if (app_.timer) app_.timer->invalidate();
    auto pedido = ++pedidoDeRecolher_;
    depoisDeColar(enquantoOAppViver(app_, [this, pedido] { recolherAgora(1, pedido); }));
}

void ModoDaBarrinha::recolherAgora(long tentativa, long pedido) {
    auto b = AppDelegate::posicao(barrinha_.get());
    auto s = AppDelegate::posicao(app_.botao.get());
    if (Barra::podeRecolher(b, s)) {
        barrinha_->setLength(Barra::larguraRecolhida);
        barrinha_->button()->setImage(nullptr);
        app_.recolhido = true;
        app_.abertoPeloMouse = false;
        diario().log("recolheu");
        app_.atualizarSeta();
        return;
    }
    diario().log("não recolheu (tentativa %{public}ld): barrinha x=%{public}s seta x=%{public}s", tentativa,
                 textoOuNil(b), textoOuNil(s));
    if (tentativa >= tentativasDeRecolher) {
        avisarLadoErrado();
        return;
    }
    mainRunLoop().after(intervaloEntreTentativas, enquantoOAppViver(app_, [this, tentativa, pedido] {
                            // A newer request makes attempts of its own, and tells of their end once.
                            if (pedidoDeRecolher_ != pedido) return;
                            recolherAgora(tentativa + 1, pedido);
                        }));
}

void ModoDaBarrinha::avisarLadoErrado() {
    sharedApplication().activateIgnoringOtherApps();
    Alert aviso{
        .messageText = texto("Não deu para recolher agora"),
        .informativeText =
            texto("A barrinha │ ainda não se colou à seta. Espere um instante e clique de novo na "
                  "seta. Se continuar, saia do Quandri e abra de novo."),
        .buttons = {},
    };
    aviso.runModal();
}

void ModoDaBarrinha::abrir() {
    if (barrinha_) {
        barrinha_->setLength(Barra::larguraAberta);
        barrinha_->button()->setImage(imagemDaBarrinha());
    }
    mainRunLoop().after(esperaParaFotografar, enquantoOAppViver(app_, [this] { fotografarVisiveis(); }));
}

void ModoDaBarrinha::devolver() {
    if (barrinha_) barrinha_->setLength(Barra::larguraAberta);
}

void ModoDaBarrinha::aoReabrir(const std::function<bool()>& reabrir) {
    // Widened first: once the relaunch has started, the app is on its way out.
    devolver();
    if (reabrir()) return;
    // No relaunch: the app goes on, so the bar goes back to the state it keeps.
    if (barrinha_ && app_.recolhido) barrinha_->setLength(Barra::larguraRecolhida);
}

ModoDeRecolher::NoMenu ModoDaBarrinha::noMenu() {
    return {
        .escondidos = Barra::escondidos(AppDelegate::itensDaBarra(), AppDelegate::posicao(barrinha_.get())),
        .faltaALista = false,
        .divisaPertoDoRelogio = true};
}

std::optional<ClosedRange<CGFloat>> ModoDaBarrinha::trechoDaSeta(
    std::optional<ClosedRange<CGFloat>> naJanela) {
    return naJanela;
}

void ModoDaBarrinha::seguirASeta() {
    depoisDeColar([] {});
}

void ModoDaBarrinha::padroesMudaram() {
    if (app_.trocandoASeta) return;
    auto guardada = AppDelegate::posicaoGuardadaDaSeta();
    if (guardada == app_.setaVista) return;
    app_.setaVista = guardada;
    diario().log("divisa arrastada para %{public}s; colando a barrinha", textoOuNil(guardada));
    if (app_.recolhido) {
        app_.recolher();
    } else {
        depoisDeColar([] {});
    }
}

void ModoDaBarrinha::depoisDeArrastar() {
    // The person may have moved an item among its app's others, whose keys (by index) may then
    // name one another's: the pictures are taken again where the items now stand.
    if (app_.recolhido) return;
    mainRunLoop().after(esperaDepoisDoArraste, enquantoOAppViver(app_, [this] { fotografarVisiveis(); }));
}

ModoDeRecolher::ParaApertar ModoDaBarrinha::paraApertar() const { return {esperaPeloLugar, 0, false}; }

std::shared_ptr<Image> ModoDaBarrinha::imagemDaBarrinha() {
    auto imagem = Image::withDrawingHandler({4, 16}, false, [](GraphicsContext& contexto, Rect retangulo) {
        contexto.setFillColor(Color::black());
        contexto.fill(Path::roundedRect(Rect::make(1, 1, 2, retangulo.height() - 2), 1, 1));
        return true;
    });
    imagem->setTemplate(true);
    imagem->setAccessibilityDescription(texto("Barrinha do Quandri"));
    return imagem;
}

}  // namespace velarim
