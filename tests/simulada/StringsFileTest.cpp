/*
 * Feeds bytes and text to the .strings parser and checks the entries it keeps against the problems
 * it reports. A problem carries a line number and a message, and it doesn't stop the parse: good
 * entries around a bad one still reach the table. Most tests parse from memory through one helper,
 * while the last two go through a real file in a temporary folder, where problems become log
 * entries prefixed with path and line.
 */
#include <array>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string_view>

#include "Plataforma/Simulada/Machine/StringsFile.h"
#include "RecordingLogSink.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Entries = decltype(StringsTable::entries);

// Writes the byte order mark and then splits each 16-bit unit into two bytes in the chosen order.
// U+00ED becomes ED 00 in little endian and 00 ED in big endian. Surrogates pass through as
// ordinary units, which lets a test build unpaired ones.
Data utf16(std::u16string_view texto, bool bigEndian) {
    Data bytes = bigEndian ? Data{0xFE, 0xFF} : Data{0xFF, 0xFE};
    for (char16_t u : texto) {
        auto alto = static_cast<std::uint8_t>(u >> 8);
        auto baixo = static_cast<std::uint8_t>(u & 0xFF);
        bytes.push_back(bigEndian ? alto : baixo);
        bytes.push_back(bigEndian ? baixo : alto);
    }
    return bytes;
}

StringsTable ler(std::string_view texto) { return parseStrings(dataFromText(texto)); }

TEST(StringsFile, readsEveryEncodingAMacWrites) {
    const std::u16string fonte = u"/* ícones */\n\"Nunca\" = \"Jamais 😀\";\n";
    Data utf8ComBom = dataFromText("\xEF\xBB\xBF/* ícones */\n\"Nunca\" = \"Jamais 😀\";\n");
    // The second input is the first without its three-byte UTF-8 mark, so the same text is read
    // both with and without one.
    const std::array entradas = {utf8ComBom, Data(utf8ComBom.begin() + 3, utf8ComBom.end()),
                                 utf16(fonte, false), utf16(fonte, true)};
    for (const auto& bytes : entradas) {
        auto tabela = parseStrings(bytes);
        EXPECT_THAT(tabela.entries, ElementsAre(Pair("Nunca", "Jamais 😀")));
        EXPECT_THAT(tabela.problems, IsEmpty());
    }
}

TEST(StringsFile, replacesWhatIsNotTextWithTheReplacementCharacter) {
    // A lone high surrogate, a lone low one, half a unit at the end.
    Data semPar = utf16(u"\"a\" = \"x\xD800y\xDC00z\";", false);
    // One extra byte leaves the data with an odd length. It comes after the closing semicolon, so
    // the entry must survive it.
    semPar.push_back(0x41);
    EXPECT_THAT(parseStrings(semPar).entries, ElementsAre(Pair("a", "x\uFFFDy\uFFFDz")));

    // C3 opens a two-byte sequence, but the parenthesis can't continue it, so C3 alone is replaced
    // and the parenthesis stays. FF is never valid in UTF-8. Two bad bytes on the line still give
    // a single problem.
    auto ruim = ler("\"a\" = \"b\";\n\"c\" = \"\xC3(\xFF\";");
    EXPECT_THAT(ruim.entries, ElementsAre(Pair("a", "b"), Pair("c", "\uFFFD(\uFFFD")));
    EXPECT_THAT(ruim.problems, ElementsAre(StringsProblem{2, "not valid UTF-8"}));
}

TEST(StringsFile, decodesEveryEscape) {
    // A surrogate pair written as two \U escapes joins into one character, while a half without
    // its partner becomes U+FFFD. An unknown escape such as \q, or \U with no hex digits after it,
    // just loses its backslash, and none of this counts as a problem.
    auto tabela = ler(R"("k" = "a\nb\tc\rd\"e\\f\'g\qh\U00e9\UD83D\UDE00\UD83Dz\UDE00\Ux";)");
    EXPECT_THAT(tabela.entries, ElementsAre(Pair("k", "a\nb\tc\rd\"e\\f'gqhé😀\uFFFDz\uFFFDUx")));
    EXPECT_THAT(tabela.problems, IsEmpty());
}

TEST(StringsFile, readsCommentsUnquotedWordsAndKeysThatStandForThemselves) {
    auto tabela =
        ler("// line comment \"x\" = \"y\";\n"
            "/* block\n   \"z\" = \"w\"; */\n"
            "\"a\"/* in */=/* between */\"b\" // after\n ;\n"
            "  chave.um-2_x   =\n\n   valor.3 ;"
            "\"sozinha\";\n"
            "\"vazia\" = \"\";;\n");
    // A key with no '=' takes its own text as its value, and a doubled semicolon is accepted as an
    // empty statement.
    EXPECT_THAT(tabela.entries, ElementsAre(Pair("a", "b"), Pair("chave.um-2_x", "valor.3"),
                                            Pair("sozinha", "sozinha"), Pair("vazia", "")));
    EXPECT_THAT(tabela.problems, IsEmpty());
}

// One bad entry on the second line costs that entry only; its neighbours stay, whatever the line
// endings.
TEST(StringsFile, skipsAMalformedEntryAndKeepsItsNeighbours) {
    struct Case {
        std::string_view ruim;
        std::string_view problema;
    };
    // In the last case the string closes before x, so x stands where '=' is expected. The stray
    // quote after it must not open a string that swallows the next line, so recovery can't run
    // past the line's end there.
    static constexpr auto Cases = std::array{
        Case{R"("ruim" "x";)", "missing '='"},       Case{R"("ruim" = "x")", "missing ';'"},
        Case{R"("ruim" = "x" "y";)", "missing ';'"}, Case{R"("ruim" = ;)", "missing value"},
        Case{R"("ruim" = @"x";)", "missing value"},  Case{R"(@"ruim" = "x";)", "unexpected character"},
        Case{R"("ruim = "x";)", "missing '='"},
    };
    for (std::string_view fim : {"\n", "\r\n", "\r"}) {
        for (const auto& c : Cases) {
            std::string texto = std::string(R"("antes" = "a";)") + std::string(fim) + std::string(c.ruim) +
                                std::string(fim) + R"("depois" = "d";)" + std::string(fim);
            auto tabela = ler(texto);
            EXPECT_THAT(tabela.entries, ElementsAre(Pair("antes", "a"), Pair("depois", "d"))) << texto;
            EXPECT_THAT(tabela.problems, ElementsAre(StringsProblem{2, std::string(c.problema)})) << texto;
        }
    }
}

TEST(StringsFile, reportsWhatRunsOffTheEndWhereItBegan) {
    struct Case {
        std::string_view fim;
        std::size_t linha;
        std::string_view problema;
    };
    static constexpr auto Cases = std::array{
        Case{"\"b\" = \"sem fim\n\n", 3, "unterminated string"},
        Case{"\"b\" = \"x\\", 3, "unterminated string"},
        Case{"\"b\"", 3, "missing ';'"},
        Case{"\"b\" = ", 3, "missing value"},
        Case{"\"b\" = \"x\"", 3, "missing ';'"},
        Case{"/* sem fim\n\"c\" = \"d\";", 3, "unterminated comment"},
        Case{"\"b\" /* sem fim", 3, "unterminated comment"},
    };
    for (const auto& c : Cases) {
        auto tabela = ler("\"a\" = \"1\";\n\n" + std::string(c.fim));
        EXPECT_THAT(tabela.entries, ElementsAre(Pair("a", "1"))) << c.fim;
        EXPECT_THAT(tabela.problems, ElementsAre(StringsProblem{c.linha, std::string(c.problema)})) << c.fim;
    }
}

TEST(StringsFile, laterEntryOfTheSameKeyWins) {
    EXPECT_THAT(ler(R"("a" = "1"; "a" = "2";)").entries, ElementsAre(Pair("a", "2")));
}

TEST(StringsFile, logsEachProblemWithTheFileAndLine) {
    TemporaryFolder pasta;
    auto caminho = pasta.path() / "Localizable.strings";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before it is loaded.
    std::ofstream(caminho) << "\"a\" = \"1\";\n\"b\" = \"2\"\n\"c\" \"3\";\n";
    RecordingLogSink log;
    auto tabela = loadStringsFile(caminho, log);
    // Problems don't make the load fail: the table comes back with the entries that could be read.
    ASSERT_TRUE(tabela);
    EXPECT_THAT(tabela->entries, ElementsAre(Pair("a", "1")));
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].subsystem, "com.apple.CoreFoundation");
    EXPECT_EQ(log.entries[0].category, "simulada");
    EXPECT_EQ(log.entries[0].level, LogLevel::error);
    EXPECT_THAT(log.texts(),
                ElementsAre(caminho.string() + ":2: missing ';'", caminho.string() + ":3: missing '='"));
}

TEST(StringsFile, aPathThatIsNoFileReadsAsAbsentAndIsLogged) {
    RecordingLogSink log;
    TemporaryFolder pasta;
    // A folder is treated like a missing file: no table, and one log entry for each attempt.
    EXPECT_FALSE(loadStringsFile(pasta.path(), log));
    EXPECT_FALSE(loadStringsFile(pasta.path() / "nao-existe.strings", log));
    EXPECT_EQ(log.entries.size(), 2u);
}

}  // namespace
}  // namespace plataforma::simulada
