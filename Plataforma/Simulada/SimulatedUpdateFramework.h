#pragma once

// Stands for the software-update framework built into the app, with its standard updater
// controller and standard windows. The update feed is a property-list file on the machine (a
// dictionary with the offered "version" and its "notes"), at a path the machine or the test gives.
// Checking reads it: a version newer than the bundle's CFBundleShortVersionString (compared number
// by number, "1.10" after "1.9", missing numbers as 0) is shown in the framework's own update
// window, after the user-driver delegate hears that the standard interface will show it; otherwise
// the delegate hears that a modal alert comes and the framework's "up to date" alert (or, for a
// feed it cannot read, its error alert) is shown through the machine's alerts. While an update
// window is open the controller cannot check; a check asked for meanwhile does nothing. An updater
// not started at creation never checks. The delegates are held weakly, as the framework holds
// them. Scheduled checks, downloads, signatures and installing are not modelled. UpdateWindow.h
// draws and describes the update window.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Alert.h"
#include "Plataforma/Bundle.h"
#include "Plataforma/Updater.h"

namespace plataforma::simulada {

class SimulatedUpdateFramework final : public UpdateFramework {
public:
    // The framework's window for a newer version: its heading, a line with both versions, the
    // release notes, and the person's three choices, installing being the default.
    struct UpdateWindow {
        std::string version;
        std::string notes;
        bool open = true;
        // The bundle's name and version when the window opened.
        std::string applicationName;
        std::string installedVersion;

        static constexpr auto windowTitle = "Software Update";
        static constexpr auto notesTitle = "Release Notes:";
        static constexpr auto skipButton = "Skip This Version";
        static constexpr auto remindButton = "Remind Me Later";
        static constexpr auto installButton = "Install Update";
        // "A new version of Quandri is available!"
        std::string heading() const;
        // "Quandri 1.1 is now available—you have 1.0. Would you like to download it now?"
        std::string versionsLine() const;
    };
    struct ControllerRecord {
        bool started = false;
        // The user-driver delegate's answer, asked when the updater starts.
        std::optional<bool> gentleReminders;
        int checks = 0;
    };

    static constexpr auto upToDateTitle = "You\xE2\x80\x99re up to date!";
    static constexpr auto errorTitle = "Update Error";

    // The bundle is the app's, whose version the feed is compared with.
    SimulatedUpdateFramework(const Bundle& bundle, AlertPresenter& alerts,
                             std::optional<std::filesystem::path> feed = std::nullopt);

    std::shared_ptr<UpdaterController> makeStandardUpdaterController(
        bool startingUpdater, std::shared_ptr<UpdaterDelegate> updaterDelegate,
        std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) override;

    void setFeed(std::optional<std::filesystem::path> feed) { estado_->feed = std::move(feed); }
    // The feed's contents for a version and its notes, as a property list.
    static std::string feedFor(const std::string& version, const std::string& notes);

    const std::vector<ControllerRecord>& controllers() const { return estado_->controles; }
    const std::vector<UpdateWindow>& updateWindows() const { return estado_->janelas; }
    // The update window on the screen now, if any.
    const UpdateWindow* openUpdateWindow() const;
    // The person closes the open update window ("Remind Me Later").
    void closeUpdateWindow();

    // Whether the offered version is newer than the installed one.
    static bool isNewer(const std::string& offered, const std::string& installed);

private:
    class Controle;
    // Shared with the controllers, which may outlive this object.
    struct Estado {
        const Bundle& bundle;
        AlertPresenter& alerts;
        std::optional<std::filesystem::path> feed;
        std::vector<ControllerRecord> controles;
        std::vector<UpdateWindow> janelas;
    };
    std::shared_ptr<Estado> estado_;
};

}  // namespace plataforma::simulada
