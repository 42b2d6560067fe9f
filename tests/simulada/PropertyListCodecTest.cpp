#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace plataforma::simulada {
namespace {

using Array = PropertyList::Array;
using Dictionary = PropertyList::Dictionary;

// A binary property list put together object by object, for shapes no writer would make.
Data bplist(const std::vector<Data>& objetos, std::uint8_t tamanhoRef = 2) {
    Data b = dataFromText("bplist00");
    std::vector<std::uint64_t> offsets;
    for (const auto& o : objetos) {
        offsets.push_back(b.size());
        b.insert(b.end(), o.begin(), o.end());
    }
    std::uint64_t tabela = b.size();
    // Offsets are written in four bytes, most significant first; trailer[6] has to state that same
    // width.
    for (auto o : offsets)
        for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(o >> (8 * i)));
    Data trailer(32, 0);
    trailer[6] = 4;
    trailer[7] = tamanhoRef;
    for (int i = 0; i < 8; ++i) {
        trailer[8 + i] = static_cast<std::uint8_t>(objetos.size() >> (56 - 8 * i));
        trailer[24 + i] = static_cast<std::uint8_t>(tabela >> (56 - 8 * i));
    }
    b.insert(b.end(), trailer.begin(), trailer.end());
    return b;
}

// An array object of up to 14 references.
Data arrayDe(const std::vector<std::uint32_t>& refs, int tamanhoRef = 2) {
    Data o{static_cast<std::uint8_t>(0xA0 | refs.size())};
    for (auto r : refs)
        for (int i = tamanhoRef - 1; i >= 0; --i) o.push_back(static_cast<std::uint8_t>(r >> (8 * i)));
    return o;
}

// The one-byte object for true, used as the leaf that ends the chains of arrays below.
const Data verdadeiro{0x09};

// Besides each kind, this covers empty text, data, array and dictionary, both ends of the signed
// 64-bit range, bytes 00 and FF inside data, and text beyond ASCII. The date is a parameter
// because the two formats keep different precision.
PropertyList todosOsTipos(Date data) {
    return Dictionary{
        {"sim", true},
        {"um", 1},
        {"umReal", 1.0},
        {"negativo", static_cast<long long>(std::numeric_limits<std::int64_t>::min())},
        {"maximo", static_cast<long long>(std::numeric_limits<std::int64_t>::max())},
        {"real", 0.1},
        {"texto", "Ícones da barra 😀"},
        {"vazio", ""},
        {"dados", Data{0x00, 0xFF, 0x00, 0x7F}},
        {"data", data},
        {"lista", Array{3, "dois", Array{1, false}, Dictionary{}, Array{}}},
        {"aninhado", Dictionary{{"b", Dictionary{{"c", Array{Data{}, 2.5}}}}}},
    };
}

// Binary dates are stored as seconds from the start of 2001, so 978307199.25 becomes -0.75.
// Equality is exact here, so the change of epoch must not lose the fraction.
TEST(PropertyListCodec, binaryKeepsEveryKindExactly) {
    // Before 2001 with a fraction, far from it on both sides, and the platform's distant past.
    for (double segundos :
         {1700000000.123456789, 978307199.25, 4.0e9, Date::distantPast().secondsSince1970}) {
        PropertyList valor = todosOsTipos(Date{segundos});
        Data bytes = binaryPropertyList(valor);
        ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "bplist00");
        EXPECT_EQ(readPropertyList(bytes), valor) << segundos;
    }
}

// XML dates are text down to the second, so a fraction could not survive the round trip; the date
// chosen here is whole.
TEST(PropertyListCodec, xmlKeepsEveryKindWithWholeSecondDates) {
    PropertyList valor = todosOsTipos(Date{1700000000});
    std::string xml = xmlPropertyList(valor);
    EXPECT_NE(xml.find("<integer>1</integer>"), std::string::npos);
    EXPECT_NE(xml.find("<true/>"), std::string::npos);
    EXPECT_EQ(readPropertyList(dataFromText(xml)), valor);
}

TEST(PropertyListCodec, nullsAreLeftOutAndANullTopWritesNothing) {
    // A null takes its dictionary key with it, and in an array the later elements close up: {1,
    // null, 2} reads back as {1, 2}.
    PropertyList comNulos = Dictionary{{"fica", 1}, {"nulo", PropertyList()}, {"lista", Array{1, {}, 2}}};
    PropertyList semNulos = Dictionary{{"fica", 1}, {"lista", Array{1, 2}}};
    EXPECT_EQ(readPropertyList(binaryPropertyList(comNulos)), semNulos);
    EXPECT_EQ(readPropertyList(dataFromText(xmlPropertyList(comNulos))), semNulos);

    EXPECT_TRUE(binaryPropertyList(PropertyList()).empty());
    EXPECT_TRUE(xmlPropertyList(PropertyList()).empty());
}

TEST(PropertyListCodec, textsThatAreNotUtf8AreWrittenWithReplacementCharacters) {
    // E9 opens a sequence that the following space breaks off, giving one replacement. ED A0 80
    // encodes a surrogate, which UTF-8 forbids, and each of its three bytes is replaced
    // separately. Keys are repaired in the same way as values.
    PropertyList malFormado = Dictionary{{"chave\xFF", "caf\xE9 \xED\xA0\x80 ok"}};
    PropertyList consertado = Dictionary{{"chave\uFFFD", "caf\uFFFD \uFFFD\uFFFD\uFFFD ok"}};
    EXPECT_EQ(readPropertyList(binaryPropertyList(malFormado)), consertado);
    EXPECT_EQ(readPropertyList(dataFromText(xmlPropertyList(malFormado))), consertado);
}

TEST(PropertyListCodec, unsignedIntegersAboveTheSignedRangeReadAsTheLargest) {
    constexpr auto maximo = std::numeric_limits<std::int64_t>::max();
    // Marker 0x14 announces an integer of 2^4 = 16 bytes. The high eight are zero and the low
    // eight are FF, so the value is 2^64 - 1, the same number as the XML text below.
    Data dezesseisBytes{0x14};
    for (int i = 0; i < 16; ++i) dezesseisBytes.push_back(i < 8 ? 0x00 : 0xFF);
    const auto xml = [](const char* inteiro) {
        return dataFromText(std::string("<plist><integer>") + inteiro + "</integer></plist>");
    };
    EXPECT_EQ(readPropertyList(bplist({dezesseisBytes})), PropertyList(static_cast<long long>(maximo)));
    EXPECT_EQ(readPropertyList(xml("18446744073709551615")), PropertyList(static_cast<long long>(maximo)));
    // A real -1 has the same 64 bits as 2^64 - 1, so clamping must not catch negative numbers.
    EXPECT_EQ(readPropertyList(xml("-1")), PropertyList(-1));
}

TEST(PropertyListCodec, anythingButAWholeWellFormedListReadsAsAbsent) {
    Data binario = binaryPropertyList(todosOsTipos(Date{0}));
    std::string xml = xmlPropertyList(todosOsTipos(Date{0}));
    Data profundo;
    // Opened and closed equally often, so this document is well formed and only its depth can be
    // the reason for refusing it.
    std::string xmlProfundo = "<plist>";
    for (int i = 0; i < 600; ++i) xmlProfundo += "<array>";
    for (int i = 0; i < 600; ++i) xmlProfundo += "</array>";
    xmlProfundo += "</plist>";

    struct Caso {
        const char* nome;
        Data bytes;
    };
    // In the raw objects, 0x80 marks a UID, 0x53 a text of three bytes, and a reference of 0
    // points back to the root. The XML text with a NUL is spelled out byte by byte because a plain
    // string literal would end at the NUL.
    const Caso casos[] = {
        {"empty", {}},
        {"the binary header alone", dataFromText("bplist00")},
        {"binary cut short", Data(binario.begin(), binario.end() - 20)},
        {"binary cut in half", Data(binario.begin(), binario.begin() + binario.size() / 2)},
        {"XML cut short", dataFromText(xml.substr(0, xml.size() - 12))},
        {"XML with bytes after it", dataFromText(xml + "garbage")},
        {"garbage", dataFromText("\x01\x02 not a list \xFF")},
        {"an unclosed dictionary", dataFromText("<plist><dict><key>a</key><integer>5</integer></plist>")},
        {"a keyed-archive UID", bplist({Data{0x80, 0x01}})},
        {"a binary text holding a NUL", bplist({Data{0x53, 'a', 0x00, 'b'}})},
        {"an XML text holding a NUL",
         Data{'<', 'p', 'l', 'i', 's', 't', '>', '<', 's', 't', 'r', 'i', 'n', 'g', '>', 'a', 0x00,
              '<', '/', 's', 't', 'r', 'i', 'n', 'g', '>', '<', '/', 'p', 'l', 'i', 's', 't', '>'}},
        {"an XML text that is not UTF-8", dataFromText("<plist><string>caf\xE9</string></plist>")},
        {"an array holding itself", bplist({arrayDe({0})})},
        {"two arrays holding each other", bplist({arrayDe({1}), arrayDe({0})})},
        {"XML nested 600 deep", dataFromText(xmlProfundo)},
    };
    for (const auto& caso : casos) EXPECT_EQ(readPropertyList(caso.bytes), std::nullopt) << caso.nome;
}

TEST(PropertyListCodec, binaryGraphsThatWouldExhaustTheReaderAreRefused) {
    // Arrays each holding the next: 600 is deeper than any preferences file, and 200000 would overflow
    // the stack of libplist's recursive reader.
    for (std::uint32_t profundidade : {600u, 200000u}) {
        std::vector<Data> corrente;
        // Object i - 1 refers to object i, so the last array points at the leaf pushed after the
        // loop. References take four bytes because two could not number 200001 objects.
        for (std::uint32_t i = 1; i <= profundidade; ++i) corrente.push_back(arrayDe({i}, 4));
        corrente.push_back(verdadeiro);
        EXPECT_EQ(readPropertyList(bplist(corrente, 4)), std::nullopt) << profundidade;
    }

    // 60 arrays each holding the next one twice: a small file that would expand to 2^60 nodes.
    std::vector<Data> partilhado;
    // Each array is five bytes, so the objects take only 301 bytes in all, and no path is deeper
    // than 60 arrays. A check on depth or on file size alone would not show the real cost; the
    // expanded size has to be bounded.
    for (std::uint32_t i = 1; i <= 60; ++i) partilhado.push_back(arrayDe({i, i}));
    partilhado.push_back(verdadeiro);
    EXPECT_EQ(readPropertyList(bplist(partilhado)), std::nullopt);

    // Sharing and nesting of a sensible size still read.
    std::vector<Data> modesto;
    // Ten levels of doubling expand to 2^10 = 1024 leaves, which stays within what the reader
    // accepts.
    for (std::uint32_t i = 1; i <= 10; ++i) modesto.push_back(arrayDe({i, i}));
    modesto.push_back(verdadeiro);
    auto lido = readPropertyList(bplist(modesto));
    ASSERT_TRUE(lido);
    // Points into lido, which must stay alive during the walk. Following back() takes the second
    // of the two equal references each time, showing that a shared object is read in full again.
    const PropertyList* folha = &*lido;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(folha->array() && folha->array()->size() == 2);
        folha = &folha->array()->back();
    }
    EXPECT_EQ(*folha, PropertyList(true));
}

}  // namespace
}  // namespace plataforma::simulada
