#pragma once

#include <set>
#include <string>
#include <vector>

#include "Plataforma/Valores/Date.h"

// Whether the system's agents applied a write of the list or of the icons' settings: a write the
// agent missed leaves the bar as it was, which the window server's list of status-item windows on
// screen shows. Such an agent is ended once, so that it reads the write as it starts again.
namespace velarim::AgentesConferidos {

// The running processes of the apps with these bundle identifiers.
std::set<int> processosDe(const std::vector<std::string>& ids);
// How many of those processes' status-item windows are on screen now.
long aVista(const std::set<int>& processos);

// One write to check: the agent that applies it, the processes whose items it moves, how many of
// their windows were on screen before it, and whether it takes windows away (a collapse) or brings
// them back (an expand).
struct Escrita {
    std::string agente;
    std::set<int> processos;
    long antes = 0;
    bool tira = true;
    plataforma::Date quando;
};
// A write of the list about to switch these apps' rows (the menu bar's agent applies it), and one of
// the system icons' settings (Control Center's agent), with their windows on screen now.
Escrita daLista(const std::vector<std::string>& ids, bool tira);
Escrita dosIcones(bool tira);
// Whether the bar shows the write not applied: windows taken away still all on screen, or none
// brought back.
bool naoAplicada(const Escrita& escrita);
// Checks the write and, when it was not applied, ends its agent once, logged; whether it did. An
// agent that is not running, or started since the write, reads it as it starts: it is left alone.
bool conferir(const Escrita& escrita);

}  // namespace velarim::AgentesConferidos
