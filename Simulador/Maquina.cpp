/*
 * Owns the simulated Mac, runs the app on it and writes what happens as text to one stream. Log
 * entries, alerts and open panels arrive through handlers set in the constructor and leave through
 * diz and escrever, which also count the writes. Virtual time passes in esperar, and the other
 * waits are built on it. barraDita_ holds the bar as last told, without its clock, so that
 * olharABarra speaks only when something else changed.
 */
#include "Simulador/Maquina.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <utility>
#include <vector>

#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/AboutPanelWindow.h"
#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Plataforma/Simulada/Windows/UpdateWindow.h"
#include "Plataforma/Views.h"
#include "Simulador/ForaDaVista.h"
#include "Simulador/Legenda.h"
#include "Simulador/ListaDaBarraNaTela.h"
#include "Simulador/Ponteiro.h"
#include "Velarim/Principal.h"

namespace quandri_sim {

using plataforma::simulada::SimulatedLog;
using plataforma::simulada::SimulatedMac;

namespace {

// Sets only what the command line changes: an empty casa or a version of 14 leaves the machine's
// own default in place.
SimulatedMac::Options opcoesDoMac(const Opcoes& opcoes, const std::filesystem::path& casa) {
    SimulatedMac::Options o;
    if (!casa.empty()) o.homeFolder = casa;
    if (opcoes.idiomaDoSistema) o.systemLanguages = {*opcoes.idiomaDoSistema};
    if (opcoes.doDownload) o.bundlePath = pacoteNoDisco;
    if (opcoes.versaoDoSistema != 14) o.systemVersion = {opcoes.versaoDoSistema, 0, 0};
    o.darkWallpaper = opcoes.escuro;
    if (opcoes.agentesSoAoIniciar) o.agentsRead = SimulatedMac::Options::AgentsRead::onlyAtStart;
    // Each entry is said as it comes: a long session need not keep many.
    o.logCapacity = 4096;
    return o;
}

// A custom row as text: its labels and button titles, left to right, and a switch as [on]/[off].
void textosDaVista(const plataforma::View& vista, std::vector<std::pair<double, std::string>>& textos,
                   double x0) {
    // A frame is relative to the parent view, so the offsets add up on the way down: a label at 10
    // inside a box at 20 is recorded at 30. Without the sum, texts from different boxes couldn't
    // be put in order.
    double x = x0 + vista.frame.minX();
    if (auto* rotulo = dynamic_cast<const plataforma::Label*>(&vista)) {
        if (!rotulo->stringValue.empty()) textos.emplace_back(x, rotulo->stringValue);
    } else if (auto* botao = dynamic_cast<const plataforma::Button*>(&vista)) {
        if (!botao->title.empty()) {
            // A title wins over the state, so a check box shows as [on] or [off] only when it has
            // no title of its own.
            textos.emplace_back(x, botao->title);
        } else if (botao->accessibilityRole == "AXCheckBox") {
            textos.emplace_back(x, botao->state ? "[on]" : "[off]");
        }
    }
    for (const auto& filha : vista.subviews()) textosDaVista(*filha, textos, x);
}

// The menu's items as lines, a submenu's under its item and indented further.
void linhasDoMenu(const plataforma::Menu& menu, const std::string& recuo, std::vector<std::string>& linhas) {
    for (const auto& item : menu.items()) {
        if (item->hidden) continue;
        if (item->isSeparator) {
            linhas.push_back(recuo + "──────────");
            continue;
        }
        std::string linha;
        if (item->view()) {
            std::vector<std::pair<double, std::string>> textos;
            textosDaVista(*item->view(), textos, 0);
            // The views come in tree order, which need not be left to right. A stable sort keeps
            // that order for texts that start at the same x.
            std::stable_sort(textos.begin(), textos.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [x, t] : textos) linha += (linha.empty() ? "" : "  ") + t;
            linhas.push_back(recuo + "[" + linha + "]");
            continue;
        }
        std::string titulo = item->attributedTitle ? item->attributedTitle->plainText() : item->title;
        // A title of two lines would break the rule of one line per item and lose the indentation
        // that shows the nesting.
        std::replace(titulo.begin(), titulo.end(), '\n', ' ');
        // The two spaces take the width of the tick and its space, so ticked and plain titles line
        // up.
        linha = (item->state == plataforma::ControlState::on ? "✓ " : "  ") + titulo;
        if (item->submenu()) linha += "  ›";
        if (!item->enabled) linha = "(" + linha + ")";
        linhas.push_back(recuo + linha);
        if (item->submenu()) linhasDoMenu(*item->submenu(), recuo + "    ", linhas);
    }
}

// The menu bar's line without the clock at its end.
std::string semORelogio(const std::string& barra, const std::string& relogio) {
    // The text is cut only if it really ends in the clock; otherwise it comes back whole.
    // Comparing bars without this would report a change whenever the displayed minute turned.
    if (barra.size() >= relogio.size() &&
        barra.compare(barra.size() - relogio.size(), relogio.size(), relogio) == 0)
        return barra.substr(0, barra.size() - relogio.size());
    return barra;
}

}  // namespace

Maquina::Maquina(const Opcoes& opcoes, const std::filesystem::path& casa, std::ostream& saida,
                 PastaDeFotos* fotos)
    : saida_(saida),
      fotos_(fotos),
      mac_(opcoesDoMac(opcoes, casa)),
      escopo_(mac_.platform()),
      anuncios_(mac_, [this](std::string_view linha) { diz(linha); }) {
    // Attached before the desktop reads its apps' domains, and after showing what building the
    // machine logged, so no preferences file's problem goes unseen; a new run is said before its
    // first line.
    for (const auto& entrada : mac_.log().entries()) diz(SimulatedLog::formatEntry(entrada));
    // These handlers capture this, so the object must stay where it was built for as long as they
    // are set. anuncios_ looks first, so what it has to say comes before the entry.
    mac_.log().setListener([this](const SimulatedLog::Entry& entrada) {
        anuncios_.olhar();
        diz(SimulatedLog::formatEntry(entrada));
    });
    plataforma::simulada::BuiltInDesktopOptions mesa{opcoes.segundaTela, opcoes.entalhe};
    if (opcoes.listaEmXml) mesa.listFormat = plataforma::PropertyListFormat::xml;
    mesa.updateAvailable = opcoes.atualizacao;
    plataforma::simulada::installBuiltInDesktop(mac_, mesa);
    mac_.openPanels().setShowHandler([this](const plataforma::OpenPanel& painel) {
        anuncios_.olhar();
        for (const auto& linha : plataforma::simulada::describe(painel)) diz(linha);
    });
    mac_.privacyGrants().setAccessibilityTrusted(opcoes.acessibilidade);
    mac_.privacyGrants().setScreenCaptureAllowed(opcoes.gravacaoDeTela);
    auto& alertas = static_cast<plataforma::simulada::SimulatedAlerts&>(mac_.alerts());
    alertas.setShowHandler([this](const plataforma::Alert& alerta) {
        anuncios_.olhar();
        for (const auto& linha : plataforma::simulada::describe(alerta)) diz(linha);
        // Called after the alert's text is out, so whatever the callback does or prints follows
        // the description.
        if (aoMostrarAlerta_) aoMostrarAlerta_(alerta);
    });
}

Maquina::~Maquina() {
    static_cast<plataforma::simulada::SimulatedAlerts&>(mac_.alerts()).setShowHandler({});
    // What the machine logs as it goes (the last writes of its preferences) is still shown; the
    // announcements, which read the machine, end here.
    mac_.log().setListener(
        [this](const SimulatedLog::Entry& entrada) { diz(SimulatedLog::formatEntry(entrada)); });
}

void Maquina::abrirOApp() {
    // Runs the app's real entry point on the simulated machine.
    mac_.launch(velarim::principal);
    // Long enough for the system to lay out the app's new items.
    mac_.advance(0.5);
}

// Goes from one due timer to the next instead of jumping to the end, so that changes along the way
// are seen one by one. With timers at 0.3 and 1.0, esperar(1) stops at 0.3, looks, and then
// advances the last 0.7.
void Maquina::esperar(double segundos) {
    auto& relogio = mac_.clock();
    const double fim = relogio.now().secondsSince1970 + segundos;
    while (true) {
        const double agora = relogio.now().secondsSince1970;
        auto proxima = relogio.nextDueDate();
        // A timer due exactly at the end is left to the final advance, which reaches that moment
        // as well.
        if (!proxima || proxima->secondsSince1970 >= fim) {
            // fim - agora is exact for dates this close, so the clock ends exactly at fim.
            relogio.advance(fim - agora);
            break;
        }
        // A timer can already be overdue, which would make the step negative; the clock is never
        // asked to go back.
        relogio.advance(std::max(0.0, proxima->secondsSince1970 - agora));
        anuncios_.olhar();
        olharABarra();
    }
    anuncios_.olhar();
    olharABarra();
}

void Maquina::esperarABarra() {
    auto& barra = mac_.menuBar();
    // Costs no virtual time when no new layout is pending.
    if (barra.relayoutPending()) esperar(barra.resizeLatency());
}

// A short text to compare two moments by, such as the bar followed by "|menu 3|windows 1". The
// clock is left out because it would keep changing on an idle screen. Windows count only by
// number, so a change inside one doesn't show here.
std::string Maquina::retrato() {
    std::string r = semORelogio(barra(), mac_.menuBar().clockText());
    if (const auto& outro = mac_.otherAppsMenus().openMenu()) r += "|menu " + std::to_string(outro->itemId);
    if (auto* janelas = mac_.appWindows()) r += "|windows " + std::to_string(janelas->shownWindows().size());
    if (auto* app = mac_.application(); app && app->openAboutPanel()) r += "|about";
    if (auto* atualizacoes = mac_.updates(); atualizacoes && atualizacoes->openUpdateWindow()) r += "|update";
    return r;
}

// Waits until the screen has been still for ten steps, that is 0.5 s, or gives up after sixty, 3
// s. A change resets the count: if the fourth step brings the last one, the wait ends at the
// fourteenth. It also stops when the app quits.
void Maquina::assentar() {
    // In steps of 0.05 s: ten quiet ones, sixty at most.
    constexpr double passo = 0.05;
    constexpr int quietos = 10, maximo = 60;
    // Keeps the bar's passing states from being printed during the wait. The earlier value is put
    // back at the end, so a caller that had already silenced the bar stays silenced. barraDita_ is
    // untouched, so the next look still notices the difference.
    const bool calada = std::exchange(barraCalada_, true);
    int parados = 0;
    auto antes = retrato();
    for (int i = 0; i < maximo && parados < quietos && mac_.isRunning(); ++i) {
        esperar(passo);
        auto agora = retrato();
        parados = agora == antes ? parados + 1 : 0;
        antes = std::move(agora);
    }
    barraCalada_ = calada;
}

void Maquina::esperarSeRelanca() {
    if (mac_.isRunning() || mac_.runs().empty()) return;
    // Only a started relaunch that waits for this very process counts. The record also holds
    // launches of earlier runs, and without the match on the pid a plain quit could be taken for a
    // restart and cost the full 5 s of waiting.
    const int pid = mac_.runs().back().processIdentifier;
    bool pediu = false;
    for (const auto& l : mac_.tasksRecord().launches()) {
        auto pedido = plataforma::simulada::SimulatedTasks::relaunchRequest(l.executable, l.arguments);
        if (l.started && pedido && pedido->waitForPid == pid) pediu = true;
    }
    if (!pediu) return;
    // The relaunch script waits for the old process in short sleeps; a few seconds is ample.
    for (int i = 0; i < 50 && !mac_.isRunning(); ++i) esperar(0.1);
    // Long enough for the system to lay out the new run's items.
    if (mac_.isRunning()) esperar(0.5);
}

void Maquina::acompanharABarra(bool comDicas) {
    acompanhando_ = true;
    anuncios_.comDicas(comDicas);
    // Takes the present bar as already known without printing it, so the first line comes with the
    // first change after this call.
    barraDita_ = semORelogio(barra(), mac_.menuBar().clockText());
}

// Does nothing until acompanharABarra has been called, or while assentar keeps the bar quiet.
void Maquina::olharABarra() {
    if (!acompanhando_ || barraCalada_) return;
    if (semORelogio(barra(), mac_.menuBar().clockText()) != barraDita_) dizABarra();
}

void Maquina::dizABarra() {
    // One reading serves both the line and the comparison later on, so the two can't differ.
    auto linha = barra();
    diz("menu bar: " + linha);
    barraDita_ = semORelogio(linha, mac_.menuBar().clockText());
    // Taken after diz, so that the count includes the bar's own line; barraAcabouDeSerMostrada
    // relies on this.
    escritasAposABarra_ = escritas_;
}

// Tells whether showing the bar again would repeat the last thing written. If desde is 7 and the
// bar was the 8th write, both counters are 8 and it holds; one more line makes escritas_ 9 and it
// doesn't. An open menu or a bar changed since then also makes it false.
bool Maquina::barraAcabouDeSerMostrada(std::size_t desde) {
    return escritas_ == escritasAposABarra_ && escritasAposABarra_ > desde && !mac_.person().openMenu() &&
           semORelogio(barra(), mac_.menuBar().clockText()) == barraDita_;
}

std::string Maquina::barra() const { return mac_.menuBarText(legenda()); }

void Maquina::escrever(std::string_view texto) {
    // Held text doesn't reach the stream, so an open prompt stays open, but it counts as a write
    // like any other.
    if (retido_) {
        retido_->append(texto);
        ++escritas_;
        return;
    }
    // The cursor still stands after "> ", so the text must start on a new line, and the next call
    // to prompt has to print a fresh one.
    if (promptAberto_) {
        saida_ << "\n";
        promptAberto_ = false;
    }
    saida_ << texto;
    ++escritas_;
}

void Maquina::diz(std::string_view texto) {
    // A blank line (between an alert's paragraphs) stays blank, with no trailing spaces.
    std::string linha = texto.empty() ? "" : "  ";
    linha.append(texto);
    linha += '\n';
    escrever(linha);
    // Gets the bare text, without indentation or line end, once it has been written.
    if (aoDizer_) aoDizer_(texto);
}

void Maquina::prompt() {
    // Asking twice in a row prints one prompt. It doesn't count in escritas_, so a bar just shown
    // still counts as the last thing said.
    if (promptAberto_) return;
    saida_ << "> " << std::flush;
    promptAberto_ = true;
}

// Prints the current state whether or not it changed, unlike olharABarra. The bar and any open
// menu always come; the rest only with janelas.
void Maquina::mostrar(bool janelas) {
    anuncios_.olhar();
    dizABarra();
    if (auto menu = mac_.person().openMenu()) {
        diz("open menu:");
        std::vector<std::string> linhas;
        linhasDoMenu(*menu, "  ", linhas);
        for (const auto& linha : linhas) diz(linha);
    }
    // Another app's menu, opened by a press on its item, is what a person looks at then.
    if (const auto& outro = mac_.otherAppsMenus().openMenu())
        if (auto item = mac_.menuBar().item(outro->itemId))
            diz("menu of \"" + (item->title.empty() ? item->description : item->title) +
                "\" open below its item (its app's own)");
    if (janelas) {
        // The lines are gathered before the first is said, so they describe one moment even if
        // aoDizer_ acts on the machine.
        std::vector<std::string> linhas = linhasForaDaVista(mac_);
        for (auto& l : linhasDoPonteiro(mac_)) linhas.push_back(std::move(l));
        if (auto* janelasDoApp = mac_.appWindows())
            for (auto* janela : janelasDoApp->shownWindows())
                for (const auto& l : plataforma::simulada::describeWindow(*janela)) linhas.push_back(l);
        if (auto* app = mac_.application(); app && app->openAboutPanel())
            for (const auto& l : plataforma::simulada::describe(*app->openAboutPanel())) linhas.push_back(l);
        if (auto* atualizacoes = mac_.updates(); atualizacoes && atualizacoes->openUpdateWindow())
            for (const auto& l : plataforma::simulada::describe(*atualizacoes->openUpdateWindow()))
                linhas.push_back(l);
        if (auto* alerta = static_cast<plataforma::simulada::SimulatedAlerts&>(mac_.alerts()).current())
            for (const auto& l : plataforma::simulada::describe(*alerta)) linhas.push_back(l);
        if (auto* painel = mac_.openPanels().current())
            for (const auto& l : plataforma::simulada::describe(*painel)) linhas.push_back(l);
        for (const auto& l : linhasDaLista(mac_)) linhas.push_back(l);
        for (const auto& linha : linhas) diz(linha);
    }
    // Nothing else here flushes, and the reader may be waiting at a pipe or a terminal.
    saida_ << std::flush;
}

std::optional<std::filesystem::path> Maquina::fotografar(const std::string& nome, PastaDeFotos::Tipo tipo,
                                                         std::optional<std::string> submenuAberto,
                                                         std::optional<plataforma::Point> ponteiro,
                                                         std::optional<std::string> escolhido) {
    // A missing folder counts as a failure here, and fotoFalhou_ stays set after later pictures
    // succeed. In escreverPagina the same case passes without a word.
    if (!fotos_) {
        diz("picture not written: no pictures folder");
        fotoFalhou_ = true;
        return std::nullopt;
    }
    auto escrita = fotos_->escrever(tipo, nome, [&](const std::filesystem::path& arquivo) {
        // The windows that are up are drawn over the screen's top, or the open menu below its item.
        plataforma::simulada::PictureOptions opcoes;
        // Without a position from the caller, the picture shows the pointer where the simulated
        // person has it.
        opcoes.pointer = ponteiro.value_or(mac_.person().pointerLocation());
        opcoes.openSubmenu = submenuAberto;
        opcoes.chosenInSubmenu = escolhido;
        opcoes.height = alturaDasFotos_;
        opcoes.allScreens = todasAsTelas_;
        return plataforma::simulada::writeTopOfScreenPicture(mac_, arquivo, opcoes);
    });
    // The result holds either a problem as text or the path of the file written, and the two types
    // tell them apart.
    if (auto* problema = std::get_if<std::string>(&escrita)) {
        diz("picture not written: " + *problema);
        fotoFalhou_ = true;
        return std::nullopt;
    }
    auto caminho = std::get<std::filesystem::path>(escrita);
    diz("picture: " + caminho.string());
    return caminho;
}

std::optional<std::filesystem::path> Maquina::escreverPagina(const std::string& nome,
                                                             const std::string& conteudo) {
    if (!fotos_) return std::nullopt;
    auto escrita = fotos_->escrever(
        PastaDeFotos::Tipo::passeio, nome,
        [&](const std::filesystem::path& arquivo) {
            std::ofstream saida(arquivo, std::ios::trunc | std::ios::binary);
            saida << conteudo;
            // Small pages may sit in the stream's buffer until now, so a full disk shows only
            // after the flush; testing the stream before it could report a page that was never
            // written.
            saida.flush();
            return static_cast<bool>(saida);
        },
        ".html");
    if (auto* problema = std::get_if<std::string>(&escrita)) {
        diz("page not written: " + *problema);
        return std::nullopt;
    }
    return std::get<std::filesystem::path>(escrita);
}

}  // namespace quandri_sim
