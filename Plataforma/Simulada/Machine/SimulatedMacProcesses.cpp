// The machine's side of the app's bundle on the disk, other copies of the app, opening an app
// through Launch Services, and crash reports left for the app to find.

#include <ctime>

#include "Plataforma/Simulada/Machine/SimulatedBundle.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

constexpr auto quarentena = "com.apple.quarantine";

bool deUmDownload(const std::string& caminho) {
    return caminho.starts_with("/Volumes/") || caminho.find("/AppTranslocation/") != std::string::npos;
}

std::string nomeDe(const std::string& caminho) { return caminho.substr(caminho.find_last_of('/') + 1); }

}  // namespace

// The bundle the app runs from: its Info.plist and its executable. One opened from a disk image or
// a translocated place carries the quarantine a download gives (a choice: the real attribute comes
// from the browser that downloaded the image), and a disk image is read-only.
void SimulatedMac::escreverOPacote() {
    SimulatedBundle pacote(options_.bundlePath, log_, options_.systemLanguages, options_.resources);
    if (auto nome = pacote.objectForInfoDictionaryKey("CFBundleExecutable"); nome && nome->text())
        executavel_ = *nome->text();
    nomeDoApp_ = executavel_;
    if (auto nome = pacote.objectForInfoDictionaryKey("CFBundleName"); nome && nome->text())
        nomeDoApp_ = *nome->text();
    infoDoApp_ = readRegularFile(options_.resources / "Info.plist").value_or(Data());
    const auto& caminho = options_.bundlePath;
    files_.writeFile(caminho + "/Contents/Info.plist", infoDoApp_);
    files_.writeFile(caminho + "/Contents/MacOS/" + executavel_, dataFromText("executable"));
    if (deUmDownload(caminho)) files_.setExtendedAttribute(caminho, quarentena, true);
    if (caminho.starts_with("/Volumes/")) {
        const auto volume = caminho.substr(0, caminho.find('/', std::string("/Volumes/").size()));
        files_.setReadOnly(volume, true);
    }
}

ProcessDescription SimulatedMac::descricaoDoApp(ActivationPolicy politica) const {
    return {bundleIdentifier_, options_.bundlePath, politica, nomeDoApp_,
            options_.bundlePath + "/Contents/MacOS/" + executavel_};
}

int SimulatedMac::startOtherCopy(OtherCopy copy) {
    const int pid = nextPid_++;
    SimulatedRunningApplications::Process copia;
    copia.kind = SimulatedRunningApplications::Kind::copy;
    copia.processIdentifier = pid;
    // An agent, as the app itself becomes once it starts.
    copia.description = descricaoDoApp(ActivationPolicy::accessory);
    copia.owner = bundleIdentifier_;
    copia.launched = agoraDaPessoa().addingTimeInterval(-copy.startedSecondsAgo);
    copia.quitsAfter = copy.quitsAfter;
    processes_.add(std::move(copia));
    return pid;
}

void SimulatedMac::lancarDe(const std::string& caminho) {
    clock_.after(0.2, [this, caminho] {
        if (processo_ || !entrada_) return;
        options_.bundlePath = caminho;
        launch(entrada_);
    });
}

// Launch Services: an app is a folder with Contents/Info.plist. The app's own bundle (an Info.plist
// like its own) starts as a new run; while the app runs, a new instance asked for starts only once
// the run has ended, as the machine runs one process of the app at a time (a choice: a Mac starts
// it at once). Without a new instance the running app is only brought forward. Any other app is
// recorded and opens nothing.
void SimulatedMac::abrirApp(const std::string& caminho, Workspace::OpenConfiguration configuracao,
                            std::function<void(std::optional<std::string>)> aoTerminar) {
    std::optional<std::string> erro;
    auto info = files_.contentsAt(caminho + "/Contents/Info.plist");
    if (!info)
        erro = "The application \xE2\x80\x9C" + nomeDe(caminho) + "\xE2\x80\x9D can\xE2\x80\x99t be opened.";
    else if (*info == infoDoApp_ && (!processo_ || configuracao.createsNewApplicationInstance)) {
        if (processo_)
            abrirQuandoAcabar_ = caminho;
        else
            lancarDe(caminho);
    }
    // The completion handler runs on a queue of the system's, off the main thread.
    backgroundQueue().async([aoTerminar = std::move(aoTerminar), erro] { aoTerminar(erro); }, [] {});
}

std::string SimulatedMac::diagnosticReportsFolder() const {
    return files_.homeDirectory() + "/Library/Logs/DiagnosticReports";
}

std::string SimulatedMac::leaveCrashReport(std::optional<Date> modified, const std::string& bugType) {
    const Date quando = modified.value_or(agoraDaPessoa());
    const auto segundos = static_cast<std::time_t>(quando.secondsSince1970);
    std::tm partes{};
    gmtime_r(&segundos, &partes);
    char data[32];
    std::strftime(data, sizeof data, "%Y-%m-%d-%H%M%S", &partes);
    char carimbo[40];
    std::strftime(carimbo, sizeof carimbo, "%Y-%m-%d %H:%M:%S.00 +0000", &partes);
    auto caminho = diagnosticReportsFolder() + "/" + executavel_ + "-" + data + ".ips";
    // Two JSON documents: a one-line header, then the report itself.
    auto texto = std::string(R"({"app_name":")") + executavel_ + R"(","timestamp":")" + carimbo +
                 R"(","app_version":"1.0","bug_type":")" + bugType + R"(","bundleID":")" + bundleIdentifier_ +
                 R"j(","os_version":"macOS 14.5 (23F79)","name":")j" + executavel_ + "\"}\n" +
                 R"({"exception":{"type":"EXC_BAD_ACCESS","signal":"SIGSEGV"},"procName":")" + executavel_ +
                 "\"}\n";
    files_.writeFile(caminho, dataFromText(texto), quando);
    return caminho;
}

}  // namespace plataforma::simulada
