#include "Simulador/Programa.h"

#include <filesystem>
#include <ostream>
#include <variant>

#include "Simulador/CasaSimulada.h"
#include "Simulador/Interativo.h"
#include "Simulador/LeitorDeLinhas.h"
#include "Simulador/LinhaDeComando.h"
#include "Simulador/Maquina.h"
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
    if (absoluta(ambiente.homeDaConta)) return fs::path(*ambiente.homeDaConta) / ".cache" / "quandri-sim";
    return std::nullopt;
}

int falhou(std::ostream& erros, const std::string& mensagem) {
    erros << "quandri-sim: " << mensagem << "\n";
    return 1;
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
    const auto& opcoes = std::get<Opcoes>(lido);

    auto cache = pastaDoCache(ambiente);
    if ((!opcoes.casa || !opcoes.fotos) && !cache)
        return falhou(erros,
                      "cannot find a cache folder for the simulator (neither XDG_CACHE_HOME nor HOME is "
                      "an absolute folder); set one, or give both --home DIR and --pictures DIR");

    PedidoDeCasa pedido;
    pedido.pasta = opcoes.casa.value_or(cache ? *cache / "home" : fs::path());
    pedido.padrao = !opcoes.casa;
    pedido.limpar = opcoes.limpar;
    for (const auto& casa : {ambiente.home, ambiente.homeDaConta})
        if (casa && !casa->empty()) pedido.casasDaPessoa.emplace_back(*casa);
    auto aberta = abrirCasa(pedido);
    if (auto* problema = std::get_if<std::string>(&aberta)) return falhou(erros, *problema);
    auto& casa = std::get<CasaAberta>(aberta);

    auto pastaDasFotos = opcoes.fotos.value_or(opcoes.casa ? casa.pasta / "pictures" : *cache / "pictures");
    auto abertas = PastaDeFotos::abrir(pastaDasFotos, casa.pasta, !opcoes.fotos);
    if (auto* problema = std::get_if<std::string>(&abertas)) return falhou(erros, *problema);
    auto& fotos = std::get<PastaDeFotos>(abertas);

    saida << "Simulated home folder: " << casa.pasta.string() << "\n"
          << "Pictures: " << fotos.pasta().string() << "\n";

    Maquina maquina(opcoes, casa.pasta, saida, &fotos);
    if (!opcoes.interativo) {
        fotos.removerFotosDePasseios();
        return passear(maquina, saida);
    }
    Interativo interativo(maquina);
    LeitorDeLinhas::Espera tempoReal;
    if (opcoes.tempoReal) tempoReal = [&interativo](double segundos) { interativo.tempoPassou(segundos); };
    LeitorDeLinhas leitor(entrada, tempoReal);
    maquina.escrever("Quandri on the simulated Mac. Type \"help\" for the commands.\n");
    interativo.comecar(leitor);
    saida << std::flush;
    return 0;
}

}  // namespace quandri_sim
