// The tour on every kind of Mac the simulator sets up: each step's words are held against what the
// same step printed of the machine (its menu-bar line, its windows, its log), so a step that says
// what did not happen fails here.

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

// One step of the tour, cut out of the printed output by passos.
struct Passo {
    std::string titulo;
    // All that was printed between this step's heading and the next one, or the end of the output.
    std::string corpo;
    // The last menu-bar line the step printed, without "menu bar: ".
    std::string barra;
};

// Cuts the output at its headings, such as a line "── 3. Title ──". Text before the first heading
// belongs to no step and is dropped; output without headings gives an empty list.
std::vector<Passo> passos(const std::string& saida) {
    std::vector<Passo> lista;
    // The dot does not match a line break, so a title stays within its line. The expression is
    // costly to build and is therefore kept between calls.
    static const std::regex cabecalho(R"(\n── \d+\. (.*) ──\n)");
    std::vector<std::pair<std::size_t, std::smatch>> achados;
    for (std::sregex_iterator it(saida.begin(), saida.end(), cabecalho), fim; it != fim; ++it) {
        Passo p;
        p.titulo = (*it)[1];
        const auto inicio = static_cast<std::size_t>(it->position() + it->length());
        auto proximo = std::next(it);
        // The position of the next match ends this body; the last step runs to the end of the
        // output.
        const auto fimDoCorpo = proximo == fim ? saida.size() : static_cast<std::size_t>(proximo->position());
        p.corpo = saida.substr(inicio, fimDoCorpo - inicio);
        const auto onde = p.corpo.rfind("  menu bar: ");
        if (onde != std::string::npos) {
            // 12 is the length of "  menu bar: " with its two leading spaces.
            const auto de = onde + 12;
            // When no line break follows, find gives npos and the count is cut to what is left of
            // the body.
            p.barra = p.corpo.substr(de, p.corpo.find('\n', de) - de);
        }
        lista.push_back(std::move(p));
    }
    return lista;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. An
// empty bar fails it.
bool comeca(const std::string& barra, const char* inicio) { return barra.rfind(inicio, 0) == 0; }

// What the machine must show in a step whose title says the phrase.
struct Regra {
    // Looked for in the claim part of a step's title, letter for letter.
    const char* frase;
    // Completes the failure message after "but not".
    const char* porque;
    // A plain function pointer, which the lambdas convert to because they capture nothing.
    bool (*mostra)(const Passo&);
};
// A title may contain several of these phrases, and then every matching rule must hold. A step
// that printed no menu-bar line has an empty barra, which fails each rule that reads it.
const Regra regras[] = {
    {"collapses", "the arrow collapsed, nothing left of it",
     [](const Passo& p) { return comeca(p.barra, "‹‹"); }},
    {"hide again", "the arrow collapsed, nothing left of it",
     [](const Passo& p) { return comeca(p.barra, "‹‹"); }},
    {"the bar expands", "the arrow expanded, icons left of it",
     [](const Passo& p) { return !comeca(p.barra, "‹‹") && p.barra.find("››") != std::string::npos; }},
    {"icons show", "the arrow expanded, icons left of it",
     [](const Passo& p) {
         // Stricter than the rule for "the bar expands": a bar that begins with "│" fails too.
         return !comeca(p.barra, "‹‹") && !comeca(p.barra, "│") && p.barra.find("››") != std::string::npos;
     }},
    {"comes back to the bar", "every app's icon in the bar",
     [](const Passo& p) {
         // Two names stand in for the whole bar here: Nuvem for the apps, Spotlight for the
         // system's own items.
         return p.barra.find("Nuvem") != std::string::npos && p.barra.find("Spotlight") != std::string::npos;
     }},
    {"leave the bar", "neither the apps nor Spotlight and Wi-Fi in the bar",
     [](const Passo& p) {
         return comeca(p.barra, "‹‹") && p.barra.find("Spotlight") == std::string::npos &&
                p.barra.find("Wi-Fi") == std::string::npos;
     }},
    {"left of Spotlight", "Spotlight right after the arrow",
     [](const Passo& p) {
         // Either arrow will do, since the claim is about its place and not about whether the bar
         // is expanded.
         return (p.barra.find("›› Spotlight") != std::string::npos ||
                 p.barra.find("‹‹ Spotlight") != std::string::npos);
     }},
    {"left of Bateria", "Bateria right after the arrow",
     [](const Passo& p) {
         return (p.barra.find("›› Bateria") != std::string::npos ||
                 p.barra.find("‹‹ Bateria") != std::string::npos);
     }},
    {"the arrow stands there", "Bateria right after the arrow",
     [](const Passo& p) {
         return (p.barra.find("›› Bateria") != std::string::npos ||
                 p.barra.find("‹‹ Bateria") != std::string::npos);
     }},
    {"second bar shows", "a panel of buttons up",
     [](const Passo& p) {
         // Both lines are needed, so a panel printed without buttons does not pass.
         return p.corpo.find("  Panel at x ") != std::string::npos &&
                p.corpo.find("    button ") != std::string::npos;
     }},
    {"menu opens", "a menu printed open",
     [](const Passo& p) {
         // A menu is printed in one of two forms, and either one counts.
         return p.corpo.find("open menu:") != std::string::npos ||
                p.corpo.find("  menu of \"") != std::string::npos;
     }},
    {"gives that one app back", "Timer in the bar",
     [](const Passo& p) { return p.barra.find("Timer") != std::string::npos; }},
    {"welcome window explains", "the window printed",
     [](const Passo& p) { return p.corpo.find("  Window: ") != std::string::npos; }},
    {"an alert explains", "the alert printed",
     [](const Passo& p) { return p.corpo.find("  alert: ") != std::string::npos; }},
    {"the person grants it", "the open panel printed",
     [](const Passo& p) { return p.corpo.find("open panel \"") != std::string::npos; }},
    {"quits Quandri", "the app's end said",
     [](const Passo& p) { return p.corpo.find("Quandri quit (run") != std::string::npos; }},
};

// One set-up of the simulated Mac, given as command-line options.
struct Mac {
    std::vector<std::string> opcoes;
    // Every step happens on it (else a step may say it could not, and what shows instead).
    bool tudoAcontece;
};

class PasseioEmCadaMac : public ::testing::TestWithParam<Mac> {};

// Plays the whole tour once for each set-up, then checks the steps in order and last the first
// picture.
TEST_P(PasseioEmCadaMac, EveryStepSaysOnlyWhatTheMachineShows) {
    MaquinaDaPessoa maquina;
    const auto fotos = maquina.raiz() / "fotos";
    // A copy, because the parameter is constant and the folders are added to it.
    auto argumentos = GetParam().opcoes;
    for (const std::string& a :
         std::vector<std::string>{"--home", (maquina.raiz() / "casa").string(), "--pictures", fotos.string()})
        argumentos.push_back(a);
    auto e = maquina.rodar(argumentos);
    ASSERT_EQ(e.codigo, 0) << e.erros;
    const auto lista = passos(e.saida);
    // Without a minimum, output whose headings were not recognised would skip the loop and pass.
    ASSERT_GT(lista.size(), 8u) << e.saida;
    static const std::regex aperta("presses \"([^\"]+)\" in the welcome window");
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const auto& p = lista[i];
        SCOPED_TRACE(p.titulo);
        const bool naoAconteceu = p.titulo.ends_with("(could not happen)");
        // The title and the body must agree both ways: a step marked as not having happened gives
        // the reason, and a reason appears only in a marked step.
        EXPECT_EQ(naoAconteceu, p.corpo.find("  Could not happen: ") != std::string::npos) << p.corpo;
        if (naoAconteceu) {
            EXPECT_FALSE(GetParam().tudoAcontece) << p.corpo;
            // What such a step claims did not take place, so the rules are not applied to it.
            continue;
        }
        // A step's claim follows its first ": ".
        const auto dois = p.titulo.find(": ");
        // A title without ": " makes no claim, and the empty text matches no phrase.
        const auto afirmacao = dois == std::string::npos ? std::string() : p.titulo.substr(dois);
        for (const auto& r : regras) {
            if (afirmacao.find(r.frase) == std::string::npos) continue;
            EXPECT_TRUE(r.mostra(p)) << "\"" << r.frase << "\" but not " << r.porque << "; the step:\n"
                                     << p.corpo;
        }
        // The button pressed is one the window showed, in the Mac's language.
        std::smatch botao;
        // Kept in a variable because the match holds positions inside this string and is read
        // after the search.
        const auto texto = p.titulo + "\n" + p.corpo;
        if (std::regex_search(texto, botao, aperta)) {
            bool mostrado = false;
            // The window may have been printed in an earlier step, so all steps up to this one are
            // searched. A later one would not do: the button has to be shown before it is pressed.
            for (std::size_t j = 0; j <= i; ++j)
                mostrado =
                    mostrado || lista[j].corpo.find("    [" + botao[1].str() + "]") != std::string::npos;
            EXPECT_TRUE(mostrado) << "no window showed a button \"" << botao[1] << "\"";
        }
    }

    // Every screen of the Mac is in the pictures: as wide as they are side by side.
    const auto& opcoes = GetParam().opcoes;
    const bool duasTelas = std::find(opcoes.begin(), opcoes.end(), "--second-screen") != opcoes.end();
    const bool entalhe = std::find(opcoes.begin(), opcoes.end(), "--notch") != opcoes.end();
    cairo_surface_t* foto = cairo_image_surface_create_from_png((fotos / "01-abre.png").c_str());
    // The width and the pixels are read next, and a surface that failed to load has no pixel data.
    ASSERT_EQ(cairo_surface_status(foto), CAIRO_STATUS_SUCCESS);
    // Two pixels a point: 2880 for the plain Mac, 2704 with the notch, and 2 * (1440 + 1920) =
    // 6720 with the second screen.
    EXPECT_EQ(cairo_image_surface_get_width(foto), 2 * ((entalhe ? 1352 : 1440) + (duasTelas ? 1920 : 0)));
    // The bar in the middle, right of the front app's menus, where no item stands: dark over a dark
    // wallpaper, light otherwise.
    const bool escuro = std::find(opcoes.begin(), opcoes.end(), "--dark") != opcoes.end();
    // Cairo asks for a flush before the pixels are read directly.
    cairo_surface_flush(foto);
    // Row 10 is 5 points down, inside the bar, and 2 * 500 pixels of 4 bytes each is 500 points
    // from the left.
    const unsigned char* pixel =
        cairo_image_surface_get_data(foto) + 10 * cairo_image_surface_get_stride(foto) + 2 * 500 * 4;
    // The mean of the three colour bytes does not depend on their order. Below 80 counts as dark,
    // and the test fails in both directions: a light bar with "--dark", or a dark one without it.
    EXPECT_EQ((pixel[0] + pixel[1] + pixel[2]) / 3 < 80, escuro) << "the bar's colour";
    cairo_surface_destroy(foto);
}

// "padrao", "language en", …, as test names take them: letters and digits only.
std::string nomeDaVariante(const ::testing::TestParamInfo<Mac>& variante) {
    // The options "--language" and "en" give "languageen". The names must differ from each other,
    // which holds as long as no two set-ups have the same letters and digits.
    std::string nome;
    for (const auto& o : variante.param.opcoes)
        for (char c : o)
            if (std::isalnum(static_cast<unsigned char>(c))) nome += c;
    // The plain Mac has no options, and a test name may not be empty.
    return nome.empty() ? std::string("padrao") : nome;
}

// Each set-up here is marked true, so a step that says it could not happen fails on any of them.
INSTANTIATE_TEST_SUITE_P(Variantes, PasseioEmCadaMac,
                         ::testing::Values(Mac{{}, true}, Mac{{"--language", "en"}, true},
                                           Mac{{"--notch"}, true}, Mac{{"--second-screen"}, true},
                                           Mac{{"--dark"}, true}, Mac{{"--no-accessibility"}, true},
                                           Mac{{"--no-screen-recording"}, true}, Mac{{"--macos", "27"}, true},
                                           Mac{{"--macos", "27", "--list-format", "xml"}, true}),
                         nomeDaVariante);

}  // namespace
}  // namespace quandri_sim::testes
