#pragma once

// Stands for NSOpenPanel and the person who answers it. runModal runs a nested loop in the
// modal-panel mode until the person answers, from a queue the test scripted: a click on an item of
// the list (taken only when the delegate enables it and it exists; otherwise the Open button stays
// dim and the person gives up, which cancels), a path typed in Go to Folder or dragged in from the
// Finder (a choice: taken as given, unasked of the delegate, so the app must check what comes back),
// or Cancel. A panel nobody scripted is cancelled and recorded as unexpected. The chosen file is
// the app's to read for this process (the sandbox's powerbox). While a panel waits it is the panel
// up on the screen, so whoever answers can show it.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/OpenPanel.h"

namespace plataforma::simulada {

class VirtualClock;

struct OpenPanelAnswer {
    enum class How { click, typePath, cancel } how = How::cancel;
    std::string path;
    double seconds = 0;
};

struct OpenPanelRecord {
    std::string title, message, prompt, directory;
    bool canChooseFiles = false, canChooseDirectories = false, allowsMultipleSelection = false,
         showsHiddenFiles = false;
    // Whether the delegate enabled the item the panel opened on (its directory URL).
    bool directoryEnabled = false;
    OpenPanelResult result;
    // A click the panel did not take (the item dim or missing).
    bool refused = false;
    bool expected = true;
    int run = 0;
    // It came up behind the front app's windows (see `comesUpBehind`).
    bool behindFrontApp = false;
};

// The panel as lines a person reads: its title, message, folder, the item it opened on (and whether
// it can be chosen), and its buttons.
std::vector<std::string> describe(const OpenPanel& panel);

class SimulatedOpenPanels final : public OpenPanels {
public:
    explicit SimulatedOpenPanels(VirtualClock& clock) : clock_(clock) {}

    OpenPanelResult runModal(const OpenPanel& panel) override;

    void answerNextPanel(OpenPanelAnswer answer) { answers_.push_back(std::move(answer)); }
    // Asked when nothing is scripted (the simulator's person); absent cancels.
    void setAnswerer(std::function<std::optional<OpenPanelAnswer>(const OpenPanel&)> answerer) {
        answerer_ = std::move(answerer);
    }
    // Runs the answering inside the running app's modal loop; whether a path exists; the choice
    // handed to the process.
    void setModalLoop(std::function<void(const std::function<void()>&)> modalLoop) {
        modal_ = std::move(modalLoop);
    }
    void setExists(std::function<bool(const std::string&)> exists) { exists_ = std::move(exists); }
    void setChosen(std::function<void(const std::string&)> chosen) { chosen_ = std::move(chosen); }
    void setRun(int run) { run_ = run; }
    // Whether the app is the active one as a panel goes up (the machine sets it); active when unset.
    void setAppIsActive(std::function<bool()> isActive) { active_ = std::move(isActive); }
    // Told of each panel as it goes up, before anyone answers it.
    void setShowHandler(std::function<void(const OpenPanel&)> handler) { onShow_ = std::move(handler); }

    const OpenPanel* current() const { return open_ ? &*open_ : nullptr; }
    const std::vector<OpenPanelRecord>& shown() const { return shown_; }

private:
    VirtualClock& clock_;
    std::deque<OpenPanelAnswer> answers_;
    std::function<std::optional<OpenPanelAnswer>(const OpenPanel&)> answerer_;
    std::function<void(const std::function<void()>&)> modal_;
    std::function<bool(const std::string&)> exists_;
    std::function<void(const std::string&)> chosen_;
    std::function<void(const OpenPanel&)> onShow_;
    std::function<bool()> active_;
    std::vector<OpenPanelRecord> shown_;
    std::optional<OpenPanel> open_;
    int run_ = 0;
};

}  // namespace plataforma::simulada
