#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Plataforma/Alert.h"
#include "Simulador/FonteDeLinhas.h"
#include "Simulador/Maquina.h"

namespace quandri_sim {

// The interactive mode's command interpreter. `executar` runs one command line and prints what it
// did; it may be called again from inside a command that waits for the person (a menu or an alert
// that stays up until they answer), which then reads the person's next lines through `conversar`
// with a condition of its own. Bad input never reaches the machine: each refusal says what was wrong
// and what is expected.
class Interativo {
public:
    // The longest `wait`: one day, so the virtual clock stays exact to the microsecond.
    static constexpr double esperaMaxima = 86400;

    // Becomes the person in the machine's menus for as long as it lives.
    explicit Interativo(Maquina& maquina);
    ~Interativo();
    Interativo(const Interativo&) = delete;
    Interativo& operator=(const Interativo&) = delete;

    void executar(std::string_view linha);

    // Prompts for, reads and runs lines from the source until the person quits, the input ends, or
    // `ate` holds after a command. False once the session is over (quit, or the end of the input).
    bool conversar(FonteDeLinhas& fonte, const std::function<bool()>& ate = {});
    // The session's start: opens the app when it is not running, with the person's lines already at
    // hand (its launch may put up an alert), shows the bar, then converses to the end.
    bool comecar(FonteDeLinhas& fonte);
    // The source `conversar` is reading from, for a command that waits for the person; null outside.
    FonteDeLinhas* fonte() const { return fonte_; }
    bool terminou() const { return terminou_; }

    // Wall-clock time that passed while the prompt waited (the real-time mode): the machine moves on
    // by as much and, when the app printed something meanwhile, the menu bar and the prompt are
    // shown afresh below it.
    void tempoPassou(double segundos);

    // The help text.
    static const char* ajuda();

private:
    // feito reached the machine, whose state is shown after it; nadaMais was refused, or has said
    // all it had to say.
    enum class Resultado { feito, nadaMais };
    using Tratador = Resultado (Interativo::*)(std::string_view argumentos);
    struct Comando {
        std::string_view nome;
        Tratador tratador;
        // Acts on the running app, so refused while it is not running.
        bool precisaDoApp;
        // Allowed while an alert waits for its answer (the app is blocked in it meanwhile).
        bool comAlerta;
        // A gesture whose result shows a moment later: the state is shown once it has settled.
        bool assenta;
    };
    static const Comando comandos[];

    // One handler a command (Comandos.cpp); each answers whether it ran or was refused.
    Resultado clicar(std::string_view argumentos);
    Resultado clicarComODireito(std::string_view argumentos);
    Resultado clicarNoItem(std::string_view argumentos);
    Resultado arrastar(std::string_view argumentos);
    Resultado arrastarItem(std::string_view argumentos);
    Resultado escolher(std::string_view argumentos);
    Resultado fecharMenu(std::string_view argumentos);
    Resultado comandoQ(std::string_view argumentos);
    Resultado apertarTeclas(std::string_view argumentos);
    Resultado clicarNaLinha(std::string_view argumentos);
    Resultado esperar(std::string_view argumentos);
    Resultado estado(std::string_view argumentos);
    Resultado fotografar(std::string_view argumentos);
    Resultado abrir(std::string_view argumentos);
    Resultado sairDoApp(std::string_view argumentos);
    Resultado sinalTerm(std::string_view argumentos);
    Resultado reabrir(std::string_view argumentos);
    Resultado mostrarAjuda(std::string_view argumentos);
    // The pointer's gestures (Ponteiro.cpp).
    Resultado apontar(std::string_view argumentos);
    Resultado apontarSeta(std::string_view argumentos);
    Resultado apontarItem(std::string_view argumentos);
    Resultado descansar(std::string_view argumentos);
    Resultado rolarARoda(std::string_view argumentos);
    Resultado deslizar(std::string_view argumentos);
    Resultado arrastarComComando(std::string_view argumentos);
    Resultado clicarAqui(std::string_view argumentos);
    // hover-strip and click-strip (Faixa.cpp).
    Resultado apontarNaFaixa(std::string_view argumentos);
    // The windows that go up (Janelas.cpp).
    Resultado responder(std::string_view argumentos);
    Resultado apertarBotao(std::string_view argumentos);
    Resultado fecharSobre(std::string_view argumentos);
    Resultado lembrarDepois(std::string_view argumentos);
    Resultado sair(std::string_view argumentos);
    // The open panel (Painel.cpp).
    Resultado escolherArquivo(std::string_view argumentos);
    Resultado irParaArquivo(std::string_view argumentos);
    Resultado cancelarPainel(std::string_view argumentos);
    std::optional<plataforma::simulada::OpenPanelAnswer> noPainel(const plataforma::OpenPanel& painel);
    Resultado painelEspera();
    Resultado responderPainel(plataforma::simulada::OpenPanelAnswer::How como, std::string_view argumentos);
    // The kit's services at launch (Servicos.cpp).
    Resultado outraCopia(std::string_view argumentos);
    Resultado relatorioDeQueda(std::string_view argumentos);

    // A menu opened and waits for the person: shows it and runs their lines until it closes.
    void noMenu();
    // An alert is up: the person's lines run inside its modal loop until they answer it; at the end
    // of the input it takes its default button.
    long noAlerta(const plataforma::Alert& alerta);
    Resultado alertaEspera();
    Resultado recusar(const std::string& mensagem);
    // Refuses what follows a command that takes nothing; nothing when nothing follows.
    std::optional<Resultado> semArgumentos(std::string_view argumentos);
    Resultado semMenu();
    Resultado setaFora();
    std::optional<double> coordenada(std::string_view texto);
    // "X Y" from the top-left corner of the screen with the menu bar, as a global point.
    std::optional<plataforma::Point> pontoNaTela(std::string_view argumentos);
    // Refuses a gesture of the pointer while a menu is open, whose tracking takes no pointer here.
    std::optional<Resultado> semGestoNoMenu();
    std::string descricaoDaSeta() const;
    plataforma::simulada::SimulatedAlerts& alertas() const;
    bool setaNaTela() const;

    Maquina& maquina_;
    FonteDeLinhas* fonte_ = nullptr;
    // While an open panel waits, where the person's answer goes.
    std::optional<plataforma::simulada::OpenPanelAnswer>* painel_ = nullptr;
    // The command being run, for its messages.
    std::string_view comando_;
    // How many menus are reading the person's lines.
    int menusAbertos_ = 0;
    // Where `answer` puts the answer to the alert that is reading the person's lines; null outside.
    std::optional<long>* resposta_ = nullptr;
    bool terminou_ = false;
    // The person typed "quit" (rather than the input ending).
    bool saiu_ = false;
};

}  // namespace quandri_sim
