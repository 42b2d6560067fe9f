/*
 * Puts an open panel up, finds an answer for it and turns that answer into a result and a record.
 * runModal copies the panel's settings into the record, makes the panel the current one, tells the
 * show handler, then gives the answering step to the modal loop or runs it directly. That step
 * writes into the record, which is stored once the loop has returned.
 */
#include "Plataforma/Simulada/Windows/SimulatedOpenPanels.h"

#include <utility>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"

namespace plataforma::simulada {

std::vector<std::string> describe(const OpenPanel& panel) {
    // The path splits at its last slash: /a/b/c.otf gives folder /a/b and item c.otf. Without a
    // slash the whole text is the folder and the item is empty.
    const auto bar = panel.directory.find_last_of('/');
    const auto folder = bar == std::string::npos ? panel.directory : panel.directory.substr(0, bar);
    const auto item = bar == std::string::npos ? std::string() : panel.directory.substr(bar + 1);
    const bool enabled = !panel.shouldEnable || panel.shouldEnable(panel.directory);
    return {
        "open panel \"" + panel.title + "\": " + panel.message, "  folder: " + folder,
        "  selected: " + item + (enabled ? "" : " (dim: it cannot be chosen)"),
        "  buttons: Cancel, " + (panel.prompt.empty() ? std::string("Open") : panel.prompt) + " (default)"};
}

OpenPanelResult SimulatedOpenPanels::runModal(const OpenPanel& panel) {
    requireMainThread("-[NSOpenPanel runModal]");
    OpenPanelRecord record;
    record.title = panel.title;
    record.message = panel.message;
    record.prompt = panel.prompt;
    record.directory = panel.directory;
    record.canChooseFiles = panel.canChooseFiles;
    record.canChooseDirectories = panel.canChooseDirectories;
    record.allowsMultipleSelection = panel.allowsMultipleSelection;
    record.showsHiddenFiles = panel.showsHiddenFiles;
    record.directoryEnabled = !panel.shouldEnable || panel.shouldEnable(panel.directory);
    record.run = run_;
    record.behindFrontApp = comesUpBehind(panel.level, active_);
    // Puts the previous panel back on every way out, an exception included, so a panel run from
    // inside a handler leaves the outer one current.
    struct Cover {
        std::optional<OpenPanel>& open;
        std::optional<OpenPanel> previous;
        ~Cover() { open = std::move(previous); }
    } cover{open_, std::exchange(open_, panel)};
    if (onShow_) onShow_(panel);
    auto responder = [&] {
        std::optional<OpenPanelAnswer> answer;
        if (!answers_.empty()) {
            answer = std::move(answers_.front());
            answers_.pop_front();
        } else if (answerer_) {
            answer = answerer_(panel);
        }
        if (!answer) {
            record.expected = false;
            return;
        }
        // Time passes before the checks, so a cancel takes its seconds too and the path is tested
        // as things stand after the wait.
        clock_.advance(answer->seconds);
        if (answer->how == OpenPanelAnswer::How::cancel) return;
        const bool exists = !exists_ || exists_(answer->path);
        const bool enabled = !panel.shouldEnable || panel.shouldEnable(answer->path);
        if (!exists || (answer->how == OpenPanelAnswer::How::click && !enabled)) {
            record.refused = true;
            return;
        }
        record.result = {modalResponseOK, {answer->path}};
        if (chosen_) chosen_(answer->path);
    };
    if (modal_)
        modal_(responder);
    else
        responder();
    // A panel nested in this one's loop is stored before it.
    shown_.push_back(record);
    return record.result;
}

}  // namespace plataforma::simulada
