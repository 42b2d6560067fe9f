// Accessibility reads of this app's own status items: the app element's extras menu bar lists
// them, each with the description of its image and a frame in the same top-left space as the
// window list's.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Plataforma/Platform.h"
#include "tests/conformidade/Apoio.h"

namespace conformidade {
namespace {

using namespace plataforma;

TEST(Acessibilidade, theAppsOwnItemIsReadWithItsDescriptionAndTheFrameTheWindowListGives) {
    if (!privacy().accessibilityTrusted())
        GTEST_SKIP() << "grant Accessibility to the program that runs this suite";
    auto item = novoItem("Conformidade lida", 27);
    ASSERT_TRUE(esperarQueSeAssente(*item));
    auto janela = janelaNaLista(false, windowList().statusWindowLevel(), 27);
    ASSERT_TRUE(janela);
    const Rect naLista = *limites(*janela);

    auto app = accessibility().createApplication(processInfo().processIdentifier());
    auto barra = accessibility().copyAttributeValue(*app, "AXExtrasMenuBar");
    ASSERT_TRUE(barra.as<AXUIElementRef>()) << "error " << static_cast<int>(barra.error);
    auto filhos = accessibility().copyAttributeValue(**barra.as<AXUIElementRef>(), "AXChildren");
    ASSERT_TRUE(filhos.as<std::vector<AXUIElementRef>>());

    bool achou = false;
    for (const AXUIElementRef& filho : *filhos.as<std::vector<AXUIElementRef>>()) {
        auto lidos =
            accessibility().copyMultipleAttributeValues(*filho, {"AXDescription", "AXPosition", "AXSize"});
        ASSERT_EQ(lidos.error, AXError::success);
        ASSERT_EQ(lidos.values.size(), 3u);
        const auto* descricao = lidos.values[0].as<std::string>();
        if (!descricao || *descricao != "Conformidade lida") continue;
        achou = true;
        ASSERT_TRUE(lidos.values[1].as<Point>());
        ASSERT_TRUE(lidos.values[2].as<Size>());
        EXPECT_EQ(lidos.values[1].as<Point>()->x, naLista.minX());
        EXPECT_EQ(lidos.values[1].as<Point>()->y, naLista.minY());
        EXPECT_EQ(lidos.values[2].as<Size>()->width, naLista.width());
        EXPECT_EQ(lidos.values[2].as<Size>()->height, naLista.height());
    }
    EXPECT_TRUE(achou) << "the item is among the app's extras menu bar's children";
    EXPECT_EQ(accessibility().setMessagingTimeout(*app, -1), AXError::illegalArgument);
    EXPECT_EQ(accessibility().setMessagingTimeout(*app, 0), AXError::success);
    systemStatusBar().removeStatusItem(*item);
}

}  // namespace
}  // namespace conformidade
