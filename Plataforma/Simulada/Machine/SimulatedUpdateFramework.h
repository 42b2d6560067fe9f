#pragma once

// Stands for the software-update framework built into the app, with its standard updater
// controller and standard windows. It checks a simulated feed: by default one that offers nothing
// newer than the app (so a check says the app is up to date); one that offers a newer version when
// the desktop says so (offerUpdate); or, when a test gives one, a property-list file on the machine
// (a dictionary with the offered "version" and its "notes"), which may fail to read. A version newer
// than the bundle's CFBundleShortVersionString (compared number by number, "1.10" after "1.9",
// missing numbers as 0) is shown in the framework's own update window, after the user-driver
// delegate hears that the standard interface will show it; otherwise the delegate hears that a
// modal alert comes and the framework's "up to date" alert (or, for a feed it cannot read, its
// error alert) is shown through the machine's alerts. Every text it shows is in the app's language:
// the framework's table is "Updates.strings" of the bundle's first preferred localisation, keyed by
// the English texts, which stand when the table lacks one; notes given by language follow the same
// choice. While an update window is open the controller cannot check; a check asked for meanwhile
// does nothing. An updater not started at creation never checks. The delegates are held weakly, as
// the framework holds them. Scheduled checks, downloads, signatures and installing are not
// modelled. UpdateWindow.h draws and describes the update window.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Alert.h"
#include "Plataforma/Bundle.h"
#include "Plataforma/Updater.h"

namespace plataforma::simulada {

class SimulatedUpdateFramework final : public UpdateFramework {
public:
    // The framework's table for one language: English text → the language's text.
    using Texts = std::map<std::string, std::string, std::less<>>;

    // The framework's window for a newer version: its heading, a line with both versions, the
    // release notes, and the person's three choices, installing being the default. Its texts are
    // in the language of the table it carries (English with none).
    struct UpdateWindow {
        std::string version;
        std::string notes;
        bool open = true;
        // The bundle's name and version when the window opened.
        std::string applicationName;
        std::string installedVersion;
        Texts texts;

        static constexpr auto windowTitleKey = "Software Update";
        static constexpr auto notesTitleKey = "Release Notes:";
        static constexpr auto skipButtonKey = "Skip This Version";
        static constexpr auto remindButtonKey = "Remind Me Later";
        static constexpr auto installButtonKey = "Install Update";
        std::string windowTitle() const;
        std::string notesTitle() const;
        std::string skipButton() const;
        std::string remindButton() const;
        std::string installButton() const;
        // "A new version of Quandri is available!"
        std::string heading() const;
        // "Quandri 1.1 is now available—you have 1.0. Would you like to download it now?"
        std::string versionsLine() const;
    };
    // A newer version the simulated feed offers: its version (absent: the one after the app's,
    // its last number counted up) and its notes, by localisation ("pt-BR", "en"), the app's
    // language chosen as the bundle chooses it.
    struct Offer {
        std::optional<std::string> version;
        std::map<std::string, std::string> notes;
    };
    struct ControllerRecord {
        bool started = false;
        // The user-driver delegate's answer, asked when the updater starts.
        std::optional<bool> gentleReminders;
        int checks = 0;
    };

    static constexpr auto upToDateTitleKey = "You\xE2\x80\x99re up to date!";
    static constexpr auto errorTitleKey = "Update Error";

    // The bundle is the app's, whose version the feed is compared with and whose language the
    // framework speaks.
    SimulatedUpdateFramework(const Bundle& bundle, AlertPresenter& alerts,
                             std::optional<std::filesystem::path> feed = std::nullopt,
                             std::optional<Offer> offer = std::nullopt);

    std::shared_ptr<UpdaterController> makeStandardUpdaterController(
        bool startingUpdater, std::shared_ptr<UpdaterDelegate> updaterDelegate,
        std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) override;

    // A feed file read in place of the simulated feed; none: the simulated feed.
    void setFeed(std::optional<std::filesystem::path> feed) { state_->feed = std::move(feed); }
    // What the simulated feed offers; none: nothing newer than the app.
    void offerUpdate(std::optional<Offer> offer) { state_->offer = std::move(offer); }
    // A text of the framework in the app's language.
    std::string localized(std::string_view english) const;
    // The feed's contents for a version and its notes, as a property list.
    static std::string feedFor(const std::string& version, const std::string& notes);

    const std::vector<ControllerRecord>& controllers() const { return state_->controls; }
    const std::vector<UpdateWindow>& updateWindows() const { return state_->windows; }
    // The update window on the screen now, if any.
    const UpdateWindow* openUpdateWindow() const;
    // The person closes the open update window ("Remind Me Later").
    void closeUpdateWindow();

    // Whether the offered version is newer than the installed one.
    static bool isNewer(const std::string& offered, const std::string& installed);

private:
    class Control;
    // Shared with the controllers, which may outlive this object.
    struct State {
        const Bundle& bundle;
        AlertPresenter& alerts;
        std::optional<std::filesystem::path> feed;
        std::optional<Offer> offer;
        std::vector<ControllerRecord> controls;
        // The table of the app's language, read on first use.
        std::optional<Texts> texts;
        std::vector<UpdateWindow> windows;
    };
    std::shared_ptr<State> state_;
};

}  // namespace plataforma::simulada
