// Property lists written and read back keep each value's kind in both writable formats, and the
// reader tells the format from the bytes; a wait for a task runs the main queue's work while the
// task runs.

#include <gtest/gtest.h>

#include "Plataforma/Platform.h"

namespace conformidade {
namespace {

using namespace plataforma;

// Every kind, the integer 1 beside the real 1.0 and the Boolean true. Dates are whole seconds:
// XML writes no fraction.
PropertyList todosOsTipos() {
    return PropertyList(PropertyList::Dictionary{
        {"verdadeiro", true},
        {"um", 1},
        {"umReal", 1.0},
        {"negativo", -7},
        {"meio", 0.5},
        {"texto", "Conformidade ção"},
        {"dados", PropertyList(dataFromText("\x01\x02\x03"))},
        {"data", PropertyList(Date{1700000000})},
        {"lista", PropertyList(PropertyList::Array{1, true, 2.5, "x"})},
        {"vazio", PropertyList(PropertyList::Dictionary{})},
    });
}

TEST(SerializacaoDeListas, bothWritableFormatsGiveBackEveryValueOfItsKindAndTellTheirFormat) {
    auto& serializacao = propertyListSerialization();
    const PropertyList valor = todosOsTipos();
    for (const auto formato : {PropertyListFormat::xml, PropertyListFormat::binary}) {
        auto bytes = serializacao.data(valor, formato);
        ASSERT_TRUE(bytes) << static_cast<int>(formato);
        PropertyListFormat lido =
            formato == PropertyListFormat::xml ? PropertyListFormat::binary : PropertyListFormat::xml;
        auto volta = serializacao.propertyList(*bytes, lido);
        ASSERT_TRUE(volta) << static_cast<int>(formato);
        EXPECT_EQ(*volta, valor) << static_cast<int>(formato);
        EXPECT_EQ(volta->find("um")->kind(), PropertyList::Kind::integer);
        EXPECT_EQ(volta->find("umReal")->kind(), PropertyList::Kind::real);
        EXPECT_EQ(volta->find("verdadeiro")->kind(), PropertyList::Kind::boolean);
        EXPECT_EQ(lido, formato) << "the format is told by the bytes";
    }
}

TEST(SerializacaoDeListas, whatCannotBeWrittenOrReadIsAbsentAndLeavesTheFormatAsItWas) {
    auto& serializacao = propertyListSerialization();
    EXPECT_FALSE(serializacao.data(todosOsTipos(), PropertyListFormat::openStep)) << "OpenStep is read-only";
    EXPECT_FALSE(serializacao.data(PropertyList(), PropertyListFormat::binary)) << "a null has no form";
    PropertyListFormat formato = PropertyListFormat::binary;
    EXPECT_FALSE(serializacao.propertyList(dataFromText("bplist00 not really"), formato));
    EXPECT_EQ(formato, PropertyListFormat::binary);
}

TEST(Tarefas, aWaitForATaskRunsTheMainQueuesWorkWhileTheTaskRunsAndAMissingOneFailsWithAReason) {
    bool rodou = false;
    mainRunLoop().async([&] { rodou = true; });
    EXPECT_EQ(tasks().launchAndWaitUntilExit("/bin/sleep", {"0.2"}), std::nullopt);
    EXPECT_TRUE(rodou) << "the wait ran the loop in the default mode";

    auto erro = tasks().launch("/nonexistent/conformidade-tool", {});
    ASSERT_TRUE(erro);
    EXPECT_FALSE(erro->empty());
}

}  // namespace
}  // namespace conformidade
