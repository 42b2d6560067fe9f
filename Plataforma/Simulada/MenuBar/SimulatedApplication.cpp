/*
 * Carries one run of the app through launch, activation, hiding, the About panel and termination.
 * Launch goes through the main queue, while termination calls the delegate directly and then the
 * machine's callback. Activation and hiding touch two shared states that have to agree: the
 * windows' hidden flag and the workspace's front order. Both are reached through pointers set by
 * connect(); until then those steps are skipped.
 */
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"

#include <algorithm>

#include "Plataforma/Platform.h"

namespace plataforma::simulada {

void SimulatedApplication::run() {
    if (ran_) return;
    ran_ = true;
    // The delegate is looked up when the queued block runs, not here, so one set after run() but
    // before the loop turns still gets the call.
    loop_.async([this] {
        if (auto d = delegate_.lock()) d->applicationDidFinishLaunching();
    });
}

void SimulatedApplication::terminate() {
    requireMainThread("-[NSApplication terminate:]");
    // A second request while the first is being carried out (say, from applicationWillTerminate).
    if (terminating_) return;
    // Set before the delegate is told, so that a terminate() made from inside
    // applicationWillTerminate returns at the check above instead of recursing.
    terminating_ = true;
    if (auto d = delegate_.lock()) d->applicationWillTerminate();
    // Kept last, since ending the process may not come back here.
    if (terminate_) terminate_();
}

void SimulatedApplication::activateApp() {
    // Counts requests, including those declined below.
    ++activations_;
    if (mayDecline_ && workspace_) {
        const auto front = workspace_->frontmostProcessIdentifier();
        // A request is declined only when some other process is in front. With nobody in front, or
        // this app there already, it goes ahead. A declined one returns before the windows are
        // unhidden.
        if (front && *front != pid_) {
            ++declined_;
            return;
        }
    }
    if (windows_) windows_->setHidden(false);
    if (workspace_) workspace_->activate(pid_);
}

void SimulatedApplication::yieldActivationToApplication(const RunningApplication& application) {
    requireMainThread("-[NSApplication yieldActivationToApplication:]");
    if (workspace_) workspace_->yieldActivation(pid_, application.processIdentifier());
}

void SimulatedApplication::hide() {
    requireMainThread("-[NSApplication hide:]");
    if (windows_) windows_->setHidden(true);
    if (workspace_) workspace_->hide(pid_);
}

void SimulatedApplication::unhideWithoutActivation() {
    requireMainThread("-[NSApplication unhideWithoutActivation]");
    // The workspace order is left alone: after hide() the app's windows show again, but it is not
    // frontmost until it is activated.
    if (windows_) windows_->setHidden(false);
}

std::vector<Window*> SimulatedApplication::windows() const {
    requireMainThread("-[NSApplication windows]");
    std::vector<Window*> list;
    if (!windows_) return list;
    // Front to back: those on the screen, then the rest.
    auto onScreen = windows_->shownWindows();
    list.assign(onScreen.begin(), onScreen.end());
    // Windows already listed as shown are skipped, so each appears once and the front-to-back part
    // stays at the head.
    for (auto* w : windows_->windows())
        if (std::find(list.begin(), list.end(), w) == list.end()) list.push_back(w);
    return list;
}

namespace {

// A missing key and a value that is not text both read as empty, which versionLine() treats as
// absent.
std::string infoText(const Bundle& bundle, std::string_view key) {
    auto value = bundle.objectForInfoDictionaryKey(key);
    return value && value->text() ? *value->text() : std::string();
}

}  // namespace

void SimulatedApplication::orderFrontStandardAboutPanel(const AttributedString& credits,
                                                        std::optional<std::string> copyright) {
    requireMainThread("-[NSApplication orderFrontStandardAboutPanelWithOptions:]");
    ++activations_;
    // One panel per app: a new call shows the new contents in the panel already up.
    for (auto& panel : about_) panel.open = false;
    AboutPanel panel{credits, std::move(copyright), {}, {}, {}, {}, true};
    // Without an installed platform there is no main bundle to ask; the panel is still recorded,
    // with its bundle texts empty.
    if (Platform::isInstalled()) {
        const Bundle& bundle = mainBundle();
        panel.applicationName = infoText(bundle, "CFBundleName");
        panel.version = infoText(bundle, "CFBundleShortVersionString");
        panel.build = infoText(bundle, "CFBundleVersion");
        panel.bundleCopyright = infoText(bundle, "NSHumanReadableCopyright");
    }
    about_.push_back(std::move(panel));
}

// Earlier panels are closed before a new one is added, so only the last can be open. The pointer
// is into the vector and is good only until the next panel is added.
const SimulatedApplication::AboutPanel* SimulatedApplication::openAboutPanel() const {
    if (about_.empty() || !about_.back().open) return nullptr;
    return &about_.back();
}

void SimulatedApplication::closeAboutPanel() {
    for (auto& panel : about_) panel.open = false;
}

std::string SimulatedApplication::AboutPanel::versionLine() const {
    // Version "1.2" with build "7" gives "Version 1.2 (7)"; an empty version with build "7" gives
    // "Version 7"; both empty give an empty line.
    if (version.empty()) return build.empty() ? "" : "Version " + build;
    if (build.empty() || build == version) return "Version " + version;
    return "Version " + version + " (" + build + ")";
}

// The app's icon: a rounded square in the product's amber with two white chevrons, drawn at any
// size, standing for the icon file of the bundle.
std::shared_ptr<Image> SimulatedApplication::iconImage() {
    // All measures are fractions of the rectangle, so the drawing scales: 32 points wide, the
    // stroke is 2.56 and the chevrons start at 9.6 and 16.64 from the left.
    return Image::withDrawingHandler({32, 32}, false, [](GraphicsContext& c, Rect r) {
        c.setFillColor(Color{1, 0.6235294117647059, 0.0392156862745098, 1});
        c.fill(Path::roundedRect(r.insetBy(r.width() * 0.06, r.height() * 0.06), r.width() * 0.22,
                                 r.height() * 0.22));
        c.setStrokeColor(Color::white());
        StrokeStyle stroke{r.width() * 0.08, LineCap::round, LineJoin::round, 4};
        for (double dx : {0.3, 0.52}) {
            Path p;
            p.moveTo({r.minX() + r.width() * dx, r.minY() + r.height() * 0.3})
                .lineTo({r.minX() + r.width() * (dx + 0.16), r.midY()})
                .lineTo({r.minX() + r.width() * dx, r.minY() + r.height() * 0.7});
            c.stroke(p, stroke);
        }
        return true;
    });
}

}  // namespace plataforma::simulada
