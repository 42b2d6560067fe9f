#include "Plataforma/Simulada/Windows/SimulatedOpenPanels.h"

#include <utility>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"

namespace plataforma::simulada {

std::vector<std::string> describe(const OpenPanel& panel) {
    const auto barra = panel.directory.find_last_of('/');
    const auto pasta = barra == std::string::npos ? panel.directory : panel.directory.substr(0, barra);
    const auto item = barra == std::string::npos ? std::string() : panel.directory.substr(barra + 1);
    const bool habilitado = !panel.shouldEnable || panel.shouldEnable(panel.directory);
    return {
        "open panel \"" + panel.title + "\": " + panel.message, "  folder: " + pasta,
        "  selected: " + item + (habilitado ? "" : " (dim: it cannot be chosen)"),
        "  buttons: Cancel, " + (panel.prompt.empty() ? std::string("Open") : panel.prompt) + " (default)"};
}

OpenPanelResult SimulatedOpenPanels::runModal(const OpenPanel& panel) {
    requireMainThread("-[NSOpenPanel runModal]");
    OpenPanelRecord registro;
    registro.title = panel.title;
    registro.message = panel.message;
    registro.prompt = panel.prompt;
    registro.directory = panel.directory;
    registro.canChooseFiles = panel.canChooseFiles;
    registro.canChooseDirectories = panel.canChooseDirectories;
    registro.allowsMultipleSelection = panel.allowsMultipleSelection;
    registro.showsHiddenFiles = panel.showsHiddenFiles;
    registro.directoryEnabled = !panel.shouldEnable || panel.shouldEnable(panel.directory);
    registro.run = run_;
    registro.behindFrontApp = comesUpBehind(panel.level, ativo_);
    struct Cobrir {
        std::optional<OpenPanel>& aberto;
        std::optional<OpenPanel> anterior;
        ~Cobrir() { aberto = std::move(anterior); }
    } cobrir{aberto_, std::exchange(aberto_, panel)};
    if (aoMostrar_) aoMostrar_(panel);
    auto responder = [&] {
        std::optional<OpenPanelAnswer> resposta;
        if (!respostas_.empty()) {
            resposta = std::move(respostas_.front());
            respostas_.pop_front();
        } else if (respondedor_) {
            resposta = respondedor_(panel);
        }
        if (!resposta) {
            registro.expected = false;
            return;
        }
        relogio_.advance(resposta->seconds);
        if (resposta->how == OpenPanelAnswer::How::cancel) return;
        const bool existe = !existe_ || existe_(resposta->path);
        const bool habilitado = !panel.shouldEnable || panel.shouldEnable(resposta->path);
        if (!existe || (resposta->how == OpenPanelAnswer::How::click && !habilitado)) {
            registro.refused = true;
            return;
        }
        registro.result = {modalResponseOK, {resposta->path}};
        if (escolhido_) escolhido_(resposta->path);
    };
    if (modal_)
        modal_(responder);
    else
        responder();
    mostrados_.push_back(registro);
    return registro.result;
}

}  // namespace plataforma::simulada
