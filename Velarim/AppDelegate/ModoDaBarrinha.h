#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/StatusBar.h"
#include "Velarim/AppDelegate/ModoDeRecolher.h"
#include "Velarim/ItensDaBarra.h"

namespace velarim {

// The divider's mode: the divider, glued just left of the arrow, is made 10000 points long to push
// every item left of it off the screen (ModoDaBarrinha.cpp), and gets its 12 points back to show
// them. The system places an item by the position stored under its autosave name when it is
// created, so the divider is glued by creating it again under a fresh name whose position was just
// written a little left of the arrow's (ModoDaBarrinhaColar.cpp). The second bar pictures the items
// a collapse hides while they show, and presses one by expanding (ModoDaBarrinhaFotos.cpp).
class ModoDaBarrinha final : public ModoDeRecolher {
public:
    explicit ModoDaBarrinha(AppDelegate& app) : app_(app) {}

    void aoAbrir(bool primeiroUso) override;
    void recolher() override;
    void abrir() override;
    void devolver() override;
    void aoReabrir(const std::function<bool()>& reabrir) override;
    NoMenu noMenu() override;
    std::optional<plataforma::ClosedRange<plataforma::CGFloat>> trechoDaSeta(
        std::optional<plataforma::ClosedRange<plataforma::CGFloat>> naJanela) override;
    void seguirASeta() override;
    void padroesMudaram() override;
    void depoisDeArrastar() override;
    void mostrarSegundaBarra() override;
    void clicouNaSegundaBarra(const std::string& chave) override;
    bool cliqueSoFechaASegundaBarra() const override { return true; }
    ParaApertar paraApertar() const override;

    // The divider's picture while expanded: a short upright bar in the menu bar's text colour.
    static std::shared_ptr<plataforma::Image> imagemDaBarrinha();

private:
    using Acao = std::function<void()>;

    // pedido: the number of the collapse request the attempt belongs to.
    void recolherAgora(long tentativa, long pedido);
    void avisarLadoErrado();

    // Runs the action once the divider is glued, or once a gluing run has ended without it.
    void depoisDeColar(Acao acao);
    // esperas: the rounds of this run spent waiting for the bar to lay the items out.
    void tentarColar(long rodada, long esperas = 0);
    void criarBarrinha(std::optional<double> posicao);
    bool estaColada() const;

    void fotografarVisiveis();
    void fotografarEntre(std::vector<ItemDaBarra> itens);
    // Opens the second bar right-aligned under the arrow, with the items the bar shows left of the
    // divider; without a window or a screen for the arrow, expands in place instead.
    void mostrarSegundaBarraAgora();
    void mostrarSegundaBarraCom(const std::vector<ItemDaBarra>& itens);

    AppDelegate& app_;
    std::shared_ptr<plataforma::StatusItem> barrinha_;
    std::optional<std::vector<Acao>> esperandoColar_;
    // Counter of collapse requests; a newer one ends the retries of the older ones.
    long pedidoDeRecolher_ = 0;
};

}  // namespace velarim
