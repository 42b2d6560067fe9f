#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Simulador/Anuncios.h"
#include "tests/simulador/SessaoInterativa.h"

namespace quandri_sim::testes {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::size_t quantas(const std::string& texto, const std::string& parte) {
    std::size_t n = 0;
    for (auto i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1)) ++n;
    return n;
}

TEST_F(Sessao, TheAutomaticCollapseDuringAWaitPrintsTheNewMenuBarOnce) {
    depois("click");  // collapses
    depois("click");  // expands, to collapse again by itself after 10 s
    // The line comes as the bar changes, before what happens later in the same wait.
    mac().clock().after(20, [this] { mac().log().write("teste", "teste", {}, "mais tarde"); });
    auto saida = depois("wait 30");
    EXPECT_THAT(saida, HasSubstr("recolheu\n  menu bar: ‹‹ Nuvem"));
    EXPECT_LT(saida.find("menu bar:"), saida.find("mais tarde"));
    // A wait that ends on the new line prints it no second time.
    EXPECT_EQ(quantas(depois("click"), "menu bar:"), 1u);
    saida = depois("wait 30");
    EXPECT_EQ(quantas(saida, "menu bar:"), 1u);
    // Nothing changes in a day but the clock's minutes: the line after the command, and no other.
    EXPECT_EQ(quantas(depois("wait 86400"), "menu bar:"), 1u);
    EXPECT_EQ(quantas(depois("state"), "menu bar:"), 1u);
}

TEST_F(Sessao, QuittingCrashingAndRelaunchingAreAnnouncedAsTheyHappen) {
    EXPECT_THAT(depois("quit-app"), HasSubstr("Quandri quit (run 1 ended)"));
    EXPECT_THAT(depois("launch"), HasSubstr("Quandri opened (run 2, process "));

    // The new language's run is announced before its first log line, and the command waits for it.
    auto saida = conversando({"right-click", "choose Idioma > English"});
    auto fim = saida.find("Quandri quit (run 2 ended)");
    auto volta = saida.find("Quandri relaunched itself (run 3, process ");
    ASSERT_NE(fim, std::string::npos);
    ASSERT_NE(volta, std::string::npos);
    EXPECT_LT(fim, volta);
    EXPECT_THAT(saida.substr(volta),
                HasSubstr(", in English (en), from /Applications/Quandri.app)\n  09:00"));
    EXPECT_THAT(saida.substr(volta), HasSubstr("menu bar: │ ››"));
    EXPECT_TRUE(mac().isRunning());

    mac().sendSignal(SIGKILL);
    saida = depois("state");
    EXPECT_THAT(saida, HasSubstr("Quandri crashed: SIGKILL (9) ended run 3\n  menu bar: "));
    EXPECT_THAT(depois("state"), Not(HasSubstr("crashed")));
}

TEST_F(Sessao, WhatTheAppHandsToOtherAppsIsSaid) {
    auto saida = conversando({"right-click", "choose Relatar um problema…"});
    EXPECT_THAT(saida, HasSubstr("The system opens \"mailto:suporte@"));
    EXPECT_THAT(saida, HasSubstr("…\" in /System/Applications/Mail.app\n"));

    auto mail = mac().sharingRecord().sharingServiceNamed(plataforma::sharingServiceNameComposeEmail);
    ASSERT_TRUE(mail);
    mail->setRecipients({"suporte@exemplo.com"});
    mail->setSubject("Queda");
    mail->performWithItems({{plataforma::SharingItem::Kind::text, "corpo"}});
    saida = depois("state");
    EXPECT_THAT(
        saida,
        HasSubstr("Mail opens a new message to suporte@exemplo.com, subject \"Queda\", with 1 item(s)\n"));
    EXPECT_THAT(depois("state"), Not(HasSubstr("Mail opens")));
}

TEST(NomesDosAnuncios, LanguagesAndSignalsByTheirNames) {
    EXPECT_EQ(nomeDoIdioma("en"), "English (en)");
    EXPECT_EQ(nomeDoIdioma("pt-BR"), "Portuguese (pt-BR)");
    EXPECT_EQ(nomeDoIdioma("fr"), "fr");
    EXPECT_EQ(nomeDoSinal(15), "SIGTERM");
    EXPECT_EQ(nomeDoSinal(64), "signal 64");
}

}  // namespace
}  // namespace quandri_sim::testes
