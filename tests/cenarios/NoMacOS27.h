#pragma once

// The stage of the list mode's scenarios: the built-in desktop on macOS 27, the Control Center file
// and the words of a person who collapses through the list.

#include <algorithm>
#include <iostream>

#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {

inline SimulatedMac::Options noMacOS27() {
    SimulatedMac::Options opcoes;
    opcoes.systemVersion = {27, 0, 0};
    return opcoes;
}

class NoMacOS27 : public Cenario {
protected:
    NoMacOS27() : Cenario(noMacOS27()) {}
    explicit NoMacOS27(plataforma::simulada::BuiltInDesktopOptions mesa) : Cenario(noMacOS27(), mesa) {}
    explicit NoMacOS27(SimulatedMac::Options opcoes) : Cenario(std::move(opcoes)) {}

    static std::string arquivo() { return plataforma::simulada::controlCenterFilePath(); }
    plataforma::simulada::TrackedApplications listaNoDisco() {
        return plataforma::simulada::readTrackedApplications(*mac.fileSystem().contentsAt(arquivo())).value();
    }
    // The first use with the arrow before the system's items, then the person grants the file from
    // the status menu, and the first write's repair of the desktop's stale row is behind.
    void comAcesso() {
        primeiroUsoComASetaNoLugar();
        mac.openPanels().answerNextPanel({plataforma::simulada::OpenPanelAnswer::How::click, arquivo()});
        ASSERT_TRUE(escolherNoMenu("Liberar a lista da barra de menus…"));
        clicarNaSeta();
        esperar(5);
        clicarNaSeta();
        esperar(2);
        mac.log().clear();
    }
    // A left click on the arrow, whichever way it points.
    void clicarNaSeta() {
        if (!mac.person().leftClick("Esconder ícones")) mac.person().leftClick("Mostrar ícones escondidos");
        mac.runUntilIdle();
    }
    std::vector<std::string> guardados() {
        return mac.appDefaults()
            .stringArrayForKey("escondidosNoMacOS27")
            .value_or(std::vector<std::string>{});
    }
    bool temNoDiario(const std::string& linha) const {
        auto linhas = diario();
        return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
    }
    std::string todoODiario() const {
        std::string texto;
        for (const auto& l : diario()) texto += l + "\n";
        return texto;
    }
    // Another app starts with one item per stored position and a row of its own in the list.
    int outroAppComLinha(const std::string& id, const std::string& nome, std::vector<double> posicoes) {
        const int pid = mac.addApp(id, nome);
        int n = 0;
        for (double posicao : posicoes)
            mac.addStatusItem({id, nome, 28, "Item-" + std::to_string(n++), posicao, nome});
        acrescentarLinha(id);
        return pid;
    }
    void acrescentarLinha(const std::string& id) {
        using plataforma::simulada::bundleLocation;
        auto lista = listaNoDisco().list;
        lista.push_back(bundleLocation(id));
        lista.push_back(plataforma::PropertyList::Dictionary{
            {"location", bundleLocation(id)},
            {"menuItemLocations", plataforma::PropertyList::Array{bundleLocation(id)}},
            {"isAllowed", true}});
        plataforma::simulada::installControlCenterList(mac, lista);
    }
    // The person switches the app off in System Settings.
    void naListaEscondido(const std::string& id) {
        auto lista = listaNoDisco().list;
        for (std::size_t i = 1; i < lista.size(); i += 2)
            if (*lista[i].find("location")->find("bundle")->find("_0")->text() == id)
                (*lista[i].dictionary())["isAllowed"] = false;
        plataforma::simulada::installControlCenterList(mac, lista);
    }
    // The line under the app's name in the status menu's header.
    std::string linhaDoTopo() {
        auto menu = abrirOMenu();
        if (!menu) return "";
        for (const auto& v : menu->items().front()->view()->subviews())
            if (auto* rotulo = dynamic_cast<plataforma::Label*>(v.get());
                rotulo && rotulo->stringValue != "Quandri")
                return rotulo->stringValue;
        return "";
    }
    // Every row of the list allowed but those of the apps named.
    bool soEscondidos(const std::vector<std::string>& ids) {
        const auto lista = listaNoDisco().list;
        bool certo = true;
        for (std::size_t i = 1; i < lista.size(); i += 2) {
            const auto* dono = lista[i].find("location")->find("bundle")->find("_0")->text();
            const bool escondido = std::find(ids.begin(), ids.end(), *dono) != ids.end();
            if (lista[i].find("isAllowed")->boolean() != !escondido) {
                std::cout << *dono << " is " << (escondido ? "allowed" : "hidden") << "\n";
                certo = false;
            }
        }
        return certo;
    }
};

// The apps left of the arrow on the built-in desktop, left to right.
inline const std::vector<std::string> appsDaMesa = {
    "com.exemplo.nuvem", "com.exemplo.conversa", "com.exemplo.musica", "com.exemplo.notas",
    "com.exemplo.clima", "com.exemplo.vpn",      "com.exemplo.copia",  "com.exemplo.tradutor",
    "com.exemplo.cores", "com.exemplo.timer",    "com.exemplo.teclas", "com.exemplo.lembretes"};

}  // namespace cenarios
