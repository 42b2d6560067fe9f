/*
 * Checks a simulated app bundle laid over a folder of files: the language it picks, how it copes
 * with a broken table or property list, and which resource paths it gives out. The fixture writes
 * that folder in its constructor, before a test makes a bundle, and the bundles log to the
 * fixture's sink, so answers and complaints can be checked together. The two tests named Recursos
 * use the app's own resources instead and compare the two translation tables by key and by format
 * directive.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/SimulatedBundle.h"
#include "Plataforma/Simulada/Machine/StringsFile.h"
#include "RecordingLogSink.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::string_view ArbitraryBundlePath = "/Applications/Quandri.app";

// The parent folders are made first because a stream cannot create them. An existing file is
// replaced, which lets a test swap out what the fixture wrote, and the stream closes at the end of
// the statement, so the text is on disk before the caller goes on.
void escrever(const std::filesystem::path& caminho, std::string_view texto) {
    std::filesystem::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << texto;
}

// A small resources folder of its own: two languages, the English table lacking one text and
// holding one bad line, plus folders that are not languages.
class SimulatedBundleTest : public ::testing::Test {
protected:
    SimulatedBundleTest() {
        escrever(recursos() / "Info.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>com.exemplo.Teste</string>
<key>CFBundleDevelopmentRegion</key><string>pt-BR</string>
<key>LSUIElement</key><true/>
</dict></plist>)");
        escrever(recursos() / "pt-BR.lproj" / "Localizable.strings", "\"Nunca\" = \"Nunca\";\n");
        escrever(recursos() / "en.lproj" / "Localizable.strings",
                 "\"Nunca\" = \"Never\";\n\"Quebrada\" = \"Broken\"\n\"Sair\" = \"Quit\";\n");
        std::filesystem::create_directories(recursos() / "Base.lproj");
        // A regular file with a language folder's name must not count as a language: asking for fr
        // below has to end at pt-BR.
        escrever(recursos() / "fr.lproj", "not a folder");
    }

    std::filesystem::path recursos() const { return pasta_.path() / "Resources"; }
    // The languages are in order of preference. The resources folder is passed apart from the
    // bundle path, so that path need not exist on the disk running the tests.
    SimulatedBundle pacote(std::vector<std::string> linguas) {
        return SimulatedBundle(std::string(ArbitraryBundlePath), log_, std::move(linguas), recursos());
    }

    RecordingLogSink log_;
    std::filesystem::path pasta_path() const { return pasta_.path(); }

private:
    // Members are built before the constructor body runs, so recursos() can already be used there.
    TemporaryFolder pasta_;
};

TEST_F(SimulatedBundleTest, looksTextsUpInTheBestMatchingLanguage) {
    struct Case {
        std::vector<std::string> linguas;
        std::vector<std::string> localizacoes;
        std::string_view nunca;
    };
    // en-GB settles for the en table, and pt-PT for pt-BR with en kept second. fr has no table and
    // ends at pt-BR, the development region in Info.plist. de is passed over because the next
    // choice, en-US, can be served by en.
    const auto Cases = std::array{
        Case{{"en-GB"}, {"en"}, "Never"},
        Case{{"pt-PT", "en"}, {"pt-BR", "en"}, "Nunca"},
        Case{{"fr"}, {"pt-BR"}, "Nunca"},
        Case{{"de", "en-US"}, {"en"}, "Never"},
    };
    for (const auto& c : Cases) {
        auto bundle = pacote(c.linguas);
        EXPECT_EQ(bundle.preferredLocalizations(), c.localizacoes);
        EXPECT_EQ(bundle.localizedString("Nunca"), c.nunca);
        // Neither table has this key, so the text asked for comes back unchanged in each of the
        // languages.
        EXPECT_EQ(bundle.localizedString("Só em português"), "Só em português");
    }
}

TEST_F(SimulatedBundleTest, aBadLineCostsOnlyItsOwnTextAndIsLoggedOnce) {
    auto bundle = pacote({"en"});
    EXPECT_THAT(log_.entries, IsEmpty());  // tables are read on first use
    // This first lookup reads the table and logs the bad line. The two lookups after it add no
    // entry, so the count below stays at 1.
    EXPECT_EQ(bundle.localizedString("Quebrada"), "Quebrada");
    EXPECT_EQ(bundle.localizedString("Sair"), "Quit");
    EXPECT_EQ(bundle.localizedString("Nunca"), "Never");
    ASSERT_EQ(log_.entries.size(), 1u);
    EXPECT_THAT(log_.entries[0].text, HasSubstr("en.lproj/Localizable.strings:2: missing ';'"));
}

TEST_F(SimulatedBundleTest, answersFromItsInfoPlist) {
    auto bundle = pacote({"en"});
    EXPECT_EQ(bundle.bundleIdentifier(), "com.exemplo.Teste");
    EXPECT_EQ(bundle.bundlePath(), ArbitraryBundlePath);
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("LSUIElement"), PropertyList(true));
    // A key the property list lacks gives an empty result, unlike LSUIElement, which is present
    // and holds a boolean.
    EXPECT_FALSE(bundle.objectForInfoDictionaryKey("CFBundleVersion"));
}

TEST_F(SimulatedBundleTest, withoutAReadableInfoPlistItStillLocalises) {
    // Replaces the fixture's good file with one cut off inside a key, before the bundle is made,
    // so the bundle cannot have read the good one.
    escrever(recursos() / "Info.plist", "<plist><dict><key>");
    auto bundle = pacote({"en-GB"});
    EXPECT_EQ(bundle.bundleIdentifier(), "");
    EXPECT_EQ(bundle.localizedString("Nunca"), "Never");
    EXPECT_THAT(log_.texts(), Contains(HasSubstr("Info.plist: not a property-list dictionary")));
}

// The app's own resources: a missing or misspelt translation shows up here rather than on screen.
std::vector<std::string> diretivas(std::string_view texto) {
    std::vector<std::string> achadas;
    for (std::size_t i = texto.find('%'); i != std::string_view::npos; i = texto.find('%', i + 1)) {
        auto fim = texto.find_first_of("@dDuUxXfsc%", i + 1);
        // A percent sign with no conversion character anywhere after it starts no directive, and
        // nothing later in the text can be one either.
        if (fim == std::string_view::npos) break;
        std::string d(texto.substr(i, fim - i + 1));
        if (auto dolar = d.find('$'); dolar != std::string::npos) d = "%" + d.substr(dolar + 1);
        achadas.push_back(d);
        // The search resumes after the directive's last character. In "%%" that is the second
        // sign, which would otherwise be taken for the start of another directive.
        i = fim;
    }
    std::sort(achadas.begin(), achadas.end());
    return achadas;
}

TEST_F(SimulatedBundleTest, findsOnlyRegularFilesInsideItsResources) {
    escrever(recursos() / "Fontes" / "marca.woff2", "font");
    // This file does exist, one level above the resources, so the refusals below come from leaving
    // the folder and not from a missing file.
    escrever(pasta_path() / "fora.woff2", "outside");
    auto p = pacote({"pt-BR"});
    EXPECT_EQ(p.pathForResource("marca", "woff2", "Fontes"),
              (recursos() / "Fontes" / "marca.woff2").string());
    struct Caso {
        std::string_view nome, tipo, pasta;
    };
    // In turn: the right name in the wrong folder, a name that is not there, a folder instead of a
    // file, a way out through the folder argument, the same way out through the name, and no name
    // at all.
    for (const auto& c :
         {Caso{"marca", "woff2", ""}, Caso{"outra", "woff2", "Fontes"}, Caso{"Fontes", "", ""},
          Caso{"fora", "woff2", ".."}, Caso{"../fora", "woff2", ""}, Caso{"", "", "Fontes"}})
        EXPECT_EQ(p.pathForResource(c.nome, c.tipo, c.pasta), std::nullopt) << c.nome << " in " << c.pasta;
}

TEST(Recursos, bothTablesReadCleanlyAndTranslateTheSameTexts) {
    RecordingLogSink log;
    const std::filesystem::path recursos = QUANDRI_RECURSOS;
    auto portugues = loadStringsFile(recursos / "pt-BR.lproj" / "Localizable.strings", log);
    auto ingles = loadStringsFile(recursos / "en.lproj" / "Localizable.strings", log);
    ASSERT_TRUE(portugues && ingles);
    EXPECT_THAT(log.texts(), IsEmpty());
    ASSERT_FALSE(portugues->entries.empty());

    auto chaves = [](const StringsTable& t) {
        std::vector<std::string> k;
        for (const auto& [chave, _] : t.entries) k.push_back(chave);
        return k;
    };
    // Comparing whole key lists catches a text missing from either table, not only from the
    // English one.
    EXPECT_EQ(chaves(*portugues), chaves(*ingles));
    // The Portuguese text is itself the key, so a difference here means that one of the two was
    // mistyped.
    for (const auto& [chave, texto] : portugues->entries) EXPECT_EQ(texto, chave);
    for (const auto& [chave, texto] : ingles->entries) {
        EXPECT_FALSE(texto.empty()) << chave;
        // The same arguments are formatted into either language, so a lost or changed directive
        // would show a wrong value or misread an argument.
        EXPECT_EQ(diretivas(texto), diretivas(chave)) << chave;
    }
}

TEST(Recursos, theAppBundleIsQuandriAndSpeaksEnglishWhenAsked) {
    RecordingLogSink log;
    // With no resources folder given, the bundle falls back on its default one, and the checks
    // below expect the app's own there.
    SimulatedBundle bundle(std::string(ArbitraryBundlePath), log, {"en-US"});
    EXPECT_EQ(bundle.bundleIdentifier(), "com.velarim.Quandri");
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("CFBundleDevelopmentRegion"), PropertyList("pt-BR"));
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("LSUIElement"), PropertyList(true));
    EXPECT_EQ(bundle.localizedString("Escondendo %lld ícones"), "Hiding %lld icons");
    EXPECT_THAT(log.texts(), IsEmpty());
}

}  // namespace
}  // namespace plataforma::simulada
