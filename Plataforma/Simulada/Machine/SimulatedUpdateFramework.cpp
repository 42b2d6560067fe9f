/*
 * Answers a check for updates by weighing an offered version against the bundle's own, then either
 * records an open update window or runs a modal alert. The framework object and its controllers
 * work on one shared State, so a check made through a controller appears in the framework's lists
 * of controllers and windows. The offer is worked out anew at each check, while the table of
 * translations is loaded once and kept. Closed windows stay listed; their open flag alone decides
 * whether a started controller may check again.
 */
#include "Plataforma/Simulada/Machine/SimulatedUpdateFramework.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "Plataforma/Simulada/Machine/StringsFile.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

struct Offered {
    std::string version;
    // By localisation; a single text under "".
    std::map<std::string, std::string> notes;
};

// The feed file: absent when it cannot be read or offers no version.
std::optional<Offered> readFeed(const std::filesystem::path& path) {
    auto bytes = readRegularFile(path);
    if (!bytes) return std::nullopt;
    auto list = readPropertyList(*bytes);
    if (!list) return std::nullopt;
    auto* version = list->find("version");
    // An empty version counts as unreadable, so the check ends in the error alert instead of
    // claiming the app is up to date.
    if (!version || !version->text() || version->text()->empty()) return std::nullopt;
    Offered offer{*version->text(), {}};
    if (auto* notes = list->find("notes"); notes && notes->text()) offer.notes[""] = *notes->text();
    if (auto* notes = list->find("notes"); notes && notes->dictionary())
        for (const auto& [language, text] : *notes->dictionary())
            if (text.text()) offer.notes[language] = *text.text();
    return offer;
}

std::string infoText(const Bundle& bundle, std::string_view key, std::string otherwise) {
    auto value = bundle.objectForInfoDictionaryKey(key);
    if (value && value->text()) return *value->text();
    return otherwise;
}

// The numbers of a dotted version; a part stops at its first non-digit.
std::vector<unsigned long long> numbers(const std::string& version) {
    // The loop runs while i <= size, so an empty version still gives {0} and a trailing dot gives
    // a last 0: "1." yields {1, 0}. "1.10b2" yields {1, 10}. The list is therefore never empty,
    // which following() relies on.
    std::vector<unsigned long long> list;
    std::size_t i = 0;
    while (i <= version.size()) {
        auto end = version.find('.', i);
        if (end == std::string::npos) end = version.size();
        unsigned long long n = 0;
        // The cap keeps a long run of digits from overflowing; two parts beyond it compare as
        // equal.
        for (auto j = i; j < end && std::isdigit(static_cast<unsigned char>(version[j])); ++j)
            n = std::min(n * 10 + static_cast<unsigned>(version[j] - '0'), 1'000'000'000ULL);
        list.push_back(n);
        i = end + 1;
    }
    return list;
}

// "1.0" → "1.1": the version after the installed one.
std::string following(const std::string& installed) {
    auto parts = numbers(installed);
    // There is no carry: "1.9" becomes "1.10", which isNewer ranks above "1.9". Letters are lost
    // on the way, so "1.0b3" gives "1.1".
    parts.back() += 1;
    std::string text;
    for (auto n : parts) text += (text.empty() ? "" : ".") + std::to_string(n);
    return text;
}

// The notes in the app's language: its first preferred localisation, else English, else the text
// given for every language, else any.
std::string notesInLanguage(const std::map<std::string, std::string>& notes, const Bundle& bundle) {
    const auto preferred = bundle.preferredLocalizations();
    std::vector<std::string> order;
    if (!preferred.empty()) order.push_back(preferred.front());
    order.insert(order.end(), {"en", ""});
    for (const auto& language : order)
        if (auto found = notes.find(language); found != notes.end()) return found->second;
    return notes.empty() ? std::string() : notes.begin()->second;
}

// "%@" in turn, or "%1$@" by position, replaced by the arguments; "%%" is a percent sign.
std::string format(const std::string& model, const std::vector<std::string>& arguments) {
    // Works in one pass and appends arguments straight to the result, so a percent sign inside an
    // argument is not read as a placeholder. With {"Quandri", "1.1"}, "%2$@ (%1$@)" gives "1.1
    // (Quandri)".
    std::string exit;
    std::size_t following = 0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (model[i] != '%' || i + 1 >= model.size()) {
            exit += model[i];
            continue;
        }
        if (model[i + 1] == '%') {
            exit += '%';
            ++i;
            continue;
        }
        if (model[i + 1] == '@') {
            if (following < arguments.size()) exit += arguments[following];
            ++following;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t position = 0;
        // Reading digits stops once the position reaches 100, so it cannot grow past 999 or
        // overflow.
        while (j < model.size() && std::isdigit(static_cast<unsigned char>(model[j])) && position < 100)
            position = position * 10 + static_cast<std::size_t>(model[j++] - '0');
        if (position > 0 && j + 1 < model.size() && model[j] == '$' && model[j + 1] == '@') {
            if (position <= arguments.size()) exit += arguments[position - 1];
            i = j + 1;
            continue;
        }
        exit += model[i];
    }
    return exit;
}

std::string translated(const SimulatedUpdateFramework::Texts& texts, std::string_view english) {
    auto found = texts.find(english);
    return found != texts.end() ? found->second : std::string(english);
}

}  // namespace

// Keeps an index to its record, not a reference, because the vector may move its elements when
// another controller is added. Sharing the State keeps that alive after the framework object, but
// the bundle and alerts inside it are references and must still exist at each check.
class SimulatedUpdateFramework::Control final : public UpdaterController {
public:
    Control(std::shared_ptr<State> state, std::size_t index, std::weak_ptr<UpdaterDelegate> delegate,
            std::weak_ptr<UpdaterUserDriverDelegate> windows)
        : state_(std::move(state)),
          index_(index),
          delegate_(std::move(delegate)),
          windows_(std::move(windows)) {}

    void checkForUpdates() override {
        auto& record = state_->controls[index_];
        // Counted before the test below, so refused checks are counted too.
        ++record.checks;
        if (!canCheckForUpdates()) return;
        auto installed = infoText(state_->bundle, "CFBundleShortVersionString", "0");
        auto offer = readOffer(installed);
        const auto& texts = appTexts(*state_);
        auto name = infoText(state_->bundle, "CFBundleName", "The app");
        if (offer && isNewer(offer->version, installed)) {
            // The delegate hears first; the window is listed only after it returns.
            if (auto d = windows_.lock()) d->standardUserDriverWillHandleShowingUpdate(true);
            state_->windows.push_back({offer->version, notesInLanguage(offer->notes, state_->bundle), true,
                                       name, installed, texts});
            return;
        }
        if (auto d = windows_.lock()) d->standardUserDriverWillShowModalAlert();
        // No offer at this point means a feed file was set and did not read; an offer that is
        // equal or older counts as up to date.
        if (offer)
            state_->alerts.runModal(
                {translated(texts, upToDateTitleKey),
                 format(translated(texts, "%@ %@ is currently the newest version available."),
                        {name, installed}),
                 {}});
        else
            state_->alerts.runModal(
                {translated(texts, errorTitleKey),
                 translated(texts,
                            "An error occurred in retrieving update information. Please try again later."),
                 {}});
    }

    bool canCheckForUpdates() const override {
        if (!state_->controls[index_].started) return false;
        return std::none_of(state_->windows.begin(), state_->windows.end(),
                            [](const UpdateWindow& j) { return j.open; });
    }

    static const Texts& appTexts(State& state) {
        // The empty table is put in place before the file is sought, so a missing file is not
        // sought again and the English texts stand.
        if (!state.texts) {
            state.texts.emplace();
            const auto preferred = state.bundle.preferredLocalizations();
            if (!preferred.empty())
                if (auto path =
                        state.bundle.pathForResource("Updates", "strings", preferred.front() + ".lproj"))
                    if (auto bytes = readRegularFile(*path)) *state.texts = parseStrings(*bytes).entries;
        }
        return *state.texts;
    }

private:
    // What the feed offers now: the file when one is given (absent when it does not read), else
    // the simulated feed: its newer version, or the installed one.
    std::optional<Offered> readOffer(const std::string& installed) const {
        // A feed file hides the simulated offer. With neither, the installed version is offered
        // back, so isNewer is false and the up-to-date alert follows; an offer without a version
        // turns "1.0" into "1.1".
        if (state_->feed) return readFeed(*state_->feed);
        if (!state_->offer) return Offered{installed, {}};
        return Offered{state_->offer->version.value_or(following(installed)), state_->offer->notes};
    }

    std::shared_ptr<State> state_;
    std::size_t index_;
    // Kept as the framework keeps it; none of its optional calls is modelled.
    std::weak_ptr<UpdaterDelegate> delegate_;
    std::weak_ptr<UpdaterUserDriverDelegate> windows_;
};

SimulatedUpdateFramework::SimulatedUpdateFramework(const Bundle& bundle, AlertPresenter& alerts,
                                                   std::optional<std::filesystem::path> feed,
                                                   std::optional<Offer> offer)
    : state_(std::make_shared<State>(State{bundle, alerts, std::move(feed), std::move(offer), {}, {}, {}})) {}

std::string SimulatedUpdateFramework::localized(std::string_view english) const {
    return translated(Control::appTexts(*state_), english);
}

std::shared_ptr<UpdaterController> SimulatedUpdateFramework::makeStandardUpdaterController(
    bool startingUpdater, std::shared_ptr<UpdaterDelegate> updaterDelegate,
    std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) {
    ControllerRecord record{startingUpdater, std::nullopt, 0};
    // The delegate is asked only by a starting updater; otherwise the answer stays absent, which
    // differs from a no.
    if (startingUpdater && userDriverDelegate)
        record.gentleReminders = userDriverDelegate->supportsGentleScheduledUpdateReminders();
    state_->controls.push_back(record);
    // The index is taken after the record is added, so it names this controller's own record.
    return std::make_shared<Control>(state_, state_->controls.size() - 1, updaterDelegate,
                                     userDriverDelegate);
}

std::string SimulatedUpdateFramework::feedFor(const std::string& version, const std::string& notes) {
    return xmlPropertyList(PropertyList(PropertyList::Dictionary{{"version", version}, {"notes", notes}}));
}

const SimulatedUpdateFramework::UpdateWindow* SimulatedUpdateFramework::openUpdateWindow() const {
    // The pointer leads into the shared vector; a later check that adds a window may invalidate
    // it, so use it before then.
    for (const auto& window : state_->windows)
        if (window.open) return &window;
    return nullptr;
}

std::string SimulatedUpdateFramework::UpdateWindow::windowTitle() const {
    return translated(texts, windowTitleKey);
}
std::string SimulatedUpdateFramework::UpdateWindow::notesTitle() const {
    return translated(texts, notesTitleKey);
}
std::string SimulatedUpdateFramework::UpdateWindow::skipButton() const {
    return translated(texts, skipButtonKey);
}
std::string SimulatedUpdateFramework::UpdateWindow::remindButton() const {
    return translated(texts, remindButtonKey);
}
std::string SimulatedUpdateFramework::UpdateWindow::installButton() const {
    return translated(texts, installButtonKey);
}

std::string SimulatedUpdateFramework::UpdateWindow::heading() const {
    return format(translated(texts, "A new version of %@ is available!"), {applicationName});
}

// Arguments go in as name, offered version, installed version; a translation may reorder them with
// positions such as "%2$@".
std::string SimulatedUpdateFramework::UpdateWindow::versionsLine() const {
    return format(
        translated(texts,
                   "%@ %@ is now available\xE2\x80\x94you have %@. Would you like to download it now?"),
        {applicationName, version, installedVersion});
}

void SimulatedUpdateFramework::closeUpdateWindow() {
    // Entries are marked, not removed, so the history stays and checks are allowed again.
    for (auto& window : state_->windows) window.open = false;
}

bool SimulatedUpdateFramework::isNewer(const std::string& offered, const std::string& installed) {
    auto a = numbers(offered), b = numbers(installed);
    // Both lists are padded to one length because a longer vector compares greater when the rest
    // is equal: unpadded, "1.0" would pass for newer than "1". The comparison then goes part by
    // part, so {1, 10} > {1, 9}.
    auto n = std::max(a.size(), b.size());
    a.resize(n, 0);
    b.resize(n, 0);
    return a > b;
}

}  // namespace plataforma::simulada
