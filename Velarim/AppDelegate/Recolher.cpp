// Collapsing and expanding, the automatic re-collapse, and the clicks on the app's own items.

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;

namespace {
constexpr long tentativasDeRecolher = 10;
constexpr double intervaloEntreTentativas = 0.3;
constexpr double esperaParaFotografar = 0.4;
}  // namespace

void AppDelegate::clicouNoBotao() {
    auto evento = sharedApplication().currentEvent();
    if (!evento || evento->type != EventType::rightMouseUp) {
        alternar();
        return;
    }
    // The menu is detached again when it closes, so a later left click reaches this action. The
    // click tracks the menu until it closes and the chosen action has run, and that action may
    // replace the arrow: the item is held until the click returns.
    auto seta = botao;
    // The strip and its balloon would stay up behind the menu, at the status level.
    segunda.fechar();
    seta->setMenu(montarMenu());
    seta->button()->performClick();
}

void AppDelegate::alternar() {
    // A click while the second bar is open only closes it.
    if (!macOS27 && segunda.painelVisivel()) {
        segunda.fechar();
        return;
    }
    if (recolhido) {
        abrir();
    } else {
        recolher();
    }
}

void AppDelegate::recolher() {
    if (macOS27) {
        recolherNoMacOS27(0);
        return;
    }
    diario().log("recolher pedido");
    if (timer) timer->invalidate();
    auto pedido = ++pedidoDeRecolher;
    depoisDeColar(weakly(shared_from_this(), [pedido](AppDelegate& app) { app.recolherAgora(1, pedido); }));
}

void AppDelegate::recolherAgora(long tentativa, long pedido) {
    auto b = posicao(barrinha.get());
    auto s = posicao(botao.get());
    if (Barra::podeRecolher(b, s)) {
        barrinha->setLength(Barra::larguraRecolhida);
        barrinha->button()->setImage(nullptr);
        recolhido = true;
        abertoPeloMouse = false;
        diario().log("recolheu");
        atualizarSeta();
        return;
    }
    diario().log("não recolheu (tentativa %{public}ld): barrinha x=%{public}s seta x=%{public}s", tentativa,
                 textoOuNil(b), textoOuNil(s));
    if (tentativa >= tentativasDeRecolher) {
        avisarLadoErrado();
        return;
    }
    mainRunLoop().after(intervaloEntreTentativas,
                        weakly(shared_from_this(), [tentativa, pedido](AppDelegate& app) {
                            // A newer request makes attempts of its own, and tells of their end once.
                            if (app.pedidoDeRecolher != pedido) return;
                            app.recolherAgora(tentativa + 1, pedido);
                        }));
}

void AppDelegate::avisarLadoErrado() {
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

void AppDelegate::abrir() {
    diario().log("abrir");
    ++pedidoDeMostrar;
    segunda.fechar();
    if (macOS27) devolverNoMacOS27();
    if (barrinha) {
        barrinha->setLength(Barra::larguraAberta);
        barrinha->button()->setImage(imagemDaBarrinha());
    }
    recolhido = false;
    atualizarSeta();
    programarRecolher();
    mainRunLoop().after(esperaParaFotografar,
                        weakly(shared_from_this(), [](AppDelegate& app) { app.fotografarVisiveis(); }));
}

void AppDelegate::programarRecolher() {
    if (timer) timer->invalidate();
    timer.reset();
    if (!prefs.recolherDepois) return;
    timer = mainRunLoop().scheduledTimer(static_cast<double>(*prefs.recolherDepois), false,
                                         weakly(shared_from_this(), [](AppDelegate& app, Timer&) {
                                             if (app.recolhido) return;
                                             // The pointer on the bar or an open menu means the user is still
                                             // at it: start over.
                                             bool ocupado = (app.vigia && app.vigia->local().naBarra) ||
                                                            algumMenuAberto();
                                             if (ocupado) {
                                                 app.programarRecolher();
                                             } else {
                                                 app.recolher();
                                             }
                                         }));
}

void AppDelegate::restartarRecolherPendente() {
    if (!recolhido && timer && timer->isValid()) programarRecolher();
}

std::shared_ptr<Image> AppDelegate::imagemDaBarrinha() const {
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
