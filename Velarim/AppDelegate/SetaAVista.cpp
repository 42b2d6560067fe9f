// The arrow out of sight after its first layout: under the notch of a laptop's screen, or pushed
// out by a full bar. It can be neither seen nor clicked nor Command-dragged there, and no collapse
// can work, so it is put in sight next to the system's icons the way the divider is glued: its
// stored position written, the arrow created again, and where it landed checked.

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Tessela/PosicaoNaBarra.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"
#include "Velarim/ItensDaBarra.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;

namespace {

constexpr double intervaloEntreOlhadas = 0.35;
// At login the system may take seconds to lay new items out; past this, the arrow is left alone.
constexpr double esperaMaximaPeloLugar = 10;
// The first try puts the arrow just left of the system's icons; the second next to the clock.
constexpr long tentativasDePorAVista = 2;

const Window* janelaDaSeta(const StatusItem* botao) {
    if (!botao || !botao->button()) return nullptr;
    return botao->button()->window();
}

}  // namespace

bool AppDelegate::setaAVista() const {
    const Window* janela = janelaDaSeta(botao.get());
    if (!janela || !janela->isVisible()) return false;
    auto tela = janela->screen();
    if (!tela) return false;
    return Barra::aVista(janela->frame(), tela->frame, tela->auxiliaryTopLeftArea,
                         tela->auxiliaryTopRightArea);
}

std::optional<double> AppDelegate::posicaoAoLadoDoSistema() const {
    const auto& telas = screens().screens();
    if (telas.empty()) return std::nullopt;
    // The status items are laid out on the first screen's bar.
    const Screen& tela = telas.front();
    const int eu = processInfo().processIdentifier();
    std::vector<Barra::ItemAVista> itens;
    for (const auto& item : ItensDaBarra::todos()) {
        if (!item.app || item.app->processIdentifier() == eu) continue;
        // Accessibility measures y from the top; only x is compared.
        if (!Barra::aVista(item.quadro, tela.frame, tela.auxiliaryTopLeftArea, tela.auxiliaryTopRightArea))
            continue;
        itens.push_back({{item.quadro.minX(), item.quadro.maxX()},
                         item.app->bundleIdentifier().value_or("").starts_with("com.apple.")});
    }
    return Barra::posicaoAoLadoDoSistema(itens, tela.frame.maxX());
}

void AppDelegate::porASetaAVista(long tentativa, long esperas) {
    const Window* janela = janelaDaSeta(botao.get());
    if (!janela) return;
    // Not laid out yet: nothing to tell from its place.
    if (janela->frame().origin == Point{0, 0}) {
        if (static_cast<double>(esperas) * intervaloEntreOlhadas >= esperaMaximaPeloLugar) return;
        mainRunLoop().after(intervaloEntreOlhadas,
                            weakly(shared_from_this(), [tentativa, esperas](AppDelegate& app) {
                                app.porASetaAVista(tentativa, esperas + 1);
                            }));
        return;
    }
    const Rect onde = janela->frame();
    if (setaAVista()) {
        if (tentativa == 0) return;
        diario().log("seta à vista em x=%{public}s", textoDoNumero(onde.minX()));
        if (recolhido) {
            recolher();
        } else {
            modo_->seguirASeta();
        }
        return;
    }
    if (tentativa >= tentativasDePorAVista) {
        diario().log("a seta continua fora da vista em %{public}s", textoDoQuadro(onde));
        return;
    }
    const double posicao = tentativa == 0 ? posicaoAoLadoDoSistema().value_or(Barra::posicaoPertoDoRelogio)
                                          : Barra::posicaoPertoDoRelogio;
    diario().log("seta fora da vista em %{public}s; pondo-a ao lado dos ícones do sistema em %{public}s",
                 textoDoQuadro(onde), textoDoNumero(posicao));
    // As when the menu puts it next to the clock: the key changes are the app's, not a drag.
    trocandoASeta = true;
    setaVista = posicao;
    systemStatusBar().removeStatusItem(*botao);
    standardUserDefaults().setDouble(tessela::PosicaoNaBarra::chave(nomeDoBotao), posicao);
    criarBotao();
    trocandoASeta = false;
    atualizarSeta();
    mainRunLoop().after(intervaloEntreOlhadas, weakly(shared_from_this(), [tentativa](AppDelegate& app) {
                            app.porASetaAVista(tentativa + 1, 0);
                        }));
}

}  // namespace velarim
