/*
 * Exercises the simulated user defaults over their storage: reads that convert, reads that answer
 * for one kind of value, change notifications, whole domains and survival across a restart. Writes
 * made through defaults reach DefaultsStorage and are announced by the notification center, where
 * the fixture counts them; a write made straight to the storage plays another process and is not
 * announced. The fixture's storage is given no folder, while the restart test opens two storages
 * on the same one in turn.
 */
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedNotificationCenter.h"
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "Plataforma/Simulada/Storage/SimulatedUserDefaults.h"
#include "RecordingLogSink.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using Array = PropertyList::Array;
using Dictionary = PropertyList::Dictionary;

constexpr auto App = "com.example.App";
constexpr auto Sistema = "com.example.System";
constexpr auto Chave = "ArbitraryKey";

class SimulatedUserDefaultsTest : public ::testing::Test {
protected:
    SimulatedUserDefaultsTest() {
        observador = centro.addObserver(std::string(userDefaultsDidChangeNotification), [this] { ++avisos; });
    }

    // Declared in the order they depend on one another: storage takes log, and defaults takes
    // storage and centro. The token comes after centro, so it is destroyed before the center.
    RecordingLogSink log;
    DefaultsStorage storage{log};
    SimulatedNotificationCenter centro;
    SimulatedUserDefaults defaults{storage, App, centro};
    ObserverToken observador;
    int avisos = 0;
};

TEST_F(SimulatedUserDefaultsTest, typedReadsConvertAsFoundationDoes) {
    struct Caso {
        const char* nome;
        std::optional<PropertyList> valor;  // absent: the key is missing
        std::int64_t inteiro;
        bool booleano;
        double real;
    };
    // Reals lose their fraction toward zero, so -0.5 reads as integer 0 yet is still true. Text is
    // read as a number from its start: " -7.5x" skips the space, stops at x, and gives -7 and
    // -7.5. YES is true without being a number, and data, dates and arrays read as 0 and false.
    const Caso casos[] = {
        {"missing", std::nullopt, 0, false, 0}, {"true", true, 1, true, 1},
        {"false", false, 0, false, 0},          {"integer 12", 12, 12, true, 12},
        {"integer 0", 0, 0, false, 0},          {"real 3.9", 3.9, 3, true, 3.9},
        {"real -0.5", -0.5, 0, true, -0.5},     {"text 12", "12", 12, true, 12},
        {"text abc", "abc", 0, false, 0},       {"text YES", "YES", 0, true, 0},
        {"text no", "no", 0, false, 0},         {"text 1", "1", 1, true, 1},
        {"text 0", "0", 0, false, 0},           {"text with a sign and a tail", " -7.5x", -7, true, -7.5},
        {"data", Data{1}, 0, false, 0},         {"date", Date{100}, 0, false, 0},
        {"array", Array{1}, 0, false, 0},
    };
    // All rows share one key, so each value has to replace the one before, often of another kind,
    // and the row without a value removes the key.
    for (const auto& caso : casos) {
        if (caso.valor)
            defaults.setObject(Chave, *caso.valor);
        else
            defaults.removeObjectForKey(Chave);
        EXPECT_EQ(defaults.integerForKey(Chave), caso.inteiro) << caso.nome;
        EXPECT_EQ(defaults.boolForKey(Chave), caso.booleano) << caso.nome;
        EXPECT_DOUBLE_EQ(defaults.doubleForKey(Chave), caso.real) << caso.nome;
        // The reads above convert just their answer: the stored value keeps its kind, and a
        // missing key stays absent.
        EXPECT_EQ(defaults.objectForKey(Chave), caso.valor) << caso.nome;
    }
}

TEST_F(SimulatedUserDefaultsTest, objectReadsAnswerOnlyForTheirKind) {
    const Dictionary dicionario{{"a", 1}};
    defaults.setObject("texto", "Barra");
    defaults.setObject("numero", 42);
    defaults.setObject("textos", Array{"a", "b"});
    defaults.setObject("misturado", Array{"a", 1});
    defaults.setObject("dados", Data{7});
    defaults.setObject("quando", Date{5});
    defaults.setObject("dicionario", dicionario);

    EXPECT_EQ(defaults.stringForKey("texto"), "Barra");
    // Numbers answer as text too, 42 as "42", while data gives nothing.
    EXPECT_EQ(defaults.stringForKey("numero"), "42");
    EXPECT_EQ(defaults.stringForKey("dados"), std::nullopt);
    EXPECT_EQ(defaults.stringForKey("ausente"), std::nullopt);
    EXPECT_EQ(defaults.stringArrayForKey("textos"), (std::vector<std::string>{"a", "b"}));
    // One number among the strings is enough to refuse the whole array; arrayForKey below still
    // returns it.
    EXPECT_EQ(defaults.stringArrayForKey("misturado"), std::nullopt);
    EXPECT_EQ(defaults.stringArrayForKey("texto"), std::nullopt);
    EXPECT_EQ(defaults.arrayForKey("misturado"), (Array{"a", 1}));
    EXPECT_EQ(defaults.arrayForKey("dicionario"), std::nullopt);
    EXPECT_EQ(defaults.dataForKey("dados"), Data{7});
    EXPECT_EQ(defaults.dataForKey("texto"), std::nullopt);
    EXPECT_EQ(defaults.dateForKey("quando"), Date{5});
    EXPECT_EQ(defaults.dateForKey("numero"), std::nullopt);
    EXPECT_EQ(defaults.dictionaryForKey("dicionario"), dicionario);
    EXPECT_EQ(defaults.dictionaryForKey("textos"), std::nullopt);
}

TEST_F(SimulatedUserDefaultsTest, everyChangePostsOneNotification) {
    struct Caso {
        const char* nome;
        std::function<void()> mudar;
        int avisos;
    };
    // The rows run in order on the same defaults, so removing a present key relies on the sets
    // before it. A write counts even when it changes nothing, and so does a write to another
    // domain, as long as it goes through defaults.
    const Caso casos[] = {
        {"set", [&] { defaults.setObject(Chave, 1); }, 1},
        {"set the same value again", [&] { defaults.setObject(Chave, 1); }, 1},
        {"remove a present key", [&] { defaults.removeObjectForKey(Chave); }, 1},
        {"remove a missing key", [&] { defaults.removeObjectForKey(Chave); }, 1},
        {"set a null", [&] { defaults.setObject(Chave, PropertyList()); }, 1},
        {"set the app's own domain",
         [&] {
             defaults.setPersistentDomain({{"a", 1}}, App);
         },
         1},
        {"set another domain",
         [&] {
             defaults.setPersistentDomain({{"a", 1}}, Sistema);
         },
         1},
        {"remove the app's own domain", [&] { defaults.removePersistentDomainForName(App); }, 1},
        {"remove another domain", [&] { defaults.removePersistentDomainForName(Sistema); }, 1},
        {"remove a domain never written",
         [&] { defaults.removePersistentDomainForName("com.example.Never"); }, 1},
        // Another process's writes (a `defaults write`, the system's agents) post nothing here.
        {"another process writes the app's domain", [&] { storage.setValue(App, "c", 300); }, 0},
        {"another process writes another domain", [&] { storage.setValue(Sistema, "b", 2); }, 0},
    };
    for (const auto& caso : casos) {
        avisos = 0;
        caso.mudar();
        EXPECT_EQ(avisos, caso.avisos) << caso.nome;
    }
}

TEST_F(SimulatedUserDefaultsTest, persistentDomainsAreAbsentUntilWritten) {
    EXPECT_EQ(defaults.persistentDomainForName(Sistema), std::nullopt);
    EXPECT_EQ(defaults.persistentDomainForName(App), std::nullopt);

    // An empty domain that was written differs from one that was not: the first reads as an empty
    // dictionary, the second as no value.
    defaults.setPersistentDomain({}, Sistema);
    EXPECT_EQ(defaults.persistentDomainForName(Sistema), Dictionary{});
    defaults.setBool("visivel", false);
    EXPECT_EQ(defaults.persistentDomainForName(App), (Dictionary{{"visivel", false}}));
    defaults.setObject("visivel", PropertyList());  // a null removes the key, as setObject:nil does
    // Losing its last key leaves the domain present and empty; it does not fall back to absent.
    EXPECT_EQ(defaults.persistentDomainForName(App), Dictionary{});
    defaults.setBool("visivel", false);

    defaults.removePersistentDomainForName(Sistema);
    EXPECT_EQ(defaults.persistentDomainForName(Sistema), std::nullopt);
    defaults.removePersistentDomainForName(App);
    EXPECT_EQ(defaults.objectForKey("visivel"), std::nullopt);
}

TEST(SimulatedUserDefaults, anAppsDefaultsOutliveItsProcess) {
    TemporaryFolder pasta;
    RecordingLogSink log;
    SimulatedNotificationCenter centro;
    {
        // Storage and defaults end with this block, so what the second pair reads has to come
        // through the folder.
        DefaultsStorage storage(log, pasta.path());
        SimulatedUserDefaults defaults(storage, App, centro);
        defaults.setInteger("largura", 10000);
        defaults.setBool("recolhido", true);
        defaults.setObject("itens", Array{"Wi-Fi", "Bateria"});
    }
    DefaultsStorage storage(log, pasta.path());
    SimulatedUserDefaults relancado(storage, App, centro);
    // Read without conversion, so a number or boolean that came back from disk as text would fail
    // here.
    EXPECT_EQ(relancado.objectForKey("largura"), PropertyList(10000));
    EXPECT_EQ(relancado.objectForKey("recolhido"), PropertyList(true));
    EXPECT_THAT(*relancado.stringArrayForKey("itens"), ElementsAre("Wi-Fi", "Bateria"));
}

}  // namespace
}  // namespace plataforma::simulada
