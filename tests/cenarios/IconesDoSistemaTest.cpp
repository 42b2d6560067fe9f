// The system's own icons left of the arrow on macOS 27: a collapse hides each through its own
// setting and the expand writes back the value it had, or removes the key it did not have.

#include "Plataforma/Simulada/Storage/SimulatedPreferences.h"
#include "Velarim/IconesDoSistema.h"
#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

using plataforma::PreferencesHost;
using plataforma::PropertyList;
using plataforma::simulada::SimulatedPreferences;

class IconesDoSistemaNaLista : public NoMacOS27 {
protected:
    // The keyboard's item, which the built-in desktop lacks, between Spotlight and Wi-Fi; then the
    // person keeps the arrow right of the system's items but Control Center.
    void comTecladoEASetaPertoDoRelogio() {
        mac.addStatusItem({"com.apple.TextInputMenuAgent", "Teclado", 28, "Item-teclado", 140, "Teclado"});
        comAcesso();
        ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", 1360));
        esperar(1);
        ASSERT_EQ(barra(),
                  "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes "
                  "Spotlight Teclado Wi-Fi Bateria ›› Central 09:00");
        mac.log().clear();
    }
    static std::string porHost() {
        return SimulatedPreferences::storedName("com.apple.controlcenter", PreferencesHost::currentHost);
    }
    void ajuste(const std::string& chave, std::optional<PropertyList> valor) {
        if (valor)
            mac.storage().setValue(porHost(), chave, *valor);
        else
            mac.storage().removeValue(porHost(), chave);
    }
    std::optional<PropertyList> valor(const std::string& chave) {
        return mac.storage().value(porHost(), chave);
    }
    std::optional<PropertyList> tecladoVisivel() {
        return mac.storage().value("com.apple.TextInputMenu", "visible");
    }
};

TEST_P(IconesDoSistemaNaLista, EachIconIsHiddenByItsOwnSettingAndGivenBackWithItsEarlierValue) {
    comTecladoEASetaPertoDoRelogio();
    ajuste("Battery", PropertyList(18));
    ajuste("WiFi", std::nullopt);

    clicarNaSeta();
    esperar(2);
    EXPECT_EQ(barra(), "‹‹ Central 09:00");
    EXPECT_TRUE(temNoDiario("sistema escondido: spotlight, teclado, wifi, bateria")) << todoODiario();
    EXPECT_EQ(valor("Battery"), PropertyList(24));
    EXPECT_EQ(valor("WiFi"), PropertyList(8));
    EXPECT_EQ(valor("Spotlight"), PropertyList(8));
    EXPECT_EQ(tecladoVisivel(), PropertyList(false));
    EXPECT_EQ(mac.appDefaults().objectForKey("sistemaEscondido"),
              PropertyList(PropertyList::Dictionary{
                  {"bateria", 18}, {"spotlight", -1}, {"teclado", -1}, {"wifi", -1}}));
    EXPECT_EQ(linhaDoTopo(), "Escondendo 16 ícones");

    clicarNaSeta();
    esperarABarraMudar();
    EXPECT_EQ(barra(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes "
              "Spotlight Teclado Wi-Fi Bateria ›› Central 09:00");
    EXPECT_EQ(valor("Battery"), PropertyList(18));
    EXPECT_FALSE(valor("WiFi"));
    EXPECT_FALSE(valor("Spotlight"));
    EXPECT_FALSE(tecladoVisivel());
    EXPECT_EQ(mac.appDefaults().objectForKey("sistemaEscondido"), PropertyList(PropertyList::Dictionary{}));
    EXPECT_TRUE(temNoDiario("sistema devolvido"));
}

// Settings are integers of flags, some with high bits set: each is read, hidden and given back
// exactly, none misread as switched off.
TEST_P(IconesDoSistemaNaLista, SettingsWithLargeIntegersAreHiddenAndGivenBackExactly) {
    comTecladoEASetaPertoDoRelogio();
    const std::int64_t wifi = (std::int64_t{1} << 53) + 3;
    const std::int64_t bateria = (std::int64_t{1} << 60) | 18;
    ajuste("WiFi", PropertyList(wifi));
    ajuste("Battery", PropertyList(bateria));

    clicarNaSeta();
    esperar(2);
    EXPECT_EQ(barra(), "‹‹ Central 09:00");
    EXPECT_TRUE(temNoDiario("sistema escondido: spotlight, teclado, wifi, bateria")) << todoODiario();
    EXPECT_EQ(valor("WiFi"), PropertyList((wifi & ~std::int64_t{10}) | 8));
    EXPECT_EQ(valor("Battery"), PropertyList((bateria & ~std::int64_t{10}) | 8));

    clicarNaSeta();
    esperar(1);
    EXPECT_EQ(valor("WiFi"), PropertyList(wifi));
    EXPECT_EQ(valor("Battery"), PropertyList(bateria));
    EXPECT_EQ(mac.appDefaults().objectForKey("sistemaEscondido"), PropertyList(PropertyList::Dictionary{}));
}

// What the person switched off in System Settings is not the app's: it is neither written nor
// recorded, and stays off after the expand.
TEST_P(IconesDoSistemaNaLista, IconsSwitchedOffInTheSettingsAreLeftAlone) {
    comTecladoEASetaPertoDoRelogio();
    ajuste("Battery", PropertyList(8));
    mac.storage().setValue("com.apple.TextInputMenu", "visible", PropertyList(false));
    mac.controlCenterReads();

    clicarNaSeta();
    esperar(2);
    EXPECT_EQ(barra(), "‹‹ Central 09:00");
    bool recusou = false;
    for (const auto& linha : diario())
        recusou |= linha.starts_with("sistema não escondido: ") &&
                   linha.find("bateria(desligado nos Ajustes)") != std::string::npos &&
                   linha.find("teclado(desligado nos Ajustes)") != std::string::npos;
    EXPECT_TRUE(recusou) << todoODiario();
    EXPECT_EQ(valor("Battery"), PropertyList(8));
    EXPECT_EQ(tecladoVisivel(), PropertyList(false));
    EXPECT_EQ(mac.appDefaults().objectForKey("sistemaEscondido"),
              PropertyList(PropertyList::Dictionary{{"spotlight", -1}, {"wifi", -1}}));

    clicarNaSeta();
    esperar(1);
    EXPECT_EQ(valor("Battery"), PropertyList(8));
    EXPECT_EQ(tecladoVisivel(), PropertyList(false));
    EXPECT_EQ(barra().find("Bateria"), std::string::npos) << barra();
    EXPECT_EQ(barra().find("Teclado"), std::string::npos) << barra();
}

// One icon given back alone, as a click on it in the second bar does: the others stay hidden and
// on record.
TEST_P(IconesDoSistemaNaLista, OneIconGivenBackAloneLeavesTheOthersHidden) {
    comTecladoEASetaPertoDoRelogio();
    clicarNaSeta();
    esperar(2);
    plataforma::mainRunLoop().async(
        [] { velarim::IconesDoSistema::devolver(std::vector<std::string>{"wifi"}); });
    mac.runUntilIdle();
    EXPECT_FALSE(valor("WiFi"));
    EXPECT_EQ(valor("Spotlight"), PropertyList(8));
    EXPECT_EQ(mac.appDefaults().objectForKey("sistemaEscondido"),
              PropertyList(PropertyList::Dictionary{{"bateria", -1}, {"spotlight", -1}, {"teclado", -1}}));
    // The app's flows check what the agent applied; here it is made to read the settings.
    mac.controlCenterReads();
    EXPECT_EQ(barra(), "Wi-Fi ‹‹ Central 09:00");
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, IconesDoSistemaNaLista, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
