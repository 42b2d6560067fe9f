// The commands that set up what the app finds at launch: an older copy of it still running, and a
// crash report of an earlier run. Where the app starts from (a disk image) is the command line's.

#include "Simulador/Anuncios.h"
#include "Simulador/Interativo.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

// An older copy that takes longer than this is forced long before; more would only be a typo.
constexpr double demoraMaxima = 60;

}  // namespace

Interativo::Resultado Interativo::outraCopia(std::string_view argumentos) {
    const std::string formas =
        "second-copy (it quits 0.5 s after it is asked), second-copy quits-after SECONDS (0 to 60), or "
        "second-copy refuses (it never quits until it is forced)";
    std::optional<double> saiDepois = 0.5;
    if (argumentos == "refuses") {
        saiDepois = std::nullopt;
    } else if (argumentos.starts_with("quits-after")) {
        auto resto = argumentos.substr(std::string_view("quits-after").size());
        if (!resto.empty() && resto.front() != ' ' && resto.front() != '\t')
            return recusar("second-copy: unknown " + citar(argumentos) + "; write " + formas);
        while (!resto.empty() && (resto.front() == ' ' || resto.front() == '\t')) resto.remove_prefix(1);
        if (resto.empty()) return recusar("second-copy: quits-after needs SECONDS, a number from 0 to 60");
        saiDepois = lerNumero(resto);
        if (!saiDepois || *saiDepois < 0 || *saiDepois > demoraMaxima)
            return recusar("second-copy: SECONDS must be a number from 0 to 60; got " + citar(resto));
    } else if (!argumentos.empty()) {
        return recusar("second-copy: unknown " + citar(argumentos) + "; write " + formas);
    }
    auto& mac = maquina_.mac();
    if (mac.isRunning())
        return recusar(
            "second-copy: Quandri is running, and the older copy has to be there before it opens; "
            "\"quit-app\" first, then \"second-copy\" starts the older copy and opens Quandri again.");
    const int pid = mac.startOtherCopy({.quitsAfter = saiDepois});
    maquina_.diz("An older copy of Quandri runs (process " + std::to_string(pid) + "); asked to quit, it " +
                 (!saiDepois        ? std::string("refuses")
                  : *saiDepois == 0 ? std::string("quits at once")
                                    : "quits " + segundos(*saiDepois) + " later") +
                 ".");
    maquina_.abrirOApp();
    // The launch waited for the older copy before it made its items; the system lays them out now.
    maquina_.esperar(0.5);
    return Resultado::feito;
}

Interativo::Resultado Interativo::relatorioDeQueda(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    auto& mac = maquina_.mac();
    auto caminho = mac.leaveCrashReport();
    maquina_.diz("A crash report of Quandri is left in the diagnostic reports: " + caminho);
    maquina_.diz(mac.isRunning() ? "(the next launch offers to send it: \"quit-app\", then \"launch\")"
                                 : "(the next launch offers to send it: \"launch\")");
    return Resultado::nadaMais;
}

}  // namespace quandri_sim
