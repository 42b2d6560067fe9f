/*
 * Runs a whole session of the simulator: the command line becomes options, the options and the
 * environment become two opened folders, and a machine built on those folders serves one of three
 * modes. Window mode comes first, the tour plays when interactive mode was not asked for, and
 * otherwise commands are read from a descriptor. A stage that fails returns its exit status at
 * once, so later stages can rely on what earlier ones opened. The folders, machine and reader are
 * locals of one function, which keeps them alive while the chosen mode runs.
 */
#include "Simulador/Programa.h"

#include <filesystem>
#include <ostream>
#include <variant>

#include "Simulador/CasaSimulada.h"
#include "Simulador/Interativo.h"
#include "Simulador/JanelaX11.h"
#include "Simulador/LeitorDeLinhas.h"
#include "Simulador/LinhaDeComando.h"
#include "Simulador/Maquina.h"
#include "Simulador/ModoJanela.h"
#include "Simulador/Passeio.h"
#include "Simulador/PastaDeFotos.h"

namespace quandri_sim {

namespace fs = std::filesystem;

namespace {

// $XDG_CACHE_HOME/quandri-sim, else ~/.cache/quandri-sim; relative values are ignored, as the
// base-directory rules say.
std::optional<fs::path> pastaDoCache(const Ambiente& ambiente) {
    auto absoluta = [](const std::optional<std::string>& v) {
        return v && !v->empty() && fs::path(*v).is_absolute();
    };
    if (absoluta(ambiente.cache)) return fs::path(*ambiente.cache) / "quandri-sim";
    if (absoluta(ambiente.home)) return fs::path(*ambiente.home) / ".cache" / "quandri-sim";
    // The account's folder stands in when HOME is unset, empty or relative.
    if (absoluta(ambiente.homeDaConta)) return fs::path(*ambiente.homeDaConta) / ".cache" / "quandri-sim";
    return std::nullopt;
}

int falhou(std::ostream& erros, const std::string& mensagem) {
    erros << "quandri-sim: " << mensagem << "\n";
    return 1;
}

// The window is shown at the size of the simulated screen, with fractions of a point cut off,
// before ModoJanela takes over. The call stays in rodar until that mode ends, then answers 0.
int abrirJanela(Maquina& maquina, JanelaX11& janela, std::ostream& saida, std::ostream& erros) {
    auto tamanho = ModoJanela::tamanhoDaTela(maquina);
    if (!tamanho) return falhou(erros, "the simulated Mac has no screen to show");
    janela.mostrar(static_cast<int>(tamanho->width), static_cast<int>(tamanho->height));
    // What the app says reaches whoever reads the output as it is said, not when a buffer fills.
    saida << std::unitbuf;
    saida << "Window: the simulated Mac's screen at " << janela.escala() * 2
          << " pixels a point; close the window to quit.\n";
    ModoJanela modo(maquina, janela);
    modo.rodar();
    saida << std::flush;
    return 0;
}

}  // namespace

int rodarSimulador(const std::vector<std::string>& argumentos, const Ambiente& ambiente, int entrada,
                   std::ostream& saida, std::ostream& erros) {
    auto lido = lerLinhaDeComando(argumentos);
    if (std::holds_alternative<AjudaPedida>(lido)) {
        saida << usoDoPrograma();
        return 0;
    }
    if (auto* erro = std::get_if<ErroDeUso>(&lido)) {
        erros << "quandri-sim: " << erro->mensagem << "\nTry 'quandri-sim --help' for more information.\n";
        return 2;
    }
    // Only the options are left in the variant at this point. The reference points into `lido`,
    // which therefore has to stay unchanged.
    const auto& opcoes = std::get<Opcoes>(lido);
    // The desktop is checked before anything is written: without one there is nothing to show.
    std::unique_ptr<JanelaX11> janela;
    if (opcoes.janela) {
        const std::string semDesktop =
            "; without one, \"bash scripts/simular.sh\" plays the tour and writes its pictures";
        if (!ambiente.display || ambiente.display->empty())
            return falhou(
                erros, "--window needs a desktop, and no X display is set (DISPLAY is empty)" + semDesktop);
        auto conectada = JanelaX11::conectar(*ambiente.display);
        if (auto* problema = std::get_if<std::string>(&conectada))
            return falhou(erros, "--window needs a desktop: " + *problema + semDesktop);
        janela = std::move(std::get<std::unique_ptr<JanelaX11>>(conectada));
    }

    auto cache = pastaDoCache(ambiente);
    // A missing cache folder matters only if one of the two folders must be derived from it. Past
    // this test, `cache` is set whenever --home or --pictures was left out.
    if ((!opcoes.casa || !opcoes.fotos) && !cache)
        return falhou(erros,
                      "cannot find a cache folder for the simulator (neither XDG_CACHE_HOME nor HOME is "
                      "an absolute folder); set one, or give both --home DIR and --pictures DIR");

    PedidoDeCasa pedido;
    // value_or builds its argument even when --home was given, so the inner test is needed:
    // without it, an empty `cache` would be dereferenced.
    pedido.pasta = opcoes.casa.value_or(cache ? *cache / "home" : fs::path());
    pedido.padrao = !opcoes.casa;
    pedido.limpar = opcoes.limpar;
    for (const auto& casa : {ambiente.home, ambiente.homeDaConta})
        if (casa && !casa->empty()) pedido.casasDaPessoa.emplace_back(*casa);
    auto aberta = abrirCasa(pedido);
    if (auto* problema = std::get_if<std::string>(&aberta)) return falhou(erros, *problema);
    auto& casa = std::get<CasaAberta>(aberta);

    // Pictures go to --pictures if given, else inside the --home folder, else to the cache. The
    // cache is read just when --home is absent, a case the earlier test guarantees it for.
    auto pastaDasFotos = opcoes.fotos.value_or(opcoes.casa ? casa.pasta / "pictures" : *cache / "pictures");
    // The home is opened first because its folder is passed here, to decide whether its lock
    // already covers the pictures.
    auto abertas = PastaDeFotos::abrir(pastaDasFotos, casa.pasta);
    if (auto* problema = std::get_if<std::string>(&abertas)) return falhou(erros, *problema);
    auto& fotos = std::get<PastaDeFotos>(abertas);

    if (!casa.deixados.empty()) {
        saida << "--fresh left what quandri-sim did not make in " << casa.pasta.string() << ":";
        for (const auto& deixado : casa.deixados) saida << " " << deixado.filename().string();
        saida << "\n";
    }
    saida << "Simulated home folder: " << casa.pasta.string() << "\n"
          << "Pictures: " << fotos.pasta().string() << "\n";

    Maquina maquina(opcoes, casa.pasta, saida, &fotos);
    if (janela) return abrirJanela(maquina, *janela, saida, erros);
    if (!opcoes.interativo) {
        // Earlier tours' pictures go only when a new tour is about to play; the window and
        // interactive modes leave them in place.
        fotos.removerFotosDePasseios();
        return passear(maquina, saida);
    }
    Interativo interativo(maquina);
    LeitorDeLinhas::Espera tempoReal;
    // Without the real-time option the function stays empty. The lambda holds `interativo` by
    // reference, so that object is declared before the reader and outlives it.
    if (opcoes.tempoReal) tempoReal = [&interativo](double segundos) { interativo.tempoPassou(segundos); };
    LeitorDeLinhas leitor(entrada, tempoReal);
    maquina.escrever("Quandri on the simulated Mac. Type \"help\" for the commands.\n");
    interativo.comecar(leitor);
    saida << std::flush;
    return 0;
}

}  // namespace quandri_sim
