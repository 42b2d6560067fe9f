#pragma once

// The stage of the list mode's scenarios: the built-in desktop on macOS 27, the Control Center file
// and the words of a person who collapses through the list.

#include <algorithm>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>

#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {

// When the system's agents apply a write of the list or of the icons' settings, and what the
// preferences daemon serves after a synchronize that failed, are not known for a Mac: the list
// mode's scenarios run on both machines, the default one, whose agents read at the synchronize and
// whose daemon drops what it could not write, and the stricter one, whose agents read only as they
// start and whose daemon keeps the values it could not write.
struct Maquina {
    const char* nome;
    SimulatedMac::Options::AgentsRead leitura;
    bool mantemAoFalhar;
};

inline void PrintTo(const Maquina& maquina, std::ostream* saida) { *saida << maquina.nome; }

inline const Maquina leNaSincronizacao{"LeNaSincronizacaoEEsquece",
                                       SimulatedMac::Options::AgentsRead::atSynchronize, false};
inline const Maquina leSoAoIniciar{"SoAoIniciarEGuardaNaMemoria",
                                   SimulatedMac::Options::AgentsRead::onlyAtStart, true};

// The parameters of INSTANTIATE_TEST_SUITE_P(DuasMaquinas, Fixture, duasMaquinas(), nomeDaMaquina).
inline auto duasMaquinas() { return ::testing::Values(leNaSincronizacao, leSoAoIniciar); }
inline std::string nomeDaMaquina(const ::testing::TestParamInfo<Maquina>& caso) { return caso.param.nome; }

inline SimulatedMac::Options noMacOS27(const Maquina& maquina = leNaSincronizacao) {
    SimulatedMac::Options opcoes;
    opcoes.systemVersion = {27, 0, 0};
    opcoes.agentsRead = maquina.leitura;
    opcoes.failedSynchronizeKeepsValues = maquina.mantemAoFalhar;
    return opcoes;
}

// A fixture of TEST_P cases, run on the machine of the parameter.
class NoMacOS27 : public Cenario, public ::testing::WithParamInterface<Maquina> {
protected:
    NoMacOS27() : Cenario(noMacOS27(GetParam())) {}
    explicit NoMacOS27(plataforma::simulada::BuiltInDesktopOptions mesa)
        : Cenario(noMacOS27(GetParam()), mesa) {}
    // The parameter's machine, set up further (noMacOS27(GetParam()) and more).
    explicit NoMacOS27(SimulatedMac::Options opcoes) : Cenario(std::move(opcoes)) {}

    // Whether this machine's agents apply a write only as they start.
    static bool agentesSoAoIniciar() {
        return GetParam().leitura == SimulatedMac::Options::AgentsRead::onlyAtStart;
    }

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
    // Long enough for the bar to show a write: on a machine whose agents read only as they start, the
    // app sees the bar unchanged 0.8 s after its write and ends the agent, which is back a second
    // later and lays the bar out again.
    void esperarABarraMudar() { esperar(3); }
    // Waits, a tenth of a second at a time, until the condition holds or the limit has passed; whether
    // it held.
    bool esperarAte(const std::function<bool()>& condicao, double limite) {
        for (double passado = 0; !condicao(); passado += 0.1) {
            if (passado >= limite) return false;
            esperar(0.1);
        }
        return true;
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
