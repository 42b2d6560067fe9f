#include "Plataforma/Simulada/Machine/SimulatedUpdateFramework.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "Plataforma/Simulada/Machine/StringsFile.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

struct Oferta {
    std::string versao;
    // By localisation; a single text under "".
    std::map<std::string, std::string> notas;
};

// The feed file: absent when it cannot be read or offers no version.
std::optional<Oferta> lerFeed(const std::filesystem::path& caminho) {
    auto bytes = readRegularFile(caminho);
    if (!bytes) return std::nullopt;
    auto lista = readPropertyList(*bytes);
    if (!lista) return std::nullopt;
    auto* versao = lista->find("version");
    if (!versao || !versao->text() || versao->text()->empty()) return std::nullopt;
    Oferta oferta{*versao->text(), {}};
    if (auto* notas = lista->find("notes"); notas && notas->text()) oferta.notas[""] = *notas->text();
    if (auto* notas = lista->find("notes"); notas && notas->dictionary())
        for (const auto& [idioma, texto] : *notas->dictionary())
            if (texto.text()) oferta.notas[idioma] = *texto.text();
    return oferta;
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
    while (i <= versao.size()) {
        auto fim = versao.find('.', i);
        if (fim == std::string::npos) fim = versao.size();
        unsigned long long n = 0;
        for (auto j = i; j < fim && std::isdigit(static_cast<unsigned char>(versao[j])); ++j)
            n = std::min(n * 10 + static_cast<unsigned>(versao[j] - '0'), 1'000'000'000ULL);
        lista.push_back(n);
        i = fim + 1;
    }
    return lista;
}

// "1.0" → "1.1": the version after the installed one.
std::string seguinte(const std::string& instalada) {
    auto partes = numeros(instalada);
    partes.back() += 1;
    std::string texto;
    for (auto n : partes) texto += (texto.empty() ? "" : ".") + std::to_string(n);
    return texto;
}

// The notes in the app's language: its first preferred localisation, else English, else the text
// given for every language, else any.
std::string notasNoIdioma(const std::map<std::string, std::string>& notas, const Bundle& bundle) {
    const auto preferidas = bundle.preferredLocalizations();
    std::vector<std::string> ordem;
    if (!preferidas.empty()) ordem.push_back(preferidas.front());
    ordem.insert(ordem.end(), {"en", ""});
    for (const auto& idioma : ordem)
        if (auto achada = notas.find(idioma); achada != notas.end()) return achada->second;
    return notas.empty() ? std::string() : notas.begin()->second;
}

// "%@" in turn, or "%1$@" by position, replaced by the arguments; "%%" is a percent sign.
std::string formatar(const std::string& modelo, const std::vector<std::string>& argumentos) {
    std::string saida;
    std::size_t seguinte = 0;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        if (modelo[i] != '%' || i + 1 >= modelo.size()) {
            saida += modelo[i];
            continue;
        }
        if (modelo[i + 1] == '%') {
            saida += '%';
            ++i;
            continue;
        }
        if (modelo[i + 1] == '@') {
            if (seguinte < argumentos.size()) saida += argumentos[seguinte];
            ++seguinte;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t posicao = 0;
        while (j < modelo.size() && std::isdigit(static_cast<unsigned char>(modelo[j])) && posicao < 100)
            posicao = posicao * 10 + static_cast<std::size_t>(modelo[j++] - '0');
        if (posicao > 0 && j + 1 < modelo.size() && modelo[j] == '$' && modelo[j + 1] == '@') {
            if (posicao <= argumentos.size()) saida += argumentos[posicao - 1];
            i = j + 1;
            continue;
        }
        saida += modelo[i];
    }
    return saida;
}

std::string traduzido(const SimulatedUpdateFramework::Texts& textos, std::string_view ingles) {
    auto achado = textos.find(ingles);
    return achado != textos.end() ? achado->second : std::string(ingles);
}

}  // namespace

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
        ++registro.checks;
        if (!canCheckForUpdates()) return;
        auto instalada = textoDoInfo(estado_->bundle, "CFBundleShortVersionString", "0");
        auto oferta = lerOferta(instalada);
        const auto& textos = textosDoApp(*estado_);
        auto nome = textoDoInfo(estado_->bundle, "CFBundleName", "The app");
        if (oferta && isNewer(oferta->versao, instalada)) {
            if (auto d = janelas_.lock()) d->standardUserDriverWillHandleShowingUpdate(true);
            estado_->janelas.push_back({oferta->versao, notasNoIdioma(oferta->notas, estado_->bundle), true,
                                        nome, instalada, textos});
            return;
        }
        if (auto d = janelas_.lock()) d->standardUserDriverWillShowModalAlert();
        if (oferta)
            estado_->alerts.runModal(
                {traduzido(textos, upToDateTitleKey),
                 formatar(traduzido(textos, "%@ %@ is currently the newest version available."),
                          {nome, instalada}),
                 {}});
        else
            estado_->alerts.runModal(
                {traduzido(textos, errorTitleKey),
                 traduzido(textos,
                           "An error occurred in retrieving update information. Please try again later."),
                 {}});
    }

    bool canCheckForUpdates() const override {
        if (!estado_->controles[indice_].started) return false;
        return std::none_of(estado_->janelas.begin(), estado_->janelas.end(),
                            [](const UpdateWindow& j) { return j.open; });
    }

    static const Texts& textosDoApp(Estado& estado) {
        if (!estado.textos) {
            estado.textos.emplace();
            const auto preferidas = estado.bundle.preferredLocalizations();
            if (!preferidas.empty())
                if (auto caminho =
                        estado.bundle.pathForResource("Updates", "strings", preferidas.front() + ".lproj"))
                    if (auto bytes = readRegularFile(*caminho)) *estado.textos = parseStrings(*bytes).entries;
        }
        return *estado.textos;
    }

private:
    // What the feed offers now: the file when one is given (absent when it does not read), else
    // the simulated feed: its newer version, or the installed one.
    std::optional<Oferta> lerOferta(const std::string& instalada) const {
        if (estado_->feed) return lerFeed(*estado_->feed);
        if (!estado_->oferta) return Oferta{instalada, {}};
        return Oferta{estado_->oferta->version.value_or(seguinte(instalada)), estado_->oferta->notes};
    }

    std::shared_ptr<Estado> estado_;
    std::size_t indice_;
    // Kept as the framework keeps it; none of its optional calls is modelled.
    std::weak_ptr<UpdaterDelegate> delegado_;
    std::weak_ptr<UpdaterUserDriverDelegate> janelas_;
};

SimulatedUpdateFramework::SimulatedUpdateFramework(const Bundle& bundle, AlertPresenter& alerts,
                                                   std::optional<std::filesystem::path> feed,
                                                   std::optional<Offer> offer)
    : estado_(
          std::make_shared<Estado>(Estado{bundle, alerts, std::move(feed), std::move(offer), {}, {}, {}})) {}

std::string SimulatedUpdateFramework::localized(std::string_view english) const {
    return traduzido(Controle::textosDoApp(*estado_), english);
}

std::shared_ptr<UpdaterController> SimulatedUpdateFramework::makeStandardUpdaterController(
    bool startingUpdater, std::shared_ptr<UpdaterDelegate> updaterDelegate,
    std::shared_ptr<UpdaterUserDriverDelegate> userDriverDelegate) {
    ControllerRecord registro{startingUpdater, std::nullopt, 0};
    if (startingUpdater && userDriverDelegate)
        registro.gentleReminders = userDriverDelegate->supportsGentleScheduledUpdateReminders();
    estado_->controles.push_back(registro);
    return std::make_shared<Controle>(estado_, estado_->controles.size() - 1, updaterDelegate,
                                      userDriverDelegate);
}

std::string SimulatedUpdateFramework::feedFor(const std::string& version, const std::string& notes) {
    return xmlPropertyList(PropertyList(PropertyList::Dictionary{{"version", version}, {"notes", notes}}));
}

const SimulatedUpdateFramework::UpdateWindow* SimulatedUpdateFramework::openUpdateWindow() const {
    for (const auto& janela : estado_->janelas)
        if (janela.open) return &janela;
    return nullptr;
}

std::string SimulatedUpdateFramework::UpdateWindow::windowTitle() const {
    return traduzido(texts, windowTitleKey);
}
std::string SimulatedUpdateFramework::UpdateWindow::notesTitle() const {
    return traduzido(texts, notesTitleKey);
}
std::string SimulatedUpdateFramework::UpdateWindow::skipButton() const {
    return traduzido(texts, skipButtonKey);
}
std::string SimulatedUpdateFramework::UpdateWindow::remindButton() const {
    return traduzido(texts, remindButtonKey);
}
std::string SimulatedUpdateFramework::UpdateWindow::installButton() const {
    return traduzido(texts, installButtonKey);
}

std::string SimulatedUpdateFramework::UpdateWindow::heading() const {
    return formatar(traduzido(texts, "A new version of %@ is available!"), {applicationName});
}

std::string SimulatedUpdateFramework::UpdateWindow::versionsLine() const {
    return formatar(
        traduzido(texts, "%@ %@ is now available\xE2\x80\x94you have %@. Would you like to download it now?"),
        {applicationName, version, installedVersion});
}

void SimulatedUpdateFramework::closeUpdateWindow() {
    for (auto& janela : estado_->janelas) janela.open = false;
}

bool SimulatedUpdateFramework::isNewer(const std::string& offered, const std::string& installed) {
    auto a = numeros(offered), b = numeros(installed);
    auto n = std::max(a.size(), b.size());
    a.resize(n, 0);
    b.resize(n, 0);
    return a > b;
}

}  // namespace plataforma::simulada
