#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "Simulador/Roteiro.h"
#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

std::string aPartirDe(const std::string& saida, const std::string& de) {
    auto onde = saida.find(de);
    return onde == std::string::npos ? std::string() : saida.substr(onde);
}

// The text of the tour's step with this number, from its title to the next step's.
std::string passo(const std::string& saida, int numero) {
    auto inicio = saida.find("── " + std::to_string(numero) + ". ");
    if (inicio == std::string::npos) return {};
    auto fim = saida.find("── " + std::to_string(numero + 1) + ". ", inicio);
    return saida.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

TEST(PasseioDoSimulador, TheTourShowsASubmenuChoiceAndAnAlertWithItsPlannedAnswer) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    const auto fotos = maquina.cache() / "pictures";
    // The first launch's welcome window, said and pictured, then closed as the person would.
    EXPECT_THAT(passo(e.saida, 1), HasSubstr("  Window: Bem-vindo ao Quandri\n"));
    EXPECT_THAT(passo(e.saida, 2),
                HasSubstr("The person presses \"Começar\" in the welcome window: the welcome window closes"));
    EXPECT_TRUE(std::filesystem::exists(fotos / "01-abre.png"));
    EXPECT_THAT(e.saida, HasSubstr("Recolher sozinho > Depois de 5 s"));
    EXPECT_THAT(e.saida, HasSubstr("Depois de 5 s: the bar will collapse by itself 5 s after it expands"));
    EXPECT_THAT(e.saida, HasSubstr("  alert: Como usar o Quandri\n"));
    EXPECT_THAT(
        e.saida,
        HasSubstr(
            "    buttons: [OK] 1000 (default)\n  (the person reads it for 3 s and presses \"OK\" 1000)\n"
            "  picture: " +
            (fotos / "09-como-usar.png").string()));
    EXPECT_TRUE(std::filesystem::exists(fotos / "08-recolher-sozinho.png"));
    EXPECT_THAT(e.saida, HasSubstr("Quandri quit (run 2 ended)"));
    // The README's example picture, with the person's pointer on the arrow they right-clicked: the
    // arrow's place follows from the position the drag before it wrote.
    EXPECT_TRUE(std::filesystem::exists(fotos / "07-menu.png"));
    std::smatch posicao;
    const auto arrasto = passo(e.saida, 7);
    ASSERT_TRUE(std::regex_search(arrasto, posicao, std::regex(R"(divisa arrastada para (\d+))")));
    const double meioDaSeta = 1440 - std::stod(posicao[1]) - 12;
    cairo_surface_t* menu = cairo_image_surface_create_from_png((fotos / "07-menu.png").c_str());
    ASSERT_EQ(cairo_surface_status(menu), CAIRO_STATUS_SUCCESS);
    std::uint32_t argb = 0;
    // Inside the drawn cursor: 3 points right of its tip and 10 below it.
    std::memcpy(&argb,
                cairo_image_surface_get_data(menu) + 22 * 2 * cairo_image_surface_get_stride(menu) +
                    static_cast<int>((meioDaSeta + 3) * 2) * 4,
                4);
    cairo_surface_destroy(menu);
    EXPECT_LT((argb >> 16 & 0xff) + (argb >> 8 & 0xff) + (argb & 0xff), 0x60u) << std::hex << argb;

    // The next tour reads the new delay.
    auto segunda = maquina.rodar({});
    EXPECT_THAT(segunda.saida, HasSubstr("Wait 5 s: the bar collapses by itself"));
}

TEST(PasseioDoSimulador, TheTourWritesItsStoryboardBesideItsPicturesOneStepARow) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    const auto fotos = maquina.cache() / "pictures";
    const auto pagina = fotos / "19-passeio.html";
    EXPECT_THAT(e.saida, HasSubstr("The whole tour on one page: " + pagina.string()));
    const auto html = lerArquivo(pagina);
    std::size_t linhas = 0;
    for (auto i = html.find("<tr><td"); i != std::string::npos; i = html.find("<tr><td", i + 1)) ++linhas;
    EXPECT_EQ(linhas, 20u);
    // A step's title, its menu bar, a log line and its picture; the alert's quoted answer escaped.
    EXPECT_THAT(html, HasSubstr("<h2>16. The pointer rests on the arrow of the collapsed bar"));
    EXPECT_THAT(html, HasSubstr("menu bar: <code>Nuvem Conversa"));
    EXPECT_THAT(html, HasSubstr("com.velarim.Quandri[barra] mouse parou nos ícones"));
    EXPECT_THAT(html, HasSubstr("<img src=\"14-repousa-na-seta.png\""));
    EXPECT_THAT(html, HasSubstr("presses &quot;OK&quot; 1000"));
    // Each picture opens at its full size; the diagnostic lines fold under their first one; the
    // app's texts carry the Mac's language.
    EXPECT_THAT(html, HasSubstr("<a href=\"14-repousa-na-seta.png\"><img src=\"14-repousa-na-seta.png\""));
    // The diagnostics come once the bar was read off the main thread, some milliseconds later.
    EXPECT_THAT(
        html, ContainsRegex("<details><summary>09:00:02\\.0[0-9][0-9] com\\.velarim\\.Quandri\\[barra\\] "));
    EXPECT_THAT(html, HasSubstr(" lines more like it)</summary>"));
    EXPECT_THAT(html, HasSubstr("<p>On a Mac in <span lang=\"en\">Portuguese (pt-BR)</span>"));
    EXPECT_THAT(html, HasSubstr("<div lang=\"pt-BR\">"));
    EXPECT_THAT(html, Not(HasSubstr("presses \"OK\"")));

    // The next tour (which no longer moves the arrow) replaces it as it replaces the pictures, and
    // leaves the person's page alone.
    escreverArquivo(fotos / "notas.html", "<p>mine</p>");
    auto segunda = maquina.rodar({});
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
    std::vector<std::string> paginas;
    for (const auto& f : std::filesystem::directory_iterator(fotos))
        if (f.path().filename().string().ends_with("-passeio.html")) paginas.push_back(f.path().string());
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_THAT(segunda.saida, HasSubstr("The whole tour on one page: " + paginas.front()));
    EXPECT_EQ(lerArquivo(fotos / "notas.html"), "<p>mine</p>");
}

TEST(PasseioDoSimulador, EveryTextThePageHoldsIsEscaped) {
    struct Caso {
        const char* texto;
        const char* html;
    };
    const Caso casos[] = {
        {"a < b > c", "a &lt; b &gt; c"},
        {"Tom & \"Jerry's\"", "Tom &amp; &quot;Jerry&#39;s&quot;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"‹‹ Spotlight │ ››", "‹‹ Spotlight │ ››"},
    };
    for (const auto& caso : casos) EXPECT_EQ(escaparHtml(caso.texto), caso.html) << caso.texto;

    // A long line, and a long run of alike log lines, fold under a disclosure with their start.
    Roteiro dobras;
    dobras.passo("step");
    dobras.linha("short");
    dobras.linha(std::string(200, 'x'));
    for (int i = 0; i < 5; ++i) dobras.linha("09:00:02.000 com.x[y] ícone x=" + std::to_string(i));
    dobras.linha("09:00:02.000 com.x[y] outra");
    auto dobrada = dobras.html();
    EXPECT_THAT(dobrada, HasSubstr("<pre>short\n</pre>"));
    EXPECT_THAT(dobrada,
                HasSubstr("<details><summary>" + std::string(100, 'x') + "… (200 characters)</summary>"));
    EXPECT_THAT(
        dobrada,
        HasSubstr("<details><summary>09:00:02.000 com.x[y] ícone x=0 (and 4 lines more like it)</summary>"));
    EXPECT_THAT(dobrada, HasSubstr("<pre>09:00:02.000 com.x[y] outra\n</pre>"));

    // A title, a log line and a menu-bar line go through it.
    Roteiro roteiro;
    roteiro.passo("<b>step</b>");
    roteiro.linha("menu bar: a&b");
    roteiro.linha("log <x>");
    roteiro.linha("picture: /p/01-x\".png");
    auto html = roteiro.html();
    EXPECT_THAT(html, HasSubstr("<h2>1. &lt;b&gt;step&lt;/b&gt;</h2>"));
    EXPECT_THAT(html, HasSubstr("<code>a&amp;b</code>"));
    EXPECT_THAT(html, HasSubstr("log &lt;x&gt;"));
    EXPECT_THAT(html, HasSubstr("<img src=\"01-x&quot;.png\""));
}

TEST(PasseioDoSimulador, ARestOnTheCollapsedArrowShowsTheSecondBarThenTheHiddenIconsInPlace) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    // With the second bar on, the rest opens the strip below the bar, and the pointer on one of its
    // pictures names it in a balloon; the bar itself stays collapsed.
    auto segundaBarra = passo(e.saida, 11);
    EXPECT_THAT(segundaBarra, HasSubstr("segunda barra com 14 ícones"));
    EXPECT_THAT(segundaBarra, HasSubstr("    button 2 \"Música\" at x 904, y 34, 30 × 22\n"));
    EXPECT_THAT(segundaBarra, HasSubstr("(a balloon):\n    Música\n"));
    EXPECT_THAT(segundaBarra, HasSubstr("menu bar: ‹‹ Bateria Central"));
    EXPECT_THAT(passo(e.saida, 12), HasSubstr("mouse saiu da barra (aberto pelo mouse: false)"));

    // A click on Música's picture: the bar expands, Música is pressed and its own menu opens; once
    // the person has closed it, the bar collapses again.
    auto clique = passo(e.saida, 13);
    EXPECT_THAT(clique, HasSubstr("(the person clicks the picture of \"Música\")"));
    EXPECT_THAT(clique, HasSubstr("segunda barra apertou com.exemplo.musica#Música#0: ok"));
    EXPECT_THAT(clique, HasSubstr("menu bar: Nuvem Conversa Música"));
    EXPECT_THAT(clique, HasSubstr("menu of \"Música\" open below its item"));
    auto fecha = passo(e.saida, 14);
    EXPECT_THAT(fecha, HasSubstr("recolhendo depois do clique: menu visto"));
    EXPECT_THAT(fecha, HasSubstr("menu bar: ‹‹ Bateria Central"));
    EXPECT_THAT(fecha, Not(HasSubstr("menu of \"")));

    EXPECT_THAT(passo(e.saida, 15),
                HasSubstr("\"Usar a segunda barra\" off: the hidden icons will show in the bar itself"));
    auto repouso = passo(e.saida, 16);
    EXPECT_THAT(repouso, HasSubstr("The pointer rests on the arrow of the collapsed bar"));
    EXPECT_THAT(repouso, HasSubstr("mouse parou nos ícones"));
    EXPECT_THAT(repouso, HasSubstr("menu bar: Nuvem Conversa"));
    auto saida = passo(e.saida, 17);
    EXPECT_THAT(saida, HasSubstr("mouse saiu da barra (aberto pelo mouse: true)"));
    EXPECT_THAT(saida, HasSubstr("menu bar: ‹‹ Bateria Central"));
    EXPECT_THAT(passo(e.saida, 18), HasSubstr("rolou nos ícones"));
    EXPECT_THAT(passo(e.saida, 18), HasSubstr("menu bar: Nuvem Conversa"));
    auto atalho = passo(e.saida, 19);
    EXPECT_THAT(atalho, HasSubstr("the recorder keeps ⌃⌥⌘H, and the shortcut hides the icons"));
    EXPECT_THAT(atalho, HasSubstr("atalho apertado"));
    EXPECT_THAT(atalho, HasSubstr("menu bar: ‹‹ Bateria Central"));
    const auto fotos = maquina.cache() / "pictures";
    EXPECT_TRUE(std::filesystem::exists(fotos / "10-segunda-barra.png"));
    EXPECT_TRUE(std::filesystem::exists(fotos / "12-menu-do-app.png"));
    EXPECT_TRUE(std::filesystem::exists(fotos / "14-repousa-na-seta.png"));
    EXPECT_TRUE(std::filesystem::exists(fotos / "15-sai-da-barra.png"));

    // The next tour finds the second bar off: it switches it on for the strip, and off again.
    auto segunda = maquina.rodar({});
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
    EXPECT_THAT(segunda.saida,
                HasSubstr("(first \"Usar a segunda barra\" is switched on in the status menu)"));
    EXPECT_THAT(aPartirDe(segunda.saida, "the second bar shows the hidden icons"),
                HasSubstr("segunda barra com"));
    EXPECT_THAT(aPartirDe(segunda.saida,
                          "The pointer rests on the arrow of the collapsed bar: the hidden icons show"),
                HasSubstr("mouse parou nos ícones"));
    EXPECT_THAT(aPartirDe(segunda.saida, "The pointer leaves the bar: a moment"),
                HasSubstr("menu bar: ‹‹ Bateria"));
}

TEST(PasseioDoSimulador, OnMacOS27TheTourGrantsTheListInTheOpenPanelAndTheNextRunOpensItsBookmark) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({"--macos", "27"});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    const auto concede = passo(e.saida, 4);
    EXPECT_THAT(concede, HasSubstr("open panel \"Liberar a lista da barra de menus\""));
    EXPECT_THAT(concede, HasSubstr("acesso à Central de Controle: liberado"));
    EXPECT_THAT(concede, HasSubstr("    Nuvem (com.exemplo.nuvem): allowed\n"));
    EXPECT_TRUE(std::filesystem::exists(maquina.cache() / "pictures" / "03-libera-a-lista.png"));
    EXPECT_THAT(passo(e.saida, 5), HasSubstr("marcador da Central de Controle: aberto"));

    // Granted once: a later tour has no such step.
    auto segunda = maquina.rodar({"--macos", "27"});
    EXPECT_THAT(segunda.saida, Not(HasSubstr("open panel")));
}

TEST(PasseioDoSimulador, OnMacOS27TheTourCollapsesThroughTheListAndTheSecondBarGivesOneAppBack) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({"--macos", "27"});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(passo(e.saida, 3), HasSubstr("between Wi-Fi and Bateria"));
    EXPECT_THAT(passo(e.saida, 5), HasSubstr("menu bar: ‹‹ Bateria Central 09:00\n"));
    EXPECT_THAT(passo(e.saida, 5), HasSubstr("sistema escondido: spotlight, wifi"));
    const auto faixa = passo(e.saida, 6);
    EXPECT_THAT(faixa, HasSubstr("segunda barra no macOS 27 com 14 ícones"));
    EXPECT_THAT(faixa, HasSubstr("button 9 \"Timer\""));
    EXPECT_THAT(faixa, HasSubstr("button 13 \"Spotlight\""));
    EXPECT_THAT(passo(e.saida, 7), HasSubstr("segunda barra apertou app:com.exemplo.timer: ok"));
    EXPECT_THAT(passo(e.saida, 7), HasSubstr("menu bar: Timer ‹‹ Bateria Central 09:00\n"));
    EXPECT_THAT(passo(e.saida, 8), HasSubstr("menu bar: ‹‹ Bateria Central 09:00\n"));
    EXPECT_THAT(passo(e.saida, 9),
                HasSubstr("menu bar: Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas "
                          "Lembretes Spotlight Wi-Fi ›› Bateria Central 09:00\n"));
    // The shortcut, recorded in the status menu, collapses through the list again.
    const auto atalho = passo(e.saida, 10);
    EXPECT_THAT(atalho,
                HasSubstr("the recorder keeps ⌃⌥⌘H, and the shortcut collapses the bar through the list"));
    EXPECT_THAT(atalho, HasSubstr("atalho ⌃⌥⌘H guardado"));
    EXPECT_THAT(atalho, HasSubstr("sistema escondido: spotlight, wifi"));
    EXPECT_THAT(atalho, HasSubstr("menu bar: ‹‹ Bateria Central 09:00\n"));
    const auto fotos = maquina.cache() / "pictures";
    // Timer's menu, below an item near the right end of the bar, keeps clear of the screen's edge.
    cairo_surface_t* menu =
        cairo_image_surface_create_from_png((fotos / "06-clica-num-escondido.png").c_str());
    ASSERT_EQ(cairo_surface_status(menu), CAIRO_STATUS_SUCCESS);
    const auto* pixels = cairo_image_surface_get_data(menu);
    std::uint32_t argb = 0;
    std::memcpy(&argb, pixels + 208 * cairo_image_surface_get_stride(menu) + (1438 * 2) * 4, 4);
    cairo_surface_destroy(menu);
    EXPECT_LT(argb & 0xff, 0xe0) << "the menu's light grey at the screen's last points";
    for (const char* foto : {"04-recolhe.png", "05-segunda-barra.png", "06-clica-num-escondido.png",
                             "07-recolhe-de-novo.png", "08-clique-abre.png", "09-atalho.png"})
        EXPECT_TRUE(std::filesystem::exists(fotos / foto)) << foto;
}

}  // namespace
}  // namespace quandri_sim::testes
