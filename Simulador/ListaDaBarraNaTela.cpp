/*
 * Reads the system's list from the simulated disk and sets it against the items now in the bar,
 * giving one line of text for each app. A missing file and one that doesn't parse end in the same
 * single line.
 */
#include "Simulador/ListaDaBarraNaTela.h"

#include <set>

#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"

namespace quandri_sim {

namespace simulada = plataforma::simulada;

std::vector<std::string> linhasDaLista(simulada::SimulatedMac& mac) {
    if (mac.systemVersion().majorVersion < 27) return {};
    auto bytes = mac.fileSystem().contentsAt(simulada::controlCenterFilePath());
    auto lida = bytes ? simulada::readTrackedApplications(*bytes) : std::nullopt;
    if (!lida) return {"list of apps allowed in the menu bar: the file holds no list that reads"};
    std::vector<std::string> linhas{std::string("list of apps allowed in the menu bar (") +
                                    (lida->format == plataforma::PropertyListFormat::xml ? "XML" : "binary") +
                                    "):"};
    std::set<std::string> vistos;
    for (const auto& item : mac.statusItems()) {
        // The insert comes last, so only owners that pass the other tests are remembered. An app
        // with two items gets one row, titled by the first.
        if (item.owner.starts_with("com.apple.") || item.owner == mac.appBundleIdentifier() ||
            !vistos.insert(item.owner).second)
            continue;
        simulada::AppOnBar app{item.owner, std::nullopt};
        for (const auto& p : mac.processes().all())
            if (!p.ended && p.owner == item.owner) app.executable = p.description.executable;
        // Three answers: no entry at all, or an entry that says yes or no. An app with no running
        // process is looked up without an executable.
        auto permitido = simulada::isAllowed(lida->list, app);
        linhas.push_back("  " + item.title + " (" + item.owner + "): " +
                         (!permitido   ? "not in the list"
                          : *permitido ? "allowed"
                                       : "not allowed"));
    }
    return linhas;
}

}  // namespace quandri_sim
