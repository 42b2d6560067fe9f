/*
 * Checks how an app's row is found in the bar's list, and how entries for programs that are gone
 * give way to the app's bundle form. The list is flat and alternates a key with its row, so rows
 * stand at odd indices and a last key may have none. Path reading and location shapes are tested
 * first, then the lookup and the repairs, which are exercised with those same forms. The existence
 * test is passed in as a function, so each case decides which programs are there.
 */
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "VelarimCore/ListaDaBarra.h"
#include "tests/apoio/ListasGeradas.h"

namespace velarim {
namespace {

using plataforma::PropertyList;
using D = PropertyList::Dictionary;
using Lista = ListaDaBarra::Lista;
using teste::GeradorDeListas;

const std::string Nuvem = "com.exemplo.nuvem";
const std::string Conversa = "com.exemplo.conversa";
const std::string ExecutavelDaNuvem = "/Applications/Nuvem.app/Contents/MacOS/Nuvem";
// Its path, with %20 read as a space, is neither the app's own program nor Presente, so both
// existence functions below report it gone.
const std::string NuvemVelha = "file:///Applications/Nuvem%202.app/Contents/MacOS/Nuvem";
const std::string Presente = "/usr/local/bin/ferramenta";

PropertyList bundle(const std::string& id) { return GeradorDeListas::formaDeBundle(id); }
PropertyList executavel(const std::string& url) { return GeradorDeListas::formaDeExecutavel(url); }

// Without an owner the row gets no location key at all, rather than an empty one. The repair tests
// pass false for permitido to see that a repair carries the flag over.
PropertyList linha(const std::optional<std::string>& dono, PropertyList::Array locais,
                   bool permitido = true) {
    D d{{"isAllowed", permitido}, {"menuItemLocations", std::move(locais)}};
    if (dono) d["location"] = bundle(*dono);
    return d;
}

// Even the app's own program is gone by this answer, which lets a test show that it is kept for
// being the app's own and not for being found.
bool soPresente(const std::string& caminho) { return caminho == Presente; }
bool nadaExiste(const std::string&) { return false; }

TEST(ListaDaBarra, FileURLsAreReadAsAURLParserReadsThemAndStandardised) {
    // The path is cut into segments first: "." and empty ones drop out, "x/.." cancels, and a
    // trailing slash goes. The scheme's case, a localhost host, the query and the fragment make no
    // difference. Empty text and an absent answer are different results: "file:" is a file URL
    // with an empty path, while "" is no URL. The bytes C0 AF are an overlong form of a slash,
    // which UTF-8 does not allow, so they must not become a separator.
    const std::map<std::string, std::optional<std::string>> casos = {
        {"file:///Applications/Nuvem.app/Contents/MacOS/Nuvem", ExecutavelDaNuvem},
        {"file:///Applications/./Nuvem.app/x/../Contents//MacOS/Nuvem/", ExecutavelDaNuvem},
        {"file://localhost/Applications/Nuvem.app/Contents/MacOS/Nuvem", ExecutavelDaNuvem},
        {"FILE:///Applications/Nuvem.app/Contents/MacOS/Nuvem?q=1#fim", ExecutavelDaNuvem},
        {"file:///Applications/Nuvem%202.app/caf%C3%A9", "/Applications/Nuvem 2.app/café"},
        {"file:///../..", "/"},
        // Dots and separators are read before the escapes: an escaped one is part of a name.
        {"file:///a/%2E%2E/b", "/a/../b"},
        {"file:relativo/../programa", "programa"},
        {"file:", ""},
        // Other schemes, no scheme, and text that does not parse.
        {"https://exemplo.com/Applications/Nuvem.app", std::nullopt},
        {"/Applications/Nuvem.app/Contents/MacOS/Nuvem", std::nullopt},
        {"", std::nullopt},
        {"1file:///a", std::nullopt},
        {"file:///Applications/Nuvem app", std::nullopt},
        {"file:///caf\xC3\xA9", std::nullopt},
        {"file:///%zz", std::nullopt},
        {"file:///a%2", std::nullopt},
        {"file:///a#b#c", std::nullopt},
        // Escapes of what is no UTF-8 text, or of a NUL, name no file.
        {"file:///%FF", std::nullopt},
        {"file:///%C0%AF", std::nullopt},
        {"file:///a%00b", std::nullopt},
    };
    for (const auto& [texto, caminho] : casos) EXPECT_EQ(ListaDaBarra::caminhoDaURL(texto), caminho) << texto;

    // These are paths and not URLs, so %20 stays as it is written. A relative or empty path gives
    // nothing, and ".." at the root stays at the root.
    const std::map<std::string, std::optional<std::string>> simples = {
        {"/Applications/./Nuvem.app//Contents/x/../MacOS/Nuvem/", ExecutavelDaNuvem},
        {"/../a", "/a"},
        {"/", "/"},
        {"/a%20b", "/a%20b"},
        {"", std::nullopt},
        {"Applications/Nuvem.app", std::nullopt},
    };
    for (const auto& [texto, caminho] : simples)
        EXPECT_EQ(ListaDaBarra::caminhoPadronizado(texto), caminho) << texto;
}

TEST(ListaDaBarra, OnlyTheExactShapesOfALocationGiveAnIdentifierOrAProgram) {
    // The wrong shapes each fail at one level: a number or an array where text belongs, text where
    // a dictionary belongs, then a bare text and a null.
    const PropertyList casos[] = {
        bundle(Nuvem),
        executavel("file:///x"),
        D{{"bundle", D{{"_0", 7}}}},
        D{{"bundle", "com.exemplo.nuvem"}},
        D{{"adhocBinary", D{{"_0", "file:///x"}}}},
        D{{"adhocBinary", D{{"_0", D{{"relative", PropertyList::Array{"file:///x"}}}}}}},
        PropertyList(Nuvem),
        PropertyList(),
    };
    // This array and the next are matched to casos by index, so a new case needs an entry at the
    // same place in both.
    const std::optional<std::string> identificadores[] = {Nuvem,        std::nullopt, std::nullopt,
                                                          std::nullopt, std::nullopt, std::nullopt,
                                                          std::nullopt, std::nullopt};
    const std::optional<std::string> programas[] = {std::nullopt, "file:///x",  std::nullopt, std::nullopt,
                                                    std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(ListaDaBarra::identificador(&casos[i]), identificadores[i]) << i;
        EXPECT_EQ(ListaDaBarra::programa(&casos[i]), programas[i]) << i;
    }
    // A null pointer is accepted and gives nothing, so the result of a key lookup can be passed on
    // without a check.
    EXPECT_EQ(ListaDaBarra::identificador(nullptr), std::nullopt);
    EXPECT_EQ(ListaDaBarra::programa(nullptr), std::nullopt);
}

TEST(ListaDaBarra, IndiceFindsTheAppsOwnRowFirstThenARowThatNamesIt) {
    // Owned by another app but listing Nuvem's bundle form, so it may match only when Nuvem has no
    // row of its own.
    const auto porEntrada = linha(Conversa, {bundle(Conversa), bundle(Nuvem)});
    const auto propria = linha(Nuvem, {bundle(Nuvem)});
    // The "/./" and "//" in the URL make this match only if the path is standardised before it is
    // compared.
    const auto porPrograma =
        linha(Conversa, {executavel("file:///Applications/Nuvem.app/./Contents/MacOS//Nuvem")});
    struct Caso {
        const char* oQue;
        Lista lista;
        std::optional<std::string> executavel;
        // The index in the flat list, not the number of the pair: in {"a", porEntrada, "b",
        // propria} the app's own row is at 3, and it wins over the row at 1 that only names it.
        std::optional<long> esperado;
    };
    const Caso casos[] = {
        {"an empty list", {}, ExecutavelDaNuvem, std::nullopt},
        {"a lone key", {Nuvem}, ExecutavelDaNuvem, std::nullopt},
        {"its own row after one that names it", {"a", porEntrada, "b", propria}, std::nullopt, 3},
        {"its own row before one that names it", {"a", propria, "b", porEntrada}, std::nullopt, 1},
        {"a row that names it by bundle", {"a", linha(Conversa, {}), "b", porEntrada}, std::nullopt, 3},
        {"a row that names its program", {"a", porPrograma}, ExecutavelDaNuvem, 1},
        {"its program, without a path to match", {"a", porPrograma}, std::nullopt, std::nullopt},
        {"its program under another scheme",
         {"a", linha(Conversa, {executavel("https:///Applications/Nuvem.app/Contents/MacOS/Nuvem")})},
         ExecutavelDaNuvem,
         std::nullopt},
        // Pair keys are never read, rows are only dictionaries, and a trailing key has no row.
        {"a pair key shaped like its row", {propria, "x"}, ExecutavelDaNuvem, std::nullopt},
        {"a row that is no dictionary",
         {"a", PropertyList::Array{bundle(Nuvem)}, "b", porEntrada},
         std::nullopt,
         3},
        {"a trailing key shaped like its row",
         {"a", linha(Conversa, {}), propria},
         std::nullopt,
         std::nullopt},
        {"a location that is no bundle",
         {"a", D{{"location", executavel("file://" + ExecutavelDaNuvem)}}},
         ExecutavelDaNuvem,
         std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ListaDaBarra::indice(Nuvem, c.executavel, c.lista), c.esperado) << c.oQue;
}

TEST(ListaDaBarra, ARepairReplacesOnlyProgramsThatAreGoneAndAreNotTheAppsOwn) {
    const PropertyList naoArquivo = executavel("https://exemplo.com/Nuvem");
    // Its escape does not parse, so there is no path to test for existence and the entry has to
    // stay.
    const PropertyList quebrada = executavel("file:///%zz");
    const PropertyList estranho = D{{"adhocBinary", 3}};
    const PropertyList presente = executavel("file://" + Presente);
    // The app's own program, spelled with "/./" so that a plain text comparison with
    // ExecutavelDaNuvem would miss it.
    const PropertyList atual = executavel("file:///Applications/Nuvem.app/Contents/./MacOS/Nuvem");
    struct Caso {
        const char* oQue;
        PropertyList::Array locais;
        std::optional<std::string> executavel;
        std::optional<PropertyList::Array> depois;  // absent: not changed
    };
    // Each gone program is replaced where it stands, and then repeats of the bundle form are
    // dropped. With two gone programs, {presente, gone, bundle, gone} becomes {presente, bundle,
    // bundle, bundle} and ends as {presente, bundle}.
    const Caso casos[] = {
        {"a program that is gone",
         {executavel(NuvemVelha)},
         ExecutavelDaNuvem,
         PropertyList::Array{bundle(Nuvem)}},
        {"what is no program, no file URL, or does not parse",
         {naoArquivo, quebrada, estranho, bundle(Conversa)},
         ExecutavelDaNuvem,
         std::nullopt},
        {"a program that is there", {presente}, ExecutavelDaNuvem, std::nullopt},
        {"the app's own program, though the test says it is gone", {atual}, ExecutavelDaNuvem, std::nullopt},
        {"without the app's program, its old path is gone too",
         {atual},
         std::nullopt,
         PropertyList::Array{bundle(Nuvem)}},
        {"the others kept in place around a replaced one",
         {naoArquivo, executavel(NuvemVelha), presente, atual},
         ExecutavelDaNuvem,
         PropertyList::Array{naoArquivo, bundle(Nuvem), presente, atual}},
        // The bundle form stays once, where the first one is met in the rebuilt entries.
        {"two gone programs and its bundle form",
         {presente, executavel(NuvemVelha), bundle(Nuvem), executavel("file:///velho/Nuvem")},
         ExecutavelDaNuvem,
         PropertyList::Array{presente, bundle(Nuvem)}},
        {"its bundle form before a gone program",
         {bundle(Nuvem), naoArquivo, executavel(NuvemVelha), bundle(Nuvem)},
         ExecutavelDaNuvem,
         PropertyList::Array{bundle(Nuvem), naoArquivo}},
        {"no entries", {}, ExecutavelDaNuvem, std::nullopt},
    };
    for (const auto& c : casos) {
        // The row at 1 holds a gone program too but belongs to another app, so a repair made for
        // Nuvem must leave it alone.
        const Lista antes = {"par", linha(Conversa, {executavel(NuvemVelha)}), "chave",
                             linha(Nuvem, c.locais, false)};
        auto lista = antes;
        EXPECT_EQ(ListaDaBarra::consertarLinhaVelha(Nuvem, c.executavel, lista, soPresente),
                  c.depois.has_value())
            << c.oQue;
        auto esperado = antes;
        // Only the row at 3 may differ. When no change is expected, the whole list must still
        // equal the copy taken before the call.
        if (c.depois) esperado[3] = linha(Nuvem, *c.depois, false);
        EXPECT_EQ(lista, esperado) << c.oQue;
    }
}

TEST(ListaDaBarra, ARepairWorksOnTheFirstOwnRowThatHasEntriesAndTouchesNothingElse) {
    // Its locations are text and not an array, so the search has to pass over this own row and go
    // on to the next.
    const PropertyList semEntradas = D{{"location", bundle(Nuvem)}, {"menuItemLocations", "nada"}};
    const PropertyList outrasChaves =
        D{{"location", bundle(Nuvem)},
          {"isAllowed", false},
          {"versao", 3},
          {"menuItemLocations", PropertyList::Array{executavel(NuvemVelha), 5}}};
    const PropertyList segunda = linha(Nuvem, {executavel(NuvemVelha)});
    // By index: 0 is a key shaped like an own row, 1 has no entries, 3 is the row to repair, 5 is
    // a second own row that must stay, and 6 is a key without a row.
    Lista lista = {
        linha(Nuvem, {executavel(NuvemVelha)}), semEntradas, "b", outrasChaves, "c", segunda, "fim"};
    const auto antes = lista;

    ASSERT_TRUE(ListaDaBarra::consertarLinhaVelha(Nuvem, ExecutavelDaNuvem, lista, nadaExiste));
    // The expected list changes one key of one row: the gone program becomes the bundle form,
    // while the stray 5 beside it and the unknown key versao survive.
    auto esperado = antes;
    (*esperado[3].dictionary())["menuItemLocations"] = PropertyList::Array{bundle(Nuvem), 5};
    EXPECT_EQ(lista, esperado);

    Lista semLinha = {"a", linha(Conversa, {executavel(NuvemVelha)})};
    EXPECT_FALSE(ListaDaBarra::consertarLinhaVelha(Nuvem, ExecutavelDaNuvem, semLinha, nadaExiste));
    // Neither list holds a complete pair: one is empty, and the other has a lone key that looks
    // like a row in need of repair.
    Lista curtas[] = {{}, {linha(Nuvem, {executavel(NuvemVelha)})}};
    for (auto& curta : curtas) {
        EXPECT_FALSE(ListaDaBarra::consertarLinhaVelha(Nuvem, ExecutavelDaNuvem, curta, nadaExiste));
        EXPECT_TRUE(ListaDaBarra::consertarTodasAsVelhas(
                        curta, [](auto&) { return std::nullopt; }, nadaExiste)
                        .empty());
    }
}

TEST(ListaDaBarra, RepairingEveryRowAsksEachOwnersProgramOnceAndAnswersThoseRepairedInListOrder) {
    const std::string Lembretes = "com.exemplo.lembretes";
    // The rows stand at 1, 3, 5, 7 and 9. Conversa owns two of them, and the last has no owner,
    // hence no identifier to build a bundle form from.
    Lista lista = {"a", linha(Conversa, {executavel("file:///velho/Conversa")}),
                   "b", linha(Nuvem, {executavel(NuvemVelha)}),
                   "c", linha(Lembretes, {bundle(Lembretes)}),
                   "d", linha(Conversa, {executavel("file:///velho/Conversa")}),
                   "e", linha(std::nullopt, {executavel("file:///velho/Conversa")})};
    // A multiset, because a set would hide an owner being asked about twice.
    std::multiset<std::string> perguntados;
    const auto consertados = ListaDaBarra::consertarTodasAsVelhas(
        lista,
        [&](const std::string& app) -> std::optional<std::string> {
            perguntados.insert(app);
            // Conversa's program is unknown here, which does not stop its repair: its old path is
            // simply not the app's own.
            return app == Nuvem ? std::optional(ExecutavelDaNuvem) : std::nullopt;
        },
        nadaExiste);
    // Lembretes is asked about as well but already has its bundle form, so it is not among the
    // repaired.
    EXPECT_EQ(consertados, (std::vector<std::string>{Conversa, Nuvem}));
    // The first row of an owner is repaired; a later one of the same owner and a row of none stay.
    EXPECT_EQ(lista[1], linha(Conversa, {bundle(Conversa)}));
    EXPECT_EQ(lista[3], linha(Nuvem, {bundle(Nuvem)}));
    EXPECT_EQ(lista[7], linha(Conversa, {executavel("file:///velho/Conversa")}));
    EXPECT_EQ(lista[9], linha(std::nullopt, {executavel("file:///velho/Conversa")}));
    // Conversa appears once in spite of its two rows, and the row without an owner leads to no
    // question.
    EXPECT_EQ(perguntados, (std::multiset<std::string>{Conversa, Nuvem, Lembretes}));
}

}  // namespace
}  // namespace velarim
