// How often the list mode reads the system's list of apps allowed in the menu bar. Each change of
// the list (a collapse's round, an expand, a click in the second bar) reads it once, through the
// preferences daemon, and plans and writes from that one read; the file itself is read at the start
// of a collapse's round, to tell that the app may rely on it, and after a write that set rows, to
// check what reached the disk.

#include <string>
#include <vector>

#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

class LeiturasDaLista : public NoMacOS27 {
protected:
    struct Leituras {
        // The list as the preferences daemon serves the file's domain to the app.
        int daLista = 0;
        // The file itself, read by the app.
        int doArquivo = 0;
        bool operator==(const Leituras&) const = default;
    };
    friend void PrintTo(const Leituras& leituras, std::ostream* saida) {
        *saida << "{list " << leituras.daLista << ", file " << leituras.doArquivo << "}";
    }

    // The reads made since the last call.
    Leituras novas() {
        const auto dominio = arquivo().substr(0, arquivo().size() - std::string(".plist").size());
        const Leituras agora{mac.preferences().appCopiesForTesting(dominio),
                             mac.fileSystem().appReadsForTesting(arquivo())};
        const Leituras feitas{agora.daLista - antes_.daLista, agora.doArquivo - antes_.doArquivo};
        antes_ = agora;
        return feitas;
    }
    void clicarNaSegundaBarraEm(const std::string& nome) {
        ASSERT_TRUE(mac.person().movePointerOntoWindowButton([&](const plataforma::Button& b) {
            return b.accessibilityLabel == nome;
        })) << nome;
        mac.person().clickButton();
    }

private:
    Leituras antes_;
};

TEST_P(LeiturasDaLista, EachRoundReadsTheListOnceAndTheFileToRelyOnItAndToCheckAWrite) {
    comAcesso();
    novas();

    // The first round hides the twelve apps: the file relied on, the list read, written and checked.
    clicarNaSeta();
    esperar(0.5);
    EXPECT_EQ(novas(), (Leituras{1, 2}));
    // The next round finds nothing left to hide, and writes nothing.
    esperar(1);
    EXPECT_EQ(novas(), (Leituras{1, 1}));
    esperar(5);
    EXPECT_EQ(novas(), (Leituras{0, 0})) << "no third round";
    EXPECT_EQ(barra(), barraRecolhida);

    // The expand gives the twelve back: the list read, written and checked.
    clicarNaSeta();
    esperar(3);
    EXPECT_TRUE(soEscondidos({}));
    EXPECT_EQ(novas(), (Leituras{1, 1}));
}

TEST_P(LeiturasDaLista, AClickInTheSecondBarReadsTheListOnceAndChecksItsWrite) {
    comAcesso();
    clicarNaSeta();
    esperar(5);
    repousarNaSeta();
    novas();

    // Timer is given back: the list read, written and checked.
    clicarNaSegundaBarraEm("Timer");
    EXPECT_EQ(novas(), (Leituras{1, 1}));
    auto semOTimer = appsDaMesa;
    std::erase(semOTimer, "com.exemplo.timer");
    EXPECT_TRUE(soEscondidos(semOTimer));
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, LeiturasDaLista, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
