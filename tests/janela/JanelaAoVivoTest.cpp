// The window mode on a virtual X server, driven as a person drives it: the real pointer moves,
// rests, scrolls and clicks, the keyboard presses Return, Command-Q and the shortcut. What the app
// did is read from its output; what the window shows is compared with the picture the simulation
// draws.

#include <X11/keysym.h>
#include <cairo.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <regex>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "tests/janela/DesktopVirtual.h"

namespace quandri_sim::testes {
namespace {

using ::testing::HasSubstr;

// Wide and tall enough that the 1440 × 900 screen shows at its 2× drawing, one window pixel for
// one pixel of the pictures.
constexpr int larguraDoDesktop = 3100;
constexpr int alturaDoDesktop = 2100;
constexpr int pixelsPorPonto = 2;
constexpr int yDaBarra = 12 * pixelsPorPonto;

class PastaTemporaria {
public:
    PastaTemporaria() {
        std::string modelo = (std::filesystem::temp_directory_path() / "quandri-janela-XXXXXX").string();
        if (::mkdtemp(modelo.data())) pasta_ = modelo;
    }
    ~PastaTemporaria() {
        std::error_code erro;
        std::filesystem::remove_all(pasta_, erro);
    }
    const std::filesystem::path& pasta() const { return pasta_; }

private:
    std::filesystem::path pasta_;
};

struct Faixa {
    int de = 0;
    int ate = 0;
    int meio() const { return (de + ate) / 2 * pixelsPorPonto; }
};

// "the arrow: x 850 to 874, y 0 to 24", and a menu's "row "TITLE": x …, y …".
std::optional<std::pair<Faixa, Faixa>> lugar(const std::optional<std::string>& linha) {
    std::smatch m;
    static const std::regex forma(R"(x (-?\d+) to (-?\d+), y (-?\d+) to (-?\d+))");
    if (!linha || !std::regex_search(*linha, m, forma)) return std::nullopt;
    return std::pair{Faixa{std::stoi(m[1]), std::stoi(m[2])}, Faixa{std::stoi(m[3]), std::stoi(m[4])}};
}

class JanelaAoVivo : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto iniciado = DesktopVirtual::iniciar(larguraDoDesktop, alturaDoDesktop))
            desktop_.emplace(std::move(*iniciado));
        if (!desktop_)
            GTEST_SKIP() << "Xvfb is not installed; \"bash scripts/preparar.sh testes\" installs it";
        sim_.emplace(*desktop_, (casa_.pasta() / "casa").string(), opcoes());
        ASSERT_NE(sim_->janela(), 0u) << "the window never showed";
        // The first launch's welcome window, closed with a click on its button.
        ASSERT_TRUE(sim_->esperarLinha("Window: Bem-vindo ao Quandri"));
        if (!fecharBoasVindas()) return;
        clicarEm("button \"Começar\": ");
        ASSERT_FALSE(estadoMostra("Bem-vindo")) << "the welcome window is still on the screen";
    }

    // The simulated Mac's options, for a fixture of another Mac.
    virtual std::vector<std::string> opcoes() const { return {}; }
    // The set-up closes the welcome window, unless the test does it.
    virtual bool fecharBoasVindas() const { return true; }

    // Moves onto what F2's state names by the line's start, and clicks it with the left button.
    void clicarEm(const std::string& linha) {
        sim_->tecla("F2");
        auto l = lugar(sim_->esperarLinha(linha));
        ASSERT_TRUE(l) << "the state names no " << linha;
        sim_->mover(l->first.meio(), l->second.meio());
        sim_->botao(Button1);
    }

    // Where the arrow is now, from the state F2 prints.
    Faixa seta() {
        sim_->tecla("F2");
        auto l = lugar(sim_->esperarLinha("the arrow: "));
        EXPECT_TRUE(l) << "the state names no arrow";
        return l ? l->first : Faixa{};
    }

    // Whether the state F2 prints, once the window has handled every key and click before it, has
    // a line with that text.
    bool estadoMostra(const std::string& texto) {
        sim_->sondar();
        const auto antes = sim_->linhas().size();
        sim_->tecla("F2");
        EXPECT_TRUE(sim_->esperarLinha("the arrow: "));
        for (auto i = antes; i < sim_->linhas().size(); ++i)
            if (sim_->linhas()[i].find(texto) != std::string::npos) return true;
        return false;
    }

    // A right click on the arrow opens the status menu.
    void abrirOMenu() {
        sim_->mover(seta().meio(), yDaBarra);
        sim_->botao(3);
        ASSERT_TRUE(sim_->esperarLinha("open menu:"));
    }

    void TearDown() override {
        if (HasFailure() && sim_)
            for (const auto& l : sim_->linhas()) std::cerr << "quandri-sim: " << l << "\n";
    }

    PastaTemporaria casa_;
    std::optional<DesktopVirtual> desktop_;
    std::optional<SimuladorNaJanela> sim_;
};

TEST_F(JanelaAoVivo, NothingIsRedrawnWhileNothingMovesAndTheLoopSleeps) {
    // The app's last words after its launch: the icons it found, two seconds in.
    ASSERT_TRUE(sim_->esperarLinha("título=Central", true));
    auto antes = sim_->sondar();
    ASSERT_GE(antes.quadros, 1);
    // The person looks and does nothing; a probe is no change to show.
    ::usleep(1500 * 1000);
    auto depois = sim_->sondar();
    EXPECT_EQ(depois.quadros, antes.quadros);
    // One turn for the probe, and a few for tasks the app set for itself, not thousands.
    EXPECT_LT(depois.turnos - antes.turnos, 20);
}

TEST_F(JanelaAoVivo, ThePointerClicksRestsAndScrollsOnTheArrowAsOnAMac) {
    auto s = seta();
    sim_->mover(s.meio(), yDaBarra);
    // A left click collapses the bar.
    sim_->botao(1);
    ASSERT_TRUE(sim_->esperarLinha("menu bar: ‹‹"));

    // The right click opens the status menu; the second bar is switched off with a click on its row.
    sim_->botao(3);
    ASSERT_TRUE(sim_->esperarLinha("open menu:"));
    clicarEm("row \"Usar a segunda barra\"");
    ASSERT_TRUE(sim_->esperarLinha("menu bar: ‹‹"));

    // Resting on the arrow of the collapsed bar shows the hidden icons in it; leaving hides them.
    sim_->mover(720 * pixelsPorPonto, 450 * pixelsPorPonto);
    sim_->mover(s.meio(), yDaBarra);
    ASSERT_TRUE(sim_->esperarLinha("menu bar: │ ››"));
    sim_->mover(720 * pixelsPorPonto, 450 * pixelsPorPonto);
    ASSERT_TRUE(sim_->esperarLinha("menu bar: ‹‹"));

    // One notch of the wheel on the arrow shows them too.
    sim_->mover(s.meio(), yDaBarra);
    sim_->botao(Button4);
    ASSERT_TRUE(sim_->esperarLinha("menu bar: │ ››"));

    // Holding Super as Command, the arrow is dragged before the system's icons.
    sim_->teclaAbaixo("Super_L", true);
    sim_->botaoAbaixo(Button1, true);
    sim_->mover(1100 * pixelsPorPonto, yDaBarra);
    sim_->mover(1250 * pixelsPorPonto, yDaBarra);
    sim_->botaoAbaixo(Button1, false);
    sim_->teclaAbaixo("Super_L", false);
    ASSERT_TRUE(sim_->esperarLinha("menu bar: Nuvem"));
    EXPECT_GT(seta().de, 1100);

    // Command-Q while the menu is open quits; the window then ends the program.
    abrirOMenu();
    sim_->tecla("q", "Super_L");
    ASSERT_TRUE(sim_->esperarLinha("Quandri quit"));
    EXPECT_EQ(sim_->fecharEEsperar(), 0);
}

TEST_F(JanelaAoVivo, TheWindowShowsWhatThePictureOfTheSameMomentShows) {
    abrirOMenu();
    // The strip of log lines hides; F5 writes the picture of this moment.
    sim_->tecla("F1");
    sim_->tecla("F5");
    auto escrita = sim_->esperarLinha("picture: ");
    ASSERT_TRUE(escrita);
    const std::string arquivo = escrita->substr(escrita->find("picture: ") + 9);
    sim_->sondar();

    int largura = 0, altura = 0;
    auto tela = sim_->capturar(largura, altura);
    cairo_surface_t* foto = cairo_image_surface_create_from_png(arquivo.c_str());
    ASSERT_EQ(cairo_surface_status(foto), CAIRO_STATUS_SUCCESS) << arquivo;
    ASSERT_EQ(cairo_image_surface_get_width(foto), largura);
    ASSERT_EQ(cairo_image_surface_get_height(foto), altura);
    const unsigned char* dados = cairo_image_surface_get_data(foto);
    const int passo = cairo_image_surface_get_stride(foto);
    int diferentes = 0;
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            unsigned esperado = 0;
            std::memcpy(&esperado, dados + y * passo + x * 4, 4);
            const unsigned visto = tela[static_cast<std::size_t>(y * largura + x)];
            for (int canal = 0; canal < 24; canal += 8) {
                const int d =
                    static_cast<int>((esperado >> canal) & 0xff) - static_cast<int>((visto >> canal) & 0xff);
                if (d > 2 || d < -2) {
                    ++diferentes;
                    break;
                }
            }
        }
    cairo_surface_destroy(foto);
    EXPECT_EQ(diferentes, 0) << "pixels that differ between the window and " << arquivo;
}

TEST_F(JanelaAoVivo, AWindowDestroyedFromOutsideEndsTheSimulatorCleanlyAndFreesItsFolders) {
    ASSERT_TRUE(sim_->esperarLinha("título=Central", true));
    EXPECT_EQ(sim_->destruirEEsperar(), 0);
    EXPECT_TRUE(sim_->esperarLinha("The window was closed: Quandri quits.", true));
    EXPECT_TRUE(sim_->esperarLinha("Quandri quit (run 1 ended)", true));
    // The home folder's lock is free: another simulator may take it.
    const int trava = ::open((casa_.pasta() / "casa" / ".quandri-sim.lock").c_str(), O_RDWR);
    ASSERT_GE(trava, 0);
    EXPECT_EQ(::flock(trava, LOCK_EX | LOCK_NB), 0);
    ::close(trava);
}

TEST_F(JanelaAoVivo, TheMenusFooterLinksOpenAboutAndQuit) {
    abrirOMenu();
    // Quandri's About is its welcome window, shown again.
    clicarEm("control \"Sobre o Quandri\"");
    ASSERT_TRUE(sim_->esperarLinha("Window: Bem-vindo ao Quandri"));

    abrirOMenu();
    clicarEm("control \"Sair do Quandri\"");
    EXPECT_TRUE(sim_->esperarLinha("Quandri quit (run 1 ended)"));
}

TEST_F(JanelaAoVivo, TheMenuRowUnderThePointerShowsSelected) {
    abrirOMenu();
    sim_->tecla("F2");
    auto linha = lugar(sim_->esperarLinha("row \"Usar a segunda barra\""));
    ASSERT_TRUE(linha);
    // Right of the row's title and left of the drawn pointer, whose tip is where the hand is.
    const int x = (linha->first.ate - 14) * pixelsPorPonto;
    const int y = linha->second.meio();
    auto selecionada = [&] {
        sim_->sondar();
        int largura = 0, altura = 0;
        const auto tela = sim_->capturar(largura, altura);
        const unsigned cor = tela[static_cast<std::size_t>(y * largura + x)];
        return (cor & 0xff) > 0xc0 && ((cor >> 16) & 0xff) < 0x60;
    };
    EXPECT_FALSE(selecionada());
    sim_->mover((linha->first.ate - 6) * pixelsPorPonto, y);
    EXPECT_TRUE(selecionada()) << "the row under the pointer is drawn in the accent colour";
    sim_->mover(720 * pixelsPorPonto, 600 * pixelsPorPonto);
    EXPECT_FALSE(selecionada());
}

TEST_F(JanelaAoVivo, ASuperDragCarriesTheArrowUnderThePointer) {
    auto s = seta();
    const int xAlvo = 1100 * pixelsPorPonto;
    // The bar left of the pointer's tip there, where the carried arrow's left half goes.
    auto regiao = [&] {
        sim_->sondar();
        int largura = 0, altura = 0;
        auto tela = sim_->capturar(largura, altura);
        std::vector<unsigned> pixels;
        for (int y = 0; y < 24 * pixelsPorPonto; ++y)
            for (int x = xAlvo - 12 * pixelsPorPonto; x < xAlvo - 2; ++x)
                pixels.push_back(tela[static_cast<std::size_t>(y * largura + x)]);
        return pixels;
    };
    sim_->mover(xAlvo, yDaBarra);
    const auto semArrastar = regiao();
    sim_->mover(s.meio(), yDaBarra);
    sim_->teclaAbaixo("Super_L", true);
    sim_->botaoAbaixo(Button1, true);
    sim_->mover(xAlvo, yDaBarra);
    const auto arrastando = regiao();
    sim_->botaoAbaixo(Button1, false);
    sim_->teclaAbaixo("Super_L", false);
    int diferentes = 0;
    for (std::size_t i = 0; i < semArrastar.size(); ++i) diferentes += semArrastar[i] != arrastando[i];
    EXPECT_GT(diferentes, 20) << "the arrow is drawn where the hand carries it";
    EXPECT_TRUE(sim_->esperarLinha("divisa arrastada para"));
}

TEST_F(JanelaAoVivo, TheShortcutIsRecordedAndPressedWithTheRealKeyboard) {
    // Control, Alt as Option and Super as Command, held around the letter.
    auto controleOpcaoComando = [&](const char* letra) {
        for (const char* m : {"Control_L", "Alt_L", "Super_L"}) sim_->teclaAbaixo(m, true);
        sim_->tecla(letra);
        for (const char* m : {"Super_L", "Alt_L", "Control_L"}) sim_->teclaAbaixo(m, false);
    };
    // The second bar's strip is on the screen.
    auto faixaAberta = [&] { return estadoMostra("Panel at "); };
    sim_->mover(seta().meio(), yDaBarra);
    sim_->botao(1);
    ASSERT_TRUE(sim_->esperarLinha("menu bar: ‹‹"));

    sim_->botao(3);
    ASSERT_TRUE(sim_->esperarLinha("open menu:"));
    clicarEm("row \"Atalho para mostrar e esconder");
    ASSERT_TRUE(sim_->esperarLinha("Window: Atalho para mostrar e esconder"));
    // A combination without Command, Option or Control is refused in the recorder.
    sim_->tecla("h", "Shift_L");
    sim_->tecla("F2");
    ASSERT_TRUE(sim_->esperarLinha("Use ⌘, ⌥ ou ⌃ com uma tecla."));
    controleOpcaoComando("h");
    ASSERT_TRUE(sim_->esperarLinha("atalho ⌃⌥⌘H guardado"));

    // Away from the bar, the shortcut opens the second bar under the arrow, and closes it.
    sim_->mover(720 * pixelsPorPonto, 600 * pixelsPorPonto);
    ASSERT_FALSE(faixaAberta());
    controleOpcaoComando("h");
    ASSERT_TRUE(sim_->esperarLinha("segunda barra com "));
    EXPECT_TRUE(faixaAberta());
    controleOpcaoComando("h");
    ASSERT_TRUE(sim_->esperarLinha("atalho apertado"));
    EXPECT_FALSE(faixaAberta());
}

class JanelaComBoasVindas : public JanelaAoVivo {
protected:
    bool fecharBoasVindas() const override { return false; }
};

TEST_F(JanelaComBoasVindas, TheWelcomeWindowsCloseButtonClosesIt) {
    clicarEm("close button of ");
    ASSERT_TRUE(sim_->esperarLinha("closed the window with its close button"));
    EXPECT_FALSE(estadoMostra("Bem-vindo"));
}

class JanelaNoMacOS27 : public JanelaAoVivo {
protected:
    std::vector<std::string> opcoes() const override { return {"--macos", "27"}; }
};

TEST_F(JanelaNoMacOS27, TheOpenPanelIsDrawnAndItsButtonGrantsTheList) {
    abrirOMenu();
    clicarEm("row \"Liberar a lista da barra de menus…\"");
    ASSERT_TRUE(sim_->esperarLinha("open panel \"Liberar a lista da barra de menus\""));
    clicarEm("panel button \"Permitir\"");
    EXPECT_TRUE(sim_->esperarLinha("acesso à Central de Controle: liberado"));
}

}  // namespace
}  // namespace quandri_sim::testes
