/*
 * Compares the offered version with the installed one and shows the outcome as an update window or
 * a modal alert. makeStandardUpdaterController records each controller and returns a Controle that
 * finds its record by index in the shared Estado. checkForUpdates reads the feed with lerFeed,
 * lets isNewer decide, and tells the user-driver delegate before anything is shown. An open window
 * blocks checks from all controllers until closeUpdateWindow.
 */
#include "Plataforma/Simulada/SimulatedUpdateFramework.h"

#include <algorithm>
#include <cctype>

#include "Plataforma/Simulada/PropertyListCodec.h"
#include "Plataforma/Simulada/RegularFile.h"

namespace plataforma::simulada {

namespace {

struct Oferta {
    std::string versao;
    std::string notas;
};

// No path, an unreadable file, a malformed list and a missing or empty version all give nothing,
// which the caller shows as the error alert. Missing notes only become an empty string.
std::optional<Oferta> lerFeed(const std::optional<std::filesystem::path>& caminho) {
    if (!caminho) return std::nullopt;
    auto bytes = readRegularFile(*caminho);
    if (!bytes) return std::nullopt;
    auto lista = readPropertyList(*bytes);
    if (!lista) return std::nullopt;
    auto* versao = lista->find("version");
    if (!versao || !versao->text() || versao->text()->empty()) return std::nullopt;
    auto* notas = lista->find("notes");
    return Oferta{*versao->text(), notas && notas->text() ? *notas->text() : std::string()};
}

std::string textoDoInfo(const Bundle& bundle, std::string_view chave, std::string otherwise) {
    auto valor = bundle.objectForInfoDictionaryKey(chave);
    if (valor && valor->text()) return *valor->text();
    return otherwise;
}

// The numbers of a dotted version; a part stops at its first non-digit.
std::vector<unsigned long long> numeros(const std::string& versao) {
    std::vector<unsigned long long> lista;
    std::size_t i = 0;
    // The bound includes the end of the string, so an empty version gives one 0 and "1." gives 1,
    // 0. "1.10b2" gives 1, 10.
    while (i <= versao.size()) {
        auto fim = versao.find('.', i);
        if (fim == std::string::npos) fim = versao.size();
        unsigned long long n = 0;
        // Capping at a billion on each digit keeps the multiplication from overflowing, however
        // long the part is.
        for (auto j = i; j < fim && std::isdigit(static_cast<unsigned char>(versao[j])); ++j)
            n = std::min(n * 10 + static_cast<unsigned>(versao[j] - '0'), 1'000'000'000ULL);
        lista.push_back(n);
        i = fim + 1;
    }
    return lista;
}

}  // namespace

// Holds an index, not a pointer, because the vector of records may move when another controller is
// added. Records are never removed, so the index stays valid.
class SimulatedUpdateFramework::Controle final : public UpdaterController {
public:
    Controle(std::shared_ptr<Estado> estado, std::size_t indice, std::weak_ptr<UpdaterDelegate> delegado,
             std::weak_ptr<UpdaterUserDriverDelegate> janelas)
        : estado_(std::move(estado)),
          indice_(indice),
          delegado_(std::move(delegado)),
          janelas_(std::move(janelas)) {}

    void checkForUpdates() override {
        auto& registro = estado_->controles[indice_];
        // Counted before the test below, so refused checks show in the record too.
        ++registro.checks;
        if (!canCheckForUpdates()) return;
        auto oferta = lerFeed(estado_->feed);
        // A bundle with no version text counts as "0", so an offer of "0.1" is newer and "0.0" is
        // not.
        auto instalada = textoDoInfo(estado_->bundle, "CFBundleShortVersionString", "0");
        if (oferta && isNewer(oferta->versao, instalada)) {
            if (auto d = janelas_.lock()) d->standardUserDriverWillHandleShowingUpdate(true);
            estado_->janelas.push_back({oferta->versao, oferta->notas, true,
                                        textoDoInfo(estado_->bundle, "CFBundleName", "The app"), instalada});
            return;
        }
        if (auto d = janelas_.lock()) d->standardUserDriverWillShowModalAlert();
        auto nome = textoDoInfo(estado_->bundle, "CFBundleName", "The app");
        // An offer that was read but is equal or older counts as up to date; only a failed read is
        // an error.
        if (oferta)
            estado_->alerts.runModal(
                {upToDateTitle, nome + " " + instalada + " is currently the newest version available.", {}});
        else
            estado_->alerts.runModal(
                {errorTitle,
                 "An error occurred in retrieving update information. Please try again later.",
                 {}});
    }

    bool canCheckForUpdates() const override {
        if (!estado_->controles[indice_].started) return false;
        return std::none_of(estado_->janelas.begin(), estado_->janelas.end(),
                            [](const UpdateWindow& j) { return j.open; });
    }

private:
    std::shared_ptr<Estado> estado_;
    std::size_t indice_;
    // Kept as the framework keeps it; none of its optional calls is modelled.
    std::weak_ptr<UpdaterDelegate> delegado_;
    std::weak_ptr<UpdaterUserDriverDelegate> janelas_;
};

// Estado holds the bundle and the alert presenter by reference, so both must outlive the
// controllers as well as this object.
SimulatedUpdateFramework::SimulatedUpdateFramework(const Bundle& bundle, AlertPresenter& alerts,
                                                   std::optional<std::filesystem::path> feed)
    : estado_(std::make_shared<Estado>(Estado{bundle, alerts, std::move(feed), {}, {}})) {}

std::shared_ptr<UpdaterController> SimulatedUpdateFramework::makeStandardUpdaterController(
    bool startingUpdater, std::shared_ptr<UpdaterDelegate> updaterDelegate,
    std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) {
    ControllerRecord registro{startingUpdater, std::nullopt, 0};
    // The answer stays empty when the updater is not started or has no delegate, which keeps "not
    // asked" apart from "no".
    if (startingUpdater && userDriverDelegate)
        registro.gentleReminders = userDriverDelegate->supportsGentleScheduledUpdateReminders();
    estado_->controles.push_back(registro);
    return std::make_shared<Controle>(estado_, estado_->controles.size() - 1, updaterDelegate,
                                      userDriverDelegate);
}

std::string SimulatedUpdateFramework::feedFor(const std::string& version, const std::string& notes) {
    return xmlPropertyList(PropertyList(PropertyList::Dictionary{{"version", version}, {"notes", notes}}));
}

// The pointer leads into the vector of windows, so a later check that adds a window may invalidate
// it.
const SimulatedUpdateFramework::UpdateWindow* SimulatedUpdateFramework::openUpdateWindow() const {
    for (const auto& janela : estado_->janelas)
        if (janela.open) return &janela;
    return nullptr;
}

std::string SimulatedUpdateFramework::UpdateWindow::heading() const {
    return "A new version of " + applicationName + " is available!";
}

std::string SimulatedUpdateFramework::UpdateWindow::versionsLine() const {
    return applicationName + " " + version + " is now available—you have " + installedVersion +
           ". Would you like to download it now?";
}

// Windows are only marked closed and stay in the list as a history; this lets canCheckForUpdates
// succeed again.
void SimulatedUpdateFramework::closeUpdateWindow() {
    for (auto& janela : estado_->janelas) janela.open = false;
}

bool SimulatedUpdateFramework::isNewer(const std::string& offered, const std::string& installed) {
    auto a = numeros(offered), b = numeros(installed);
    auto n = std::max(a.size(), b.size());
    // Padding matters because a longer vector beats its own prefix: without it "1.0" would be
    // newer than "1". Padded, both are 1, 0 and neither is newer.
    a.resize(n, 0);
    b.resize(n, 0);
    return a > b;
}

}  // namespace plataforma::simulada
