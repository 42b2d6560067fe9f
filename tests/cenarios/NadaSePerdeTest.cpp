// Nothing the app hides is ever lost: the list and the icons' settings belong to the system, and
// whatever way a collapse ends (an expand, a quit, SIGTERM, a kill -9 at any write), the next expand
// or launch gives back every app and icon the app hid, and leaves the rest of the file as found.

#include <csignal>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/SimulatedPreferences.h"
#include "VelarimCore/ListaDaBarra.h"
#include "tests/apoio/ConsertoDaLista.h"
#include "tests/apoio/ListasGeradas.h"
#include "tests/cenarios/ListaComoAchada.h"
#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

using plataforma::PreferencesHost;
using plataforma::PropertyList;
using plataforma::PropertyListFormat;
using plataforma::ModifierFlags::command;
using plataforma::simulada::RunEnd;
using plataforma::simulada::SimulatedPreferences;

class NadaSePerde : public NoMacOS27 {
protected:
    // The arrow right of the system's items but Control Center: a collapse hides twelve apps through
    // the list and Spotlight, Wi-Fi and Battery through their settings.
    void comASetaPertoDoRelogio() {
        comAcesso();
        ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", 1360));
        esperar(1);
        mac.log().clear();
    }
    std::optional<PropertyList> ajuste(const std::string& chave) {
        return mac.storage().value(
            SimulatedPreferences::storedName("com.apple.controlcenter", PreferencesHost::currentHost), chave);
    }
    // Every app allowed again, every icon's setting as the desktop had it, nothing on record.
    void tudoDevolvido(const std::string& onde) {
        EXPECT_TRUE(soEscondidos({})) << onde;
        for (const auto* chave : {"Spotlight", "WiFi", "Battery"})
            EXPECT_FALSE(ajuste(chave)) << onde << " " << chave;
        EXPECT_TRUE(guardados().empty()) << onde;
        auto sistema = mac.appDefaults().objectForKey("sistemaEscondido");
        EXPECT_TRUE(!sistema || sistema == PropertyList(PropertyList::Dictionary{})) << onde;
    }
};

TEST_P(NadaSePerde, ACollapseAndAnExpandLeaveEveryGeneratedListAsFound) {
    comAcesso();
    const auto elenco = elencoNoDisco(mac);
    const velarim::teste::RegrasDaLista regras = velarim::teste::regrasDo(elenco);
    const auto arquivoDaLista = arquivo();
    for (std::uint64_t semente = 1; semente <= 40; ++semente)
        for (auto formato : {PropertyListFormat::binary, PropertyListFormat::xml}) {
            const auto onde =
                "seed " + std::to_string(semente) + (formato == PropertyListFormat::xml ? " xml" : "");
            velarim::teste::EscolhasSemeadas escolhas(semente);
            velarim::teste::GeradorDeListas gerar(escolhas, elenco);
            const auto lista = gerar.lista();
            const auto& outras = outrasChaves();
            plataforma::simulada::installControlCenterList(mac, lista, formato, outras);
            auto consertada = lista;
            velarim::ListaDaBarra::consertarTodasAsVelhas(consertada, regras.executavelDe, regras.existe);

            clicarNaSeta();
            esperar(4);
            clicarNaSeta();
            esperar(1);
            EXPECT_TRUE(guardados().empty()) << onde;

            // The app's own collapse and expand give each row back exactly as found.
            esperarComoAchada(mac, arquivoDaLista, outras, formato, consertada, onde, true);
        }
    // The lists were hidden from and given back to, not merely left alone.
    EXPECT_GT(quantasComecam("recolher no macOS 27: divisa"), 80);
}

enum class Saida { sigterm, sair, comandoQ };

// An ordinary end during the follow-up rounds of a collapse gives everything back.
class SaidaNoMeio : public NadaSePerde {
protected:
    void terminarNoMeio(Saida saida) {
        comASetaPertoDoRelogio();
        clicarNaSeta();
        esperar(0.4);
        ASSERT_FALSE(guardados().empty());
        switch (saida) {
            case Saida::sigterm:
                mac.sendSignal(SIGTERM);
                mac.runUntilIdle();
                break;
            case Saida::sair:
                mac.quitApp();
                mac.runUntilIdle();
                break;
            case Saida::comandoQ:
                usarOMenu([](auto& sessao) { sessao.pressKey("q", command); });
                break;
        }
        ASSERT_FALSE(mac.isRunning());
        EXPECT_EQ(mac.runs().back().end, RunEnd::terminated);
        esperar(2);
        tudoDevolvido("after the end");
        EXPECT_EQ(barra(),
                  "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes "
                  "Spotlight Wi-Fi Bateria Central 09:00");
    }
};

TEST_P(SaidaNoMeio, ASigtermDuringTheFollowUpRoundsGivesEverythingBack) { terminarNoMeio(Saida::sigterm); }
TEST_P(SaidaNoMeio, AQuitDuringTheFollowUpRoundsGivesEverythingBack) { terminarNoMeio(Saida::sair); }
TEST_P(SaidaNoMeio, ACommandQDuringTheFollowUpRoundsGivesEverythingBack) { terminarNoMeio(Saida::comandoQ); }

// The process ends with SIGKILL right after each write of a collapse in turn: the list, the record
// of the hidden apps, each icon's setting and the record of the icons.
TEST_P(NadaSePerde, AKillAfterAnyWriteOfACollapseLosesNothing) {
    comASetaPertoDoRelogio();
    int passos = 0;
    std::optional<int> matarNo;
    auto passo = [&] {
        ++passos;
        if (matarNo && passos == *matarNo && mac.isRunning()) mac.sendSignal(SIGKILL);
    };
    mac.preferences().setAfterSynchronizeForTesting([&](const std::string&) { passo(); });
    auto ouvinte = mac.storage().addChangeListener([&](std::string_view dominio) {
        if (dominio == identificadorDoApp) passo();
    });

    // A whole collapse, to count its writes.
    clicarNaSeta();
    esperar(4);
    const int total = passos;
    ASSERT_GT(total, 8);
    clicarNaSeta();
    esperar(1);
    tudoDevolvido("after the counting collapse");

    for (int k = 1; k <= total; ++k) {
        const auto onde = "killed after write " + std::to_string(k);
        passos = 0;
        matarNo = k;
        clicarNaSeta();
        esperar(4);
        matarNo.reset();
        ASSERT_FALSE(mac.isRunning()) << onde;
        ASSERT_EQ(mac.runs().back().end, RunEnd::crashed) << onde;

        abrirOApp();
        tudoDevolvido(onde + ", at the next launch");
        // The launch collapses again by itself, and the person expands.
        esperar(2);
        EXPECT_FALSE(guardados().empty()) << onde;
        clicarNaSeta();
        esperar(1);
        tudoDevolvido(onde + ", after the expand");
    }
}

// The row of the app given: the first one it owns.
const PropertyList* linhaDoDono(const PropertyList::Array& lista, const std::string& dono) {
    for (std::size_t i = 1; i < lista.size(); i += 2)
        if (const auto* local = lista[i].find("location");
            local && local->find("bundle") && *local->find("bundle")->find("_0")->text() == dono)
            return &lista[i];
    return nullptr;
}

// Anexo runs from a disk image and has no row of its own: the row of a bundle that is not
// installed lists it by its executable.
class AnexoNaLinhaDeOutro : public NadaSePerde {
protected:
    const std::string pasta = "/Volumes/Anexo/Anexo.app";
    const std::string executavel = pasta + "/Contents/MacOS/Anexo";
    int anexo = 0;
    PropertyList::Array lista;

    void SetUp() override {
        using plataforma::simulada::bundleLocation;
        comAcesso();
        mac.fileSystem().writeFile(executavel, plataforma::dataFromText("executable"));
        anexo = mac.addApp("com.exemplo.anexo", {"com.exemplo.anexo", pasta,
                                                 plataforma::ActivationPolicy::regular, "Anexo", executavel});
        mac.addStatusItem({"com.exemplo.anexo", "Anexo", 28, "Item-0", 1500, "Anexo"});
        lista = listaNoDisco().list;
        lista.push_back(bundleLocation("com.exemplo.pacote"));
        lista.push_back(PropertyList::Dictionary{
            {"location", bundleLocation("com.exemplo.pacote")},
            {"menuItemLocations",
             PropertyList::Array{plataforma::simulada::executableLocation("file://" + executavel)}},
            {"isAllowed", true}});
        plataforma::simulada::installControlCenterList(mac, lista);
        esperar(1);
        ASSERT_NE(barra().find("Anexo"), std::string::npos) << barra();
    }
    std::optional<bool> permitido(const std::string& dono) {
        const auto agora = listaNoDisco().list;
        const auto* linha = linhaDoDono(agora, dono);
        return linha && linha->find("isAllowed") ? linha->find("isAllowed")->boolean() : std::nullopt;
    }
};

// After the collapse Anexo quits and goes to the Trash, the expand's write repairs the entry, and
// Anexo's route to that row is gone; the row comes back all the same.
TEST_P(AnexoNaLinhaDeOutro, TheRowItWasHiddenThroughIsGivenBackAfterItQuit) {
    clicarNaSeta();
    esperar(5);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_TRUE(temNoDiario("lista: com.exemplo.anexo na linha de com.exemplo.pacote")) << todoODiario();
    EXPECT_EQ(permitido("com.exemplo.pacote"), false);

    mac.quitOtherApp(anexo);
    mac.fileSystem().trashItem(pasta);
    clicarNaSeta();
    esperar(2);
    // The entry naming the program that is gone was repaired on the way: the one change.
    auto esperada = lista;
    (*esperada.back().dictionary())["menuItemLocations"] =
        PropertyList::Array{plataforma::simulada::bundleLocation("com.exemplo.pacote")};
    EXPECT_EQ(listaNoDisco().list, esperada) << "every row as found, the other app's row allowed again";
    EXPECT_TRUE(guardados().empty());
}

// While the collapse still follows the bar, the system gives Anexo a row of its own: the next round
// asks for Anexo again through the row it was hidden through and leaves the new row alone, so the
// expand leaves no row off.
TEST_P(AnexoNaLinhaDeOutro, ARowOfItsOwnThatComesMeanwhileIsNotSwitchedOffUnnoted) {
    clicarNaSeta();
    esperar(0.1);
    ASSERT_EQ(permitido("com.exemplo.pacote"), false);
    auto comLinhaPropria = listaNoDisco().list;
    comLinhaPropria.push_back(plataforma::simulada::bundleLocation("com.exemplo.anexo"));
    comLinhaPropria.push_back(PropertyList::Dictionary{
        {"location", plataforma::simulada::bundleLocation("com.exemplo.anexo")},
        {"menuItemLocations", PropertyList::Array{plataforma::simulada::bundleLocation("com.exemplo.anexo")}},
        {"isAllowed", true}});
    plataforma::simulada::installControlCenterList(mac, comLinhaPropria);
    esperar(5);

    clicarNaSeta();
    esperar(2);
    EXPECT_EQ(permitido("com.exemplo.pacote"), true);
    EXPECT_EQ(permitido("com.exemplo.anexo"), true);
    EXPECT_TRUE(soEscondidos({}));
    EXPECT_TRUE(guardados().empty());
}

// A row may come without a Boolean flag, and the menu bar's agent, which reads the list when it
// starts, may still show the app: the collapse switches the row off, and the expand gives it back
// without a flag, as it was.
TEST_P(NadaSePerde, ARowWithoutAFlagComesBackWithoutOne) {
    comAcesso();
    auto lista = listaNoDisco().list;
    auto* nuvem = const_cast<PropertyList*>(linhaDoDono(lista, "com.exemplo.nuvem"));
    nuvem->dictionary()->erase("isAllowed");
    mac.fileSystem().writeFile(
        arquivo(), plataforma::simulada::controlCenterFileBytes(lista, PropertyListFormat::binary));
    mac.preferences().forgetFiles();
    ASSERT_NE(barra().find("Nuvem"), std::string::npos) << barra();

    clicarNaSeta();
    esperar(5);
    EXPECT_EQ(linhaDoDono(listaNoDisco().list, "com.exemplo.nuvem")->find("isAllowed")->boolean(), false);
    clicarNaSeta();
    esperar(2);
    EXPECT_EQ(listaNoDisco().list, lista);
    EXPECT_TRUE(guardados().empty());
}

TEST_P(NadaSePerde, AFileThatNoLongerReadsStopsTheCollapseAndIsNeverWrittenOver) {
    comAcesso();
    const auto lixo = plataforma::dataFromText("não é uma lista");
    const auto listaQuebrada = plataforma::simulada::binaryPropertyList(
        PropertyList(PropertyList::Dictionary{{"trackedApplications", plataforma::dataFromText("lixo")}}));

    // The file itself no longer reads: the app asks for access again.
    mac.fileSystem().writeFile(arquivo(), lixo);
    mac.preferences().forgetFiles();
    mac.answerNextAlert(plataforma::alertSecondButtonReturn);
    clicarNaSeta();
    ASSERT_FALSE(mac.alertsShown().empty());
    EXPECT_EQ(mac.alertsShown().back().messageText, "Falta uma autorização para esconder os apps");
    EXPECT_EQ(*mac.fileSystem().contentsAt(arquivo()), lixo);

    // The file reads, but its list does not: a log line, nothing written or recorded.
    mac.fileSystem().writeFile(arquivo(), listaQuebrada);
    mac.preferences().forgetFiles();
    clicarNaSeta();
    esperar(2);
    EXPECT_TRUE(temNoDiario("lista: não deu para ler a lista")) << todoODiario();
    EXPECT_EQ(*mac.fileSystem().contentsAt(arquivo()), listaQuebrada);
    EXPECT_TRUE(guardados().empty());
    EXPECT_NE(barra().find("Nuvem"), std::string::npos) << barra();
}

TEST_P(NadaSePerde, AnExpandThatCannotReadTheListKeepsTheRecordForTheNextOne) {
    comAcesso();
    clicarNaSeta();
    esperar(2);
    const auto bom = *mac.fileSystem().contentsAt(arquivo());
    const auto listaQuebrada = plataforma::simulada::binaryPropertyList(
        PropertyList(PropertyList::Dictionary{{"trackedApplications", plataforma::dataFromText("lixo")}}));
    mac.fileSystem().writeFile(arquivo(), listaQuebrada);
    mac.preferences().forgetFiles();

    clicarNaSeta();
    EXPECT_EQ(quantasComecam("não deu para ler a lista ao devolver: seguem guardados com.exemplo.nuvem, "), 1)
        << todoODiario();
    EXPECT_EQ(guardados(), appsDaMesa);
    EXPECT_EQ(*mac.fileSystem().contentsAt(arquivo()), listaQuebrada);

    // The list reads again: the next expand gives them back.
    mac.fileSystem().writeFile(arquivo(), bom);
    mac.preferences().forgetFiles();
    clicarNaSeta();
    esperar(1);
    clicarNaSeta();
    esperar(1);
    EXPECT_TRUE(guardados().empty());
    EXPECT_TRUE(soEscondidos({}));
}

// The daemon fails to write the expand's list (the disk is full): the rows stay off on the disk, so
// the apps stay on record and the next expand gives them back.
TEST_P(NadaSePerde, AnExpandWhoseWriteFailsKeepsTheAppsOnRecord) {
    comAcesso();
    clicarNaSeta();
    esperar(2);
    mac.preferences().failNextSynchronize();
    clicarNaSeta();
    EXPECT_EQ(guardados(), appsDaMesa);
    EXPECT_TRUE(soEscondidos(appsDaMesa));

    clicarNaSeta();
    esperar(1);
    clicarNaSeta();
    esperar(1);
    EXPECT_TRUE(guardados().empty());
    EXPECT_TRUE(soEscondidos({}));
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, NadaSePerde, duasMaquinas(), nomeDaMaquina);
INSTANTIATE_TEST_SUITE_P(DuasMaquinas, SaidaNoMeio, duasMaquinas(), nomeDaMaquina);
INSTANTIATE_TEST_SUITE_P(DuasMaquinas, AnexoNaLinhaDeOutro, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
