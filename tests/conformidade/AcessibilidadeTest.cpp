// Accessibility reads of this app's own status items. The app's main thread serves them, so they
// are read from the background queue while the main thread runs its loop: the app element's extras
// menu bar lists the items, each with the description of its image and a frame in the same top-left
// space as the window list's. Read from the main thread itself, they cost the timeout.

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Platform.h"
#include "tests/conformidade/Apoio.h"

namespace conformidade {
namespace {

using namespace plataforma;

// What the background read found of the item with the description.
struct Leitura {
    AXError barra = AXError::success;
    AXError filhos = AXError::success;
    bool achou = false;
    std::optional<Point> posicao;
    std::optional<Size> tamanho;
};

Leitura lerItem(int processo, const std::string& descricao) {
    Leitura leitura;
    auto& ax = accessibility();
    auto app = ax.createApplication(processo);
    auto barra = ax.copyAttributeValue(*app, "AXExtrasMenuBar");
    leitura.barra = barra.error;
    if (!barra.as<AXUIElementRef>()) return leitura;
    auto filhos = ax.copyAttributeValue(**barra.as<AXUIElementRef>(), "AXChildren");
    leitura.filhos = filhos.error;
    if (!filhos.as<std::vector<AXUIElementRef>>()) return leitura;
    for (const AXUIElementRef& filho : *filhos.as<std::vector<AXUIElementRef>>()) {
        auto lidos = ax.copyMultipleAttributeValues(*filho, {"AXDescription", "AXPosition", "AXSize"});
        if (lidos.error != AXError::success || lidos.values.size() != 3) continue;
        const auto* texto = lidos.values[0].as<std::string>();
        if (!texto || *texto != descricao) continue;
        leitura.achou = true;
        if (auto* p = lidos.values[1].as<Point>()) leitura.posicao = *p;
        if (auto* t = lidos.values[2].as<Size>()) leitura.tamanho = *t;
    }
    return leitura;
}

struct Acessibilidade : testing::Test {
    void SetUp() override {
        if (!privacy().accessibilityTrusted())
            GTEST_SKIP() << "grant Accessibility to the program that runs this suite";
        item = novoItem("Conformidade lida", 27);
        ASSERT_TRUE(esperarQueSeAssente(*item));
    }
    void TearDown() override {
        if (item) systemStatusBar().removeStatusItem(*item);
    }
    std::shared_ptr<StatusItem> item;
};

TEST_F(Acessibilidade, theAppsOwnItemReadFromTheBackgroundHasItsDescriptionAndTheWindowListsFrame) {
    auto janela = janelaNaLista(false, windowList().statusWindowLevel(), 27);
    ASSERT_TRUE(janela);
    const Rect naLista = *limites(*janela);

    auto leitura = std::make_shared<std::optional<Leitura>>();
    auto lida = std::make_shared<Leitura>();
    const int eu = processInfo().processIdentifier();
    backgroundQueue().async([lida, eu] { *lida = lerItem(eu, "Conformidade lida"); },
                            [leitura, lida] { *leitura = *lida; });
    ASSERT_TRUE(esperarQue([&] { return leitura->has_value(); }, 20));

    const Leitura& l = **leitura;
    ASSERT_EQ(l.barra, AXError::success);
    ASSERT_EQ(l.filhos, AXError::success);
    ASSERT_TRUE(l.achou) << "the item is among the app's extras menu bar's children";
    ASSERT_TRUE(l.posicao && l.tamanho);
    EXPECT_EQ(l.posicao->x, naLista.minX());
    EXPECT_EQ(l.posicao->y, naLista.minY());
    EXPECT_EQ(l.tamanho->width, naLista.width());
    EXPECT_EQ(l.tamanho->height, naLista.height());
}

TEST_F(Acessibilidade, aReadOfTheAppsOwnElementsFromItsMainThreadCostsTheTimeoutAndCannotComplete) {
    auto app = accessibility().createApplication(processInfo().processIdentifier());
    EXPECT_EQ(accessibility().setMessagingTimeout(*app, -1), AXError::illegalArgument);
    ASSERT_EQ(accessibility().setMessagingTimeout(*app, 0.5), AXError::success);
    const Date antes = now();
    auto barra = accessibility().copyAttributeValue(*app, "AXExtrasMenuBar");
    EXPECT_EQ(barra.error, AXError::cannotComplete);
    EXPECT_GE(now().timeIntervalSince(antes), 0.45);
    EXPECT_EQ(accessibility().setMessagingTimeout(*app, 0), AXError::success);
}

}  // namespace
}  // namespace conformidade
