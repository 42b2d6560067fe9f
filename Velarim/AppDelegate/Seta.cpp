// The arrow: where its window is, its span and its picture, a moved arrow, and the menu's "next to
// the clock".

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Tessela/PosicaoNaBarra.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"
#include "Velarim/IconesDaBarra.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;

namespace {
// The bar lays the new arrow out a moment after it was created.
constexpr double esperaPelaSetaNova = 0.35;
}  // namespace

const Window* AppDelegate::janelaNaTela(const StatusItem* item) {
    if (!item) return nullptr;
    auto* botaoDoItem = item->button();
    if (!botaoDoItem) return nullptr;
    auto* janela = botaoDoItem->window();
    if (!janela || !janela->isVisible()) return nullptr;
    if (janela->frame().origin == Point{0, 0}) return nullptr;
    return janela;
}

std::optional<CGFloat> AppDelegate::posicao(const StatusItem* item) {
    auto* janela = janelaNaTela(item);
    if (!janela) return std::nullopt;
    return janela->frame().minX();
}

std::optional<ClosedRange<CGFloat>> AppDelegate::trechoDaSeta() {
    // Always the arrow's own window: the app's own element, read through Accessibility from the
    // main thread, is answered by this very thread, which cannot answer while it waits.
    std::optional<ClosedRange<CGFloat>> naJanela;
    if (auto* janela = janelaNaTela(botao.get())) naJanela = {janela->frame().minX(), janela->frame().maxX()};
    return modo_->trechoDaSeta(naJanela);
}

void AppDelegate::atualizarSeta() {
    auto descricao = recolhido ? texto("Mostrar ícones escondidos") : texto("Esconder ícones");
    const auto& pdf = recolhido ? IconesDaBarra::quandriRecolhida() : IconesDaBarra::quandriAberta();
    botao->button()->setImage(IconesDaBarra::imagem(pdf, 1, descricao));
}

void AppDelegate::talvezASetaMudou() { modo_->padroesMudaram(); }

void AppDelegate::porPertoDoRelogio() {
    diario().log("pondo a divisa perto do relógio");
    bool estavaRecolhido = recolhido;
    segunda.fechar();
    abrir();
    // Removing the arrow deletes its key and writing the new place sets it, each change announced
    // at once; neither is the person's drag, so the observer must not glue in between.
    trocandoASeta = true;
    setaVista = Barra::posicaoPertoDoRelogio;
    systemStatusBar().removeStatusItem(*botao);
    standardUserDefaults().setDouble(tessela::PosicaoNaBarra::chave(nomeDoBotao),
                                     Barra::posicaoPertoDoRelogio);
    criarBotao();
    trocandoASeta = false;
    atualizarSeta();
    mainRunLoop().after(esperaPelaSetaNova, weakly(shared_from_this(), [estavaRecolhido](AppDelegate& app) {
                            if (estavaRecolhido) {
                                app.recolher();
                            } else {
                                app.modo_->seguirASeta();
                            }
                        }));
}

}  // namespace velarim
