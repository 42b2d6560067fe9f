#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plataforma {

// NSModalResponse of a panel.
inline constexpr long modalResponseOK = 1;
inline constexpr long modalResponseCancel = 0;

// An NSOpenPanel as the product sets it up.
struct OpenPanel {
    std::string title;
    std::string message;
    std::string prompt;
    // directoryURL, as a path: a folder opens there, a file opens its folder with it selected.
    std::string directory;
    bool canChooseFiles = true;
    bool canChooseDirectories = false;
    bool allowsMultipleSelection = false;
    bool showsHiddenFiles = false;
    // The delegate's panel:shouldEnableURL:, asked of each path the panel shows; none enables all.
    std::function<bool(const std::string& path)> shouldEnable;
    // The panel's window level (NSWindowLevel); none keeps the panel's own, which comes up behind
    // the front app while the app is not active.
    std::optional<long> level = std::nullopt;
};

struct OpenPanelResult {
    long response = modalResponseCancel;
    // The chosen paths (URLs), empty unless OK.
    std::vector<std::string> paths;
};

// Runs open panels. runModal blocks in a nested loop of the modal-panel mode while the person
// chooses (main-queue blocks and common-mode timers run, default-mode timers wait). Choosing a
// file there grants the app access to it for this process, as the sandbox's powerbox does.
class OpenPanels {
public:
    virtual ~OpenPanels() = default;
    virtual OpenPanelResult runModal(const OpenPanel& panel) = 0;
};

}  // namespace plataforma
