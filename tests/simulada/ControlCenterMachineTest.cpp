// The simulated macOS 27's strict rules around the list of apps allowed in the menu bar: the
// protection of the Control Center file in its group container, security-scoped bookmarks, the formats of a
// serialised list, the agents that miss changes after the preferences daemon restarted, and the kernel's
// process table.

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"

namespace plataforma::simulada {
namespace {

// Only the version is set; the other options keep their defaults.
SimulatedMac::Options macOS27() {
    SimulatedMac::Options opcoes;
    opcoes.systemVersion = {27, 0, 0};
    return opcoes;
}

// Gives each test a fresh Mac with the desktop installed. Members are initialised in the order of
// their declaration, and that order carries weight: the domain is cut from the path, and the scope
// needs the Mac's platform. The desktop comes last, in the constructor's body, when the scope is
// already in place.
class MacOS27 : public ::testing::Test {
protected:
    MacOS27() : mac(macOS27()), escopo(mac.platform()) { installBuiltInDesktop(mac); }

    const std::string arquivo = controlCenterFilePath();
    // The same list is reached in two ways: file calls take the whole path, preferences calls take
    // it without its last 6 characters. A file name with an ending of another length would need
    // another number here.
    const std::string dominio = arquivo.substr(0, arquivo.size() - 6);
    SimulatedMac mac;
    PlatformScope escopo;
};

TEST_F(MacOS27, theFileReadsOnlyOnceChosenOrItsAccessStartedAndOnlyInThatProcess) {
    auto& arquivos = mac.fileSystem();
    auto& marcadores = mac.securityScopedBookmarks();
    // Reads afresh at each call, so the same question can be put before and after access is
    // granted.
    auto copiar = [&] {
        return mac.preferences().copyValue("trackedApplications", dominio, PreferencesUser::currentUser,
                                           PreferencesHost::anyHost);
    };
    EXPECT_FALSE(arquivos.contentsAtPath(arquivo));
    EXPECT_EQ(arquivos.openForReading(arquivo, true), nullptr);
    EXPECT_FALSE(copiar());
    EXPECT_FALSE(
        mac.preferences().synchronize(dominio, PreferencesUser::currentUser, PreferencesHost::anyHost));
    // Even making a bookmark needs access first. The same call succeeds below, once the file has
    // been chosen.
    EXPECT_FALSE(marcadores.create(arquivo).bookmark);
    EXPECT_FALSE(marcadores.startAccessing(arquivo));

    // The answer is queued beforehand because runModal returns only with one. Choosing the file in
    // the panel is what grants the access; no other call comes between the refusals above and the
    // reads below.
    mac.openPanels().answerNextPanel({OpenPanelAnswer::How::click, arquivo});
    ASSERT_EQ(mac.openPanels().runModal({}).paths, std::vector<std::string>{arquivo});
    EXPECT_TRUE(arquivos.contentsAtPath(arquivo));
    EXPECT_TRUE(copiar() && copiar()->data());
    auto marcador = marcadores.create(arquivo).bookmark;
    ASSERT_TRUE(marcador);

    // A new process: nothing until the bookmark is resolved and its access started.
    mac.launch(nullptr);
    // The access won through the panel ended with the process that had it, and starting access on
    // the bare path is refused until the bookmark has been resolved.
    EXPECT_FALSE(arquivos.contentsAtPath(arquivo));
    EXPECT_FALSE(marcadores.startAccessing(arquivo));
    auto resolvido = marcadores.resolve(*marcador);
    ASSERT_EQ(resolvido.path, arquivo);
    EXPECT_FALSE(resolvido.stale);
    EXPECT_FALSE(arquivos.contentsAtPath(arquivo)) << "resolving alone grants nothing";
    // Both steps are needed, in this order: resolve, then start. The same call failed before the
    // resolving.
    EXPECT_TRUE(marcadores.startAccessing(arquivo));
    EXPECT_TRUE(arquivos.contentsAtPath(arquivo));
}

TEST_F(MacOS27, aBookmarkGoesStaleAndOneOfAFileGoneOrOfOtherBytesDoesNotResolve) {
    auto& marcadores = mac.securityScopedBookmarks();
    // Grants access directly, as a choice in the panel would; without it no bookmark could be
    // made.
    marcadores.chosen(arquivo);
    auto marcador = *marcadores.create(arquivo).bookmark;
    // Touches the bookmarks that already exist. The old one still resolves to its path but is
    // marked stale, and one created afterwards is fresh, so the way out of staleness is to create
    // the bookmark again.
    marcadores.makeBookmarksStale();
    auto velho = marcadores.resolve(marcador);
    EXPECT_EQ(velho.path, arquivo);
    EXPECT_TRUE(velho.stale);
    EXPECT_FALSE(marcadores.resolve(*marcadores.create(arquivo).bookmark).stale);

    EXPECT_FALSE(marcadores.resolve(dataFromText("outra coisa")).path);
    mac.fileSystem().trashItem(arquivo);
    // The same bytes resolved a moment ago. With the file in the trash they yield no path but an
    // error text.
    auto sumido = marcadores.resolve(marcador);
    EXPECT_FALSE(sumido.path);
    EXPECT_FALSE(sumido.error.empty());
}

TEST(PropertyListSerializationFormats, theFormatComesFromTheBytesAndOpenStepIsNotWritten) {
    SimulatedPropertyListSerialization serializacao;
    const PropertyList valor(PropertyList::Array{"a", 1, true});
    for (auto formato : {PropertyListFormat::binary, PropertyListFormat::xml}) {
        auto dados = serializacao.data(valor, formato);
        ASSERT_TRUE(dados);
        // Starts as a format that neither case writes, so a reader that forgot to report the
        // format would be caught.
        auto lido = PropertyListFormat::openStep;
        EXPECT_EQ(serializacao.propertyList(*dados, lido), valor);
        EXPECT_EQ(lido, formato);
    }
    EXPECT_FALSE(serializacao.data(valor, PropertyListFormat::openStep));
    // A failed read must leave the caller's format alone. The first input is OpenStep text; the
    // second has the binary signature but a body cut short, so the signature alone is not enough.
    auto intacto = PropertyListFormat::binary;
    EXPECT_FALSE(serializacao.propertyList(dataFromText("(a, b)"), intacto));
    EXPECT_FALSE(serializacao.propertyList(dataFromText("bplist00 cut short"), intacto));
    EXPECT_EQ(intacto, PropertyListFormat::binary);
}

TEST_F(MacOS27, anAgentRunningWhenTheDaemonRestartedMissesWritesUntilItIsRestarted) {
    auto& agentes = mac.systemAgents();
    // The helper below reads the file directly and dereferences the result, so access has to be
    // granted first.
    mac.securityScopedBookmarks().chosen(arquivo);
    auto esconderNuvem = [&] {
        // Changes the list as a client would: read and decode it, edit one entry, encode it again
        // and store it through the preferences.
        auto lido = readTrackedApplications(*mac.fileSystem().contentsAt(arquivo));
        // The entries that carry a location sit at the odd indexes, so the walk starts at 1 and
        // goes by 2. An entry without the nested keys would be dereferenced as null.
        for (std::size_t i = 1; i < lido->list.size(); i += 2)
            if (*lido->list[i].find("location")->find("bundle")->find("_0")->text() == "com.exemplo.nuvem")
                (*lido->list[i].dictionary())["isAllowed"] = false;
        // The list is stored as serialised data inside the preference, not as a plain array, and
        // in the format it was read in.
        mac.preferences().setValue(
            "trackedApplications",
            PropertyList(*mac.propertyListSerialization().data(PropertyList(lido->list), lido->format)),
            dominio, PreferencesUser::currentUser, PreferencesHost::anyHost);
        mac.preferences().synchronize(dominio, PreferencesUser::currentUser, PreferencesHost::anyHost);
    };
    // Kept to tell the restarted agent from the old one and to signal a process that has ended.
    const auto antigo = *agentes.pidOf(SystemAgents::menuBarAgent);
    agentes.restartPreferencesDaemon();
    mac.advance(SystemAgents::restartDelay);
    // The daemon's return does not reconnect an agent that was running before; the agent itself
    // has to start again.
    EXPECT_FALSE(agentes.connected(SystemAgents::menuBarAgent));

    esconderNuvem();
    EXPECT_TRUE(mac.findItem("Nuvem")->visible) << "a disconnected agent keeps the list it read";

    ASSERT_EQ(mac.systemCalls().kill(antigo, SIGTERM), 0);
    // Between its end and the restart delay the agent has no process at all, so a pid may be
    // missing and must be checked before use.
    EXPECT_FALSE(agentes.pidOf(SystemAgents::menuBarAgent));
    mac.advance(SystemAgents::restartDelay);
    ASSERT_TRUE(agentes.pidOf(SystemAgents::menuBarAgent));
    EXPECT_NE(*agentes.pidOf(SystemAgents::menuBarAgent), antigo);
    // The new process connects and reads the list as it now stands, so the write made in the
    // meantime takes effect without being repeated.
    EXPECT_TRUE(agentes.connected(SystemAgents::menuBarAgent));
    auto nuvem = *mac.findItem("Nuvem");
    EXPECT_FALSE(nuvem.visible);
    EXPECT_EQ(nuvem.frame.origin.x, 0) << "given no slot, its window stays at its first frame";
    // The old pid is not handed on to the new process, so signalling it fails.
    EXPECT_EQ(mac.systemCalls().kill(antigo, SIGTERM), -1);
}

TEST_F(MacOS27, controlCenterShowsEachIconByItsOwnFlagsOnceItSeesTheWrite) {
    auto& preferencias = mac.preferences();
    // Writes for the current user and current host, the combination that Control Center's icons
    // obey, and synchronises at once.
    auto ajustar = [&](const char* chave, int valor) {
        preferencias.setValue(chave, PropertyList(valor), "com.apple.controlcenter",
                              PreferencesUser::currentUser, PreferencesHost::currentHost);
        preferencias.synchronize("com.apple.controlcenter", PreferencesUser::currentUser,
                                 PreferencesHost::currentHost);
    };
    // In this test 8 takes an icon off the bar and 2 puts it back.
    ajustar("WiFi", 8);
    EXPECT_EQ(mac.menuBarText(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes "
              "Spotlight Bateria Central 09:00");
    // Another host's setting, or the setting for any host, is not this Mac's.
    preferencias.setValue("Battery", PropertyList(8), "com.apple.controlcenter", PreferencesUser::currentUser,
                          PreferencesHost::anyHost);
    preferencias.synchronize("com.apple.controlcenter", PreferencesUser::currentUser,
                             PreferencesHost::anyHost);
    EXPECT_TRUE(mac.findItem("Bateria")->visible);

    // Same course as for the menu bar agent: after the daemon's restart the write of 2 goes
    // unnoticed, and Wi-Fi stays hidden until Control Center has been ended and has read its
    // settings anew.
    mac.systemAgents().restartPreferencesDaemon();
    mac.advance(SystemAgents::restartDelay);
    ajustar("WiFi", 2);
    EXPECT_FALSE(mac.findItem("Wi-Fi")->visible) << "Control Center missed the write";
    mac.systemCalls().kill(*mac.systemAgents().pidOf(SystemAgents::controlCenter), SIGTERM);
    mac.advance(SystemAgents::restartDelay);
    EXPECT_TRUE(mac.findItem("Wi-Fi")->visible);
}

// Control Center is one process: the agent kill reaches owns Wi-Fi, Battery and its own item.
TEST_F(MacOS27, endingControlCentersAgentTakesItsItemsOffUntilItStartsAgainAndTheirOldElementsGoInvalid) {
    // Needed before the elements below can be read.
    mac.privacyGrants().setAccessibilityTrusted(true);
    const int pid = *mac.systemAgents().pidOf(SystemAgents::controlCenter);
    auto apps = mac.workspace().runningApplicationsWithBundleIdentifier("com.apple.controlcenter");
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps.front()->processIdentifier(), pid) << "the one process is the workspace's too";
    auto& ax = mac.accessibility();
    // The way to the items is application, extras menu bar, children. Each step is asserted before
    // its value is unpacked, as std::get throws when the variant holds something else.
    auto barra = ax.copyAttributeValue(*ax.createApplication(pid), "AXExtrasMenuBar");
    ASSERT_TRUE(barra.ok());
    auto filhos = ax.copyAttributeValue(*std::get<AXUIElementRef>(barra.value), "AXChildren");
    ASSERT_TRUE(filhos.ok());
    const auto antigos = std::get<std::vector<AXUIElementRef>>(filhos.value);
    ASSERT_EQ(antigos.size(), 3u);
    // Noted before the process ends, to compare with the place Wi-Fi takes after the restart.
    const auto wifi = mac.findItem("Wi-Fi")->frame;

    ASSERT_EQ(mac.systemCalls().kill(pid, SIGKILL), 0);
    // The clock stays: it does not belong to the process that ended. The other apps' icons keep
    // their order.
    EXPECT_EQ(mac.menuBarText(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
              "09:00");
    EXPECT_TRUE(mac.workspace().runningApplicationsWithBundleIdentifier("com.apple.controlcenter").empty());
    // While no process runs, any error will do. After the restart the check is stricter and asks
    // for cannotComplete.
    for (const auto& antigo : antigos)
        EXPECT_NE(ax.copyAttributeValue(*antigo, "AXPosition").error, AXError::success);

    mac.advance(SystemAgents::restartDelay);
    // Asserted before it is dereferenced: were the agent not back yet, there would be no pid.
    const auto novo = mac.systemAgents().pidOf(SystemAgents::controlCenter);
    ASSERT_TRUE(novo);
    EXPECT_NE(*novo, pid);
    EXPECT_EQ(mac.menuBarText(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
              "Wi-Fi Bateria Central 09:00");
    EXPECT_EQ(mac.findItem("Wi-Fi")->frame, wifi) << "back where it stood";
    // Elements of the process that ended stay dead: they do not reach the new items.
    for (const auto& antigo : antigos)
        EXPECT_EQ(ax.copyAttributeValue(*antigo, "AXPosition").error, AXError::cannotComplete);
    // The new items answer as the old ones did, menu extras included.
    barra = ax.copyAttributeValue(*ax.createApplication(*novo), "AXExtrasMenuBar");
    ASSERT_TRUE(barra.ok());
    filhos = ax.copyAttributeValue(*std::get<AXUIElementRef>(barra.value), "AXChildren");
    ASSERT_TRUE(filhos.ok());
    const auto novos = std::get<std::vector<AXUIElementRef>>(filhos.value);
    ASSERT_EQ(novos.size(), 3u);
    // A set, so the order of the items does not matter.
    std::set<std::string> extras;
    for (const auto& item : novos) {
        // The identifier is on the item's first child, not on the item itself.
        auto filho = ax.copyAttributeValue(*item, "AXChildren");
        ASSERT_TRUE(filho.ok());
        auto id = ax.copyAttributeValue(*std::get<std::vector<AXUIElementRef>>(filho.value).front(),
                                        "AXIdentifier");
        // An item without an identifier is skipped here, but its name is then absent from the set
        // and the comparison below fails.
        if (id.ok()) extras.insert(std::get<std::string>(id.value));
    }
    EXPECT_EQ(extras,
              (std::set<std::string>{"com.apple.menuextra.battery", "com.apple.menuextra.controlcenter",
                                     "com.apple.menuextra.wifi"}));
}

TEST_F(MacOS27, theProcessTableListsTheAgentsWithTheirStartTimesAndGrowsBetweenCalls) {
    auto& sistema = mac.systemCalls();
    std::size_t tamanho = 0;
    // With no buffer the call only reports the size needed, in bytes.
    ASSERT_EQ(sistema.processesOfUser(sistema.getuid(), nullptr, &tamanho), 0);
    std::vector<SystemCalls::ProcessRecord> registros(tamanho / sizeof(SystemCalls::ProcessRecord));
    // One more process between the two calls leaves the buffer a record short, as can happen
    // whenever the size is asked for first.
    mac.addApp("com.exemplo.nova", "Nova");
    std::size_t cabe = registros.size() * sizeof(SystemCalls::ProcessRecord);
    EXPECT_EQ(sistema.processesOfUser(sistema.getuid(), registros.data(), &cabe), -1);
    EXPECT_EQ(errno, ENOMEM);
    // After the failure the size still equals the buffer's and not the larger one needed, so a
    // caller has to ask again or add room on its own.
    EXPECT_EQ(cabe, tamanho);

    // Eight spare records leave room for the new process and a few more.
    registros.resize(registros.size() + 8);
    cabe = registros.size() * sizeof(SystemCalls::ProcessRecord);
    ASSERT_EQ(sistema.processesOfUser(sistema.getuid(), registros.data(), &cabe), 0);
    // On success the size is what was filled in, so the unused records at the end are dropped
    // before the table is read.
    registros.resize(cabe / sizeof(SystemCalls::ProcessRecord));
    // Keyed by command name; of two processes with the same name the later record would remain.
    std::map<std::string, SystemCalls::ProcessRecord> porNome;
    for (const auto& r : registros) porNome[r.command] = r;
    for (const auto* nome : {"cfprefsd", "MenuBarAgent", "ControlCenter", "Nova"})
        EXPECT_TRUE(porNome.contains(nome)) << nome;
    EXPECT_EQ(porNome["MenuBarAgent"].pid, *mac.systemAgents().pidOf(SystemAgents::menuBarAgent));
    // The daemon was running before Nova was added, and its start time has to show it.
    EXPECT_LT(porNome["cfprefsd"].startSeconds, porNome["Nova"].startSeconds);
    // A user without processes is no error: the call succeeds with a size of 0.
    std::size_t outro = 0;
    ASSERT_EQ(sistema.processesOfUser(sistema.getuid() + 1, nullptr, &outro), 0);
    EXPECT_EQ(outro, 0u);
}

}  // namespace
}  // namespace plataforma::simulada
