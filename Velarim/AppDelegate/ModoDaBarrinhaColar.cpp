// Keeping the divider glued just left of the arrow: the system places a status item by the position
// stored under its autosave name when the item is created, so the divider is created again under a
// fresh name whose position has just been written a little left of the arrow's, and where it landed
// is checked.

#include "Plataforma/Platform.h"
#include "Tessela/PosicaoNaBarra.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/AppDelegate/ModoDaBarrinha.h"
#include "Velarim/Diario.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;

namespace {

constexpr auto prefixoDaBarrinha = "Velarim.barrinha.";
constexpr auto chaveDoNumero = "barrinhaNumero";
constexpr double intervaloEntreRodadas = 0.35;
// At login the system may take seconds to lay new items out; past this much waiting in one run,
// the bar is taken to place nothing and the run ends.
constexpr double esperaMaximaPeloLugar = 10;

// The item's window is still at the origin: the system has not laid it out yet.
bool aindaSemLugar(const StatusItem* item) {
    if (!item || !item->button() || !item->button()->window()) return false;
    return item->button()->window()->frame().origin == Point{0, 0};
}

}  // namespace

void ModoDaBarrinha::depoisDeColar(Acao acao) {
    if (esperandoColar_) {
        esperandoColar_->push_back(std::move(acao));
        return;
    }
    if (barrinha_ && estaColada()) {
        acao();
        return;
    }
    esperandoColar_ = std::vector<Acao>{std::move(acao)};
    tentarColar(0);
}

void ModoDaBarrinha::tentarColar(long rodada, long esperas) {
    // An item not laid out yet says nothing about the gap: such a round waits for the bar instead
    // of counting as failed and trying a wider gap.
    bool semLugar = barrinha_ && (aindaSemLugar(app_.botao.get()) || aindaSemLugar(barrinha_.get()));
    if (semLugar && static_cast<double>(esperas) * intervaloEntreRodadas < esperaMaximaPeloLugar) {
        if (esperas == 0) diario().log("esperando a barra pôr a seta e a barrinha no lugar");
        mainRunLoop().after(intervaloEntreRodadas, enquantoOAppViver(app_, [this, rodada, esperas] {
                                tentarColar(rodada, esperas + 1);
                            }));
        return;
    }

    auto p = AppDelegate::posicaoGuardadaDaSeta();
    bool terminar = false;
    if (semLugar) {
        diario().log("desisti de esperar a barra pôr a seta e a barrinha no lugar");
        terminar = true;
    } else if (!p) {
        if (barrinha_) {
            terminar = true;
        } else {
            criarBarrinha(std::nullopt);
        }
    } else if (barrinha_ && estaColada()) {
        terminar = true;
    } else if (rodada >= static_cast<long>(Barra::folgas.size())) {
        terminar = true;
    } else {
        criarBarrinha(*p + Barra::folgas[static_cast<std::size_t>(rodada)]);
    }

    if (!terminar) {
        mainRunLoop().after(intervaloEntreRodadas, enquantoOAppViver(app_, [this, rodada, esperas] {
                                tentarColar(rodada + 1, esperas);
                            }));
        return;
    }

    if (!estaColada()) {
        std::optional<Rect> quadro;
        if (barrinha_ && barrinha_->button() && barrinha_->button()->window()) {
            quadro = barrinha_->button()->window()->frame();
        }
        diario().log("não consegui colar a barrinha na divisa: divisa x=%{public}s barrinha %{public}s",
                     textoOuNil(AppDelegate::posicao(app_.botao.get())), textoDoQuadro(quadro));
    }
    auto acoes = esperandoColar_.value_or(std::vector<Acao>{});
    esperandoColar_.reset();
    for (auto& acao : acoes) acao();
}

void ModoDaBarrinha::criarBarrinha(std::optional<double> posicaoDaBarrinha) {
    auto& padroes = standardUserDefaults();
    auto anterior = padroes.integerForKey(chaveDoNumero);
    if (barrinha_) {
        auto nomeAntigo = barrinha_->autosaveName();
        systemStatusBar().removeStatusItem(*barrinha_);
        padroes.removeObjectForKey(tessela::PosicaoNaBarra::chave(nomeAntigo));
        barrinha_.reset();
    } else if (anterior > 0) {
        // The last generation of an earlier run went with its process, but the system keeps its
        // position; without this, one more stale key would stay in the defaults at every launch.
        padroes.removeObjectForKey(
            tessela::PosicaoNaBarra::chave(prefixoDaBarrinha + std::to_string(anterior)));
    }
    auto numero = anterior + 1;
    padroes.setInteger(chaveDoNumero, numero);
    auto nome = prefixoDaBarrinha + std::to_string(numero);
    // Written before the item exists, so the system places the new item there.
    if (posicaoDaBarrinha) padroes.setDouble(tessela::PosicaoNaBarra::chave(nome), *posicaoDaBarrinha);
    diario().log("colando a barrinha %{public}s em %{public}s (divisa %{public}s)", nome,
                 textoOuNil(posicaoDaBarrinha), textoOuNil(AppDelegate::posicaoGuardadaDaSeta()));

    barrinha_ = systemStatusBar().statusItem(app_.recolhido ? Barra::larguraRecolhida : Barra::larguraAberta);
    barrinha_->setAutosaveName(nome);
    barrinha_->button()->setImage(app_.recolhido ? nullptr : imagemDaBarrinha());
    app_.ligarAoClique(*barrinha_);
    app_.avisarOVigia(*barrinha_);
}

bool ModoDaBarrinha::estaColada() const {
    auto* seta = AppDelegate::janelaNaTela(app_.botao.get());
    auto* divisoria = AppDelegate::janelaNaTela(barrinha_.get());
    if (!seta || !divisoria) return false;
    return Barra::colada(divisoria->frame().maxX(), seta->frame().minX());
}

}  // namespace velarim
