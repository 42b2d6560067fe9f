#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"

#include <algorithm>

#include "Plataforma/Platform.h"

namespace plataforma::simulada {

void SimulatedApplication::run() {
    if (rodou_) return;
    rodou_ = true;
    loop_.async([this] {
        if (auto d = delegado_.lock()) d->applicationDidFinishLaunching();
    });
}

void SimulatedApplication::terminate() {
    requireMainThread("-[NSApplication terminate:]");
    // A second request while the first is being carried out (say, from applicationWillTerminate).
    if (terminando_) return;
    terminando_ = true;
    if (auto d = delegado_.lock()) d->applicationWillTerminate();
    if (encerrar_) encerrar_();
}

void SimulatedApplication::ativar() {
    ++ativacoes_;
    if (podeRecusar_ && workspace_) {
        const auto frente = workspace_->frontmostProcessIdentifier();
        if (frente && *frente != pid_) {
            ++recusadas_;
            return;
        }
    }
    if (janelas_) janelas_->setHidden(false);
    if (workspace_) workspace_->activate(pid_);
}

void SimulatedApplication::yieldActivationToApplication(const RunningApplication& application) {
    requireMainThread("-[NSApplication yieldActivationToApplication:]");
    if (workspace_) workspace_->yieldActivation(pid_, application.processIdentifier());
}

void SimulatedApplication::hide() {
    requireMainThread("-[NSApplication hide:]");
    if (janelas_) janelas_->setHidden(true);
    if (workspace_) workspace_->hide(pid_);
}

void SimulatedApplication::unhideWithoutActivation() {
    requireMainThread("-[NSApplication unhideWithoutActivation]");
    if (janelas_) janelas_->setHidden(false);
}

std::vector<Window*> SimulatedApplication::windows() const {
    requireMainThread("-[NSApplication windows]");
    std::vector<Window*> lista;
    if (!janelas_) return lista;
    // Front to back: those on the screen, then the rest.
    auto naTela = janelas_->shownWindows();
    lista.assign(naTela.begin(), naTela.end());
    for (auto* w : janelas_->windows())
        if (std::find(lista.begin(), lista.end(), w) == lista.end()) lista.push_back(w);
    return lista;
}

namespace {

std::string textoDoInfo(const Bundle& bundle, std::string_view chave) {
    auto valor = bundle.objectForInfoDictionaryKey(chave);
    return valor && valor->text() ? *valor->text() : std::string();
}

}  // namespace

void SimulatedApplication::orderFrontStandardAboutPanel(const AttributedString& credits,
                                                        std::optional<std::string> copyright) {
    requireMainThread("-[NSApplication orderFrontStandardAboutPanelWithOptions:]");
    ++ativacoes_;
    // One panel per app: a new call shows the new contents in the panel already up.
    for (auto& painel : sobre_) painel.open = false;
    AboutPanel painel{credits, std::move(copyright), {}, {}, {}, {}, true};
    if (Platform::isInstalled()) {
        const Bundle& bundle = mainBundle();
        painel.applicationName = textoDoInfo(bundle, "CFBundleName");
        painel.version = textoDoInfo(bundle, "CFBundleShortVersionString");
        painel.build = textoDoInfo(bundle, "CFBundleVersion");
        painel.bundleCopyright = textoDoInfo(bundle, "NSHumanReadableCopyright");
    }
    sobre_.push_back(std::move(painel));
}

const SimulatedApplication::AboutPanel* SimulatedApplication::openAboutPanel() const {
    if (sobre_.empty() || !sobre_.back().open) return nullptr;
    return &sobre_.back();
}

void SimulatedApplication::closeAboutPanel() {
    for (auto& painel : sobre_) painel.open = false;
}

std::string SimulatedApplication::AboutPanel::versionLine() const {
    if (version.empty()) return build.empty() ? "" : "Version " + build;
    if (build.empty() || build == version) return "Version " + version;
    return "Version " + version + " (" + build + ")";
}

// The app's icon: a rounded square in the product's amber with two white chevrons, drawn at any
// size, standing for the icon file of the bundle.
std::shared_ptr<Image> SimulatedApplication::iconImage() {
    return Image::withDrawingHandler({32, 32}, false, [](GraphicsContext& c, Rect r) {
        c.setFillColor(Color{1, 0.6235294117647059, 0.0392156862745098, 1});
        c.fill(Path::roundedRect(r.insetBy(r.width() * 0.06, r.height() * 0.06), r.width() * 0.22,
                                 r.height() * 0.22));
        c.setStrokeColor(Color::white());
        StrokeStyle traco{r.width() * 0.08, LineCap::round, LineJoin::round, 4};
        for (double dx : {0.3, 0.52}) {
            Path p;
            p.moveTo({r.minX() + r.width() * dx, r.minY() + r.height() * 0.3})
                .lineTo({r.minX() + r.width() * (dx + 0.16), r.midY()})
                .lineTo({r.minX() + r.width() * dx, r.minY() + r.height() * 0.7});
            c.stroke(p, traco);
        }
        return true;
    });
}

}  // namespace plataforma::simulada
