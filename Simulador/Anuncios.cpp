/*
 * Compares the simulated Mac's records with what was already said and passes a line for each
 * difference to the diz_ callback. Control enters at olhar, which runs one pass each for the app's
 * runs, its older copies, its windows and what other apps received. A pass keeps its own marks in
 * the object (a counter, a set or a map by process) and moves them as it speaks, so a second look
 * with nothing changed says nothing. The window marks start over with each run; the others last as
 * long as the object.
 */
#include "Simulador/Anuncios.h"

#include <algorithm>
#include <cstdio>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/AboutPanelWindow.h"
#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Simulada/Windows/UpdateWindow.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

using plataforma::simulada::RunEnd;
using plataforma::simulada::RunRecord;

std::string nomeDoIdioma(std::string_view codigo) {
    if (codigo == "en") return "English (en)";
    if (codigo == "pt-BR") return "Portuguese (pt-BR)";
    return std::string(codigo);
}

std::string nomeDoSinal(int sinal) {
    // The numbers are macOS's, written out because the host's own constants may differ: SIGBUS is
    // 10 here but 7 on Linux.
    static constexpr std::pair<int, const char*> nomes[] = {
        {1, "SIGHUP"},  {2, "SIGINT"},   {3, "SIGQUIT"},  {6, "SIGABRT"},  {9, "SIGKILL"},
        {10, "SIGBUS"}, {11, "SIGSEGV"}, {13, "SIGPIPE"}, {14, "SIGALRM"}, {15, "SIGTERM"},
    };
    for (const auto& [numero, nome] : nomes)
        if (numero == sinal) return nome;
    return "signal " + std::to_string(sinal);
}

std::string segundos(double s) {
    // Three digits: a difference of two dates carries rounding noise past them.
    char texto[32];
    // %.3g also drops trailing zeros, so 0.5 gives "0.5 s" and 2.9999998 gives "3 s".
    std::snprintf(texto, sizeof texto, "%.3g s", s);
    return texto;
}

// Runs come first, so that a new run is announced before the windows it opened.
void Anuncios::olhar() {
    olharOsProcessos();
    olharAsCopias();
    olharAsJanelas();
    olharOsOutrosApps();
}

void Anuncios::olharOsOutrosApps() {
    const auto& emails = mac_.sharingRecord().composedEmails();
    // The mark is a position in the machine's record and is not reset between runs, so this relies
    // on the record only growing.
    for (; emailsDitos_ < emails.size(); ++emailsDitos_) {
        const auto& email = emails[emailsDitos_];
        std::string para;
        for (const auto& r : email.recipients) para += (para.empty() ? "" : ", ") + r;
        diz_("Mail opens a new message to " + (para.empty() ? std::string("(nobody)") : para) + ", subject " +
             citar(email.subject) + ", with " + std::to_string(email.items.size()) + " item(s)");
    }
    const auto& links = mac_.workspaceRecord().openedURLs();
    for (; linksDitos_ < links.size(); ++linksDitos_)
        diz_("The system opens " + citar(links[linksDitos_].url, 100) + " in " +
             links[linksDitos_].application);
}

void Anuncios::olharOsProcessos() {
    const auto& runs = mac_.runs();
    if (runs.empty()) return;
    // The machine keeps its last runs only, in the order of their numbers; one older than those was
    // never seen here and is not said.
    const int primeira = runs.front().run;
    // With run 4 the oldest one kept, a mark still at 1 jumps to 3, and the next run said is 4.
    // The max keeps a mark that is further on from going back.
    iniciosDitos_ = std::max(iniciosDitos_, primeira - 1);
    finsDitos_ = std::max(finsDitos_, primeira - 1);
    auto registro = [&](int numero) -> const RunRecord& {
        // Valid only from primeira to the last run kept, with no gap in the numbers: when primeira
        // is 4, run 6 is at index 2.
        return runs[static_cast<std::size_t>(numero - primeira)];
    };
    // In order: a run's end is said before the start of the next one.
    auto dizerOsFins = [&](int ate) {
        // Stops at the first run that is still running. The bound is tested first, so registro is
        // not asked for a run past the last.
        while (finsDitos_ < ate && registro(finsDitos_ + 1).end != RunEnd::running) {
            const auto& run = registro(++finsDitos_);
            if (run.end == RunEnd::crashed)
                diz_("Quandri crashed: " + nomeDoSinal(run.signal) + " (" + std::to_string(run.signal) +
                     ") ended run " + std::to_string(run.run));
            else
                diz_("Quandri quit (run " + std::to_string(run.run) + " ended)");
        }
    };
    // If run 1 has ended and run 2 is running, both unsaid, the lines are: start of 1, end of 1,
    // start of 2.
    while (iniciosDitos_ < runs.back().run) {
        dizerOsFins(iniciosDitos_);
        const auto& run = registro(++iniciosDitos_);
        // A run that ended at once has no bundle left to ask.
        std::string idioma;
        if (mac_.isRunning() && mac_.runNumber() == run.run) {
            auto idiomas = mac_.platform().mainBundle().preferredLocalizations();
            if (!idiomas.empty()) idioma = ", in " + nomeDoIdioma(idiomas.front());
            idioma += ", from " + mac_.platform().mainBundle().bundlePath();
        }
        // A run that starts after the one before asked to be opened again is the app's own relaunch.
        bool relancado = false;
        // The oldest run kept has no predecessor in the list, and registro(run.run - 1) would
        // index before its start.
        if (run.run > primeira)
            for (const auto& l : mac_.tasksRecord().launches()) {
                auto pedido =
                    plataforma::simulada::SimulatedTasks::relaunchRequest(l.executable, l.arguments);
                if (l.started && pedido && pedido->waitForPid == registro(run.run - 1).processIdentifier)
                    relancado = true;
            }
        diz_(std::string(relancado ? "Quandri relaunched itself" : "Quandri opened") + " (run " +
             std::to_string(run.run) + ", process " + std::to_string(run.processIdentifier) + idioma + ")");
    }
    // The loop says ends only up to the run before the one it announces; this covers the last run,
    // also when no new one started.
    dizerOsFins(runs.back().run);
}

void Anuncios::olharAsCopias() {
    using Processos = plataforma::simulada::SimulatedRunningApplications;
    for (const auto& p : mac_.processes().all()) {
        if (p.kind != Processos::Kind::copy) continue;
        // The first look at a process creates its entry with no requests and no end said. The
        // names refer to the entry itself, so changing them updates the map.
        auto& [pedidosDitos, fimDito] = copiasDitas_[p.processIdentifier];
        const auto copia = "The older copy of Quandri (process " + std::to_string(p.processIdentifier) + ")";
        for (; pedidosDitos < p.askedToQuit.size(); ++pedidosDitos) diz_(copia + " is asked to quit");
        if (fimDito || !p.ended) continue;
        fimDito = true;
        std::string depois;
        // The delay counts from the first request, however many followed. A copy that ended
        // without being asked gets no delay.
        if (!p.askedToQuit.empty())
            depois =
                ", " + segundos(p.ended->timeIntervalSince(p.askedToQuit.front())) + " after it was asked";
        diz_(copia + (p.ending == Processos::Ending::forced ? " did not quit and is forced to" : " quit") +
             depois);
    }
}

void Anuncios::olharAsJanelas() {
    auto* app = mac_.application();
    auto* atualizacoes = mac_.updates();
    if (!app || !atualizacoes) return;
    // A new run has its own panels and windows, so counts from the run before would hide its first
    // ones.
    if (runDasJanelas_ != mac_.runNumber()) {
        runDasJanelas_ = mac_.runNumber();
        paineisDitos_ = 0;
        janelasDeAtualizacaoDitas_ = 0;
        janelasDoAppDitas_.clear();
    }
    if (auto* janelasDoApp = mac_.appWindows()) {
        // Rebuilt on each look and swapped in at the end, so a window that has left the screen
        // drops out of the marks.
        std::set<const void*> naTela;
        for (auto* janela : janelasDoApp->shownWindows()) {
            naTela.insert(janela);
            if (janelasDoAppDitas_.count(janela)) continue;
            for (const auto& linha : plataforma::simulada::describeWindow(*janela)) diz_(linha);
            const bool painel =
                (janela->styleMask() & plataforma::WindowStyle::titled) == 0 && !janela->opaque;
            if (!dicas_ || (painel && janela->ignoresMouseEvents)) continue;
            diz_(painel ? "(\"hover-strip N\" names a button, \"click-strip N\" clicks it)"
                        : "(\"press TITLE\" presses one of its buttons)");
        }
        janelasDoAppDitas_ = std::move(naTela);
    }
    const auto& paineis = app->aboutPanels();
    // The count jumps to the end: if two panels opened since the last look, only the newer is
    // described, and only if it is still open.
    if (paineisDitos_ < paineis.size()) {
        paineisDitos_ = paineis.size();
        if (paineis.back().open) {
            for (const auto& linha : plataforma::simulada::describe(paineis.back())) diz_(linha);
            if (dicas_) diz_("(\"close-about\" closes it)");
        }
    }
    const auto& janelas = atualizacoes->updateWindows();
    if (janelasDeAtualizacaoDitas_ < janelas.size()) {
        janelasDeAtualizacaoDitas_ = janelas.size();
        if (janelas.back().open) {
            for (const auto& linha : plataforma::simulada::describe(janelas.back())) diz_(linha);
            if (dicas_)
                diz_("(\"remind-later\" closes it, as its \"" + janelas.back().remindButton() +
                     "\" button does)");
        }
    }
}

}  // namespace quandri_sim
