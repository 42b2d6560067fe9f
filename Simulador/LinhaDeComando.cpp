/*
 * Turns the argument list into an Opcoes, a request for help or the first error found.
 * lerLinhaDeComando goes through the arguments once, from left to right, splitting "--name=value"
 * or taking the next argument as the value, and stops at the first thing it can't accept. Rules
 * that join two options are checked after the loop, so the order in which the options are typed
 * doesn't matter to them. The language is checked against the localisation folders on disk, so
 * that part of the answer depends on QUANDRI_RECURSOS.
 */
#include "Simulador/LinhaDeComando.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

constexpr auto uso = R"(Usage: quandri-sim [options]
Runs the real Quandri on a simulated Mac: plays a short tour, or takes commands.

  --home DIR         the simulated Mac's home folder, kept between runs (default:
                     $XDG_CACHE_HOME/quandri-sim/home or ~/.cache/quandri-sim/home); a new or
                     empty folder, or one quandri-sim made before
  --pictures DIR     where the pictures go (default: the folder "pictures" beside the default
                     home, or inside the home given with --home)
  --fresh            start from an empty home folder (only one quandri-sim made)
  --interactive      take commands from standard input instead of playing the tour
  --real-time        with --interactive, let the wall clock drive the virtual one
  --window           a live desktop in an X11 window on $DISPLAY, driven by your mouse and
                     keyboard on the wall clock (F1 hides the strip of log lines, F2 prints the
                     state, F3 opens Quandri after it quit, F5 writes a picture; Command is the
                     Super or the Alt key)
  --notch            a notched laptop screen (1352 × 878) instead of the 1440 × 900 one
  --second-screen    a 1920 × 1080 display right of the laptop's screen
  --dark             a dark desktop picture: the menu bar is drawn dark and its icons white, as
                     a Mac draws it over a dark wallpaper even in Light Mode
  --macos VERSION    the simulated macOS: 14 (the default) or 27
  --no-screen-recording
                     the person has not allowed screen recording
  --no-accessibility the person has not allowed Quandri to use Accessibility
  --language LANG    the simulated Mac's language, a language tag such as pt-BR or en
  --list-format FORMAT
                     with --macos 27, how the list of apps allowed in the menu bar is
                     serialised in its file: binary (the default, as a Mac writes it) or xml
  --agents-read-at-start
                     with --macos 27, the system's agents apply a change to that list or to the
                     icons' settings only when they start, as has been reported, instead of at once
  --from-download    open Quandri from its disk image (/Volumes/Quandri/Quandri.app), as right
                     after the download, so it offers to move itself to Applications
  --update-available the update feed offers a newer version of Quandri (without it, a check
                     for updates finds Quandri up to date)
  -h, --help         this text
)";

// A language tag as the system's preferred languages hold them: letters, digits and '-'.
bool idiomaValido(std::string_view idioma) {
    // Only the shape is checked here: "pt-BR" passes, "pt-" and "pt_BR" don't. Whether the app has
    // the language is asked later, with idiomasDoApp.
    if (idioma.empty() || idioma.size() > 35 || idioma.front() == '-' || idioma.back() == '-') return false;
    // The ranges are written out instead of calling isalnum, so the answer doesn't change with the
    // C locale and accented letters are refused.
    for (char c : idioma)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// The app's localisations, as its bundle has them.
std::vector<std::string> idiomasDoApp() {
    // The error_code forms keep a missing or unreadable folder from throwing. The loop then ends
    // with what it has gathered, and with an empty list any --language is refused.
    std::vector<std::string> idiomas;
    std::error_code erro;
    for (std::filesystem::directory_iterator it(QUANDRI_RECURSOS, erro), fim; !erro && it != fim;
         it.increment(erro))
        if (it->path().extension() == ".lproj" && it->path().stem() != "Base")
            idiomas.push_back(it->path().stem().string());
    // A directory is read in no particular order; sorting keeps the list in the error message the
    // same from run to run.
    std::sort(idiomas.begin(), idiomas.end());
    return idiomas;
}

// The language part of a tag, in lower case: "pt" for "pt-BR".
std::string lingua(std::string_view idioma) {
    // Without a '-' find gives npos and substr takes the whole tag, so "EN" becomes "en". The cast
    // to unsigned char is needed because tolower is undefined for negative values.
    std::string l(idioma.substr(0, idioma.find('-')));
    for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return l;
}

}  // namespace

const char* usoDoPrograma() { return uso; }

std::variant<Opcoes, AjudaPedida, ErroDeUso> lerLinhaDeComando(const std::vector<std::string>& argumentos) {
    Opcoes opcoes;
    bool casaDada = false, fotosDadas = false, idiomaDado = false, versaoDada = false, listaDada = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string_view a = argumentos[i];
        std::optional<std::string> valorJunto;
        // Only the first '=' splits, so "--home=/tmp/a=b" gives the folder "/tmp/a=b". A
        // single-dash argument is never split: "-h=1" ends as an unknown option.
        if (auto igual = a.find('='); a.starts_with("--") && igual != std::string_view::npos) {
            valorJunto = std::string(a.substr(igual + 1));
            a = a.substr(0, igual);
        }
        // Taking the value from the next argument moves i past it, so call this once per option
        // and only when a value is wanted. The name in a still points at the option's own string
        // afterwards, and messages can go on using it.
        auto valor = [&]() -> std::variant<std::string, ErroDeUso> {
            if (valorJunto) return *valorJunto;
            if (i + 1 >= argumentos.size()) return ErroDeUso{std::string(a) + " needs a value"};
            return argumentos[++i];
        };
        bool comValor = a == "--home" || a == "--pictures" || a == "--language" || a == "--macos";
        // Handled before the check on joined values below, since this option isn't in comValor. An
        // empty value needs no test of its own: it is neither of the two words.
        if (a == "--list-format") {
            auto lido = valor();
            if (auto* erro = std::get_if<ErroDeUso>(&lido)) return *erro;
            const auto& v = std::get<std::string>(lido);
            if (v != "xml" && v != "binary")
                return ErroDeUso{"--list-format: " + citar(v) + " is neither binary nor xml"};
            opcoes.listaEmXml = v == "xml";
            listaDada = true;
            continue;
        }
        // Refuses "--dark=1" instead of quietly dropping the "=1". It must come before the flags,
        // which compare only the name.
        if (valorJunto && !comValor) return ErroDeUso{std::string(a) + " takes no value"};
        // Help wins over whatever follows it, but an error in an earlier argument has already
        // returned.
        if (a == "-h" || a == "--help") return AjudaPedida{};
        if (a == "--interactive") {
            opcoes.interativo = true;
        } else if (a == "--real-time") {
            opcoes.tempoReal = true;
        } else if (a == "--window") {
            opcoes.janela = true;
        } else if (a == "--notch") {
            opcoes.entalhe = true;
        } else if (a == "--update-available") {
            opcoes.atualizacao = true;
        } else if (a == "--second-screen") {
            opcoes.segundaTela = true;
        } else if (a == "--dark") {
            opcoes.escuro = true;
        } else if (a == "--agents-read-at-start") {
            opcoes.agentesSoAoIniciar = true;
        } else if (a == "--no-accessibility") {
            opcoes.acessibilidade = false;
        } else if (a == "--no-screen-recording") {
            opcoes.gravacaoDeTela = false;
        } else if (a == "--from-download") {
            opcoes.doDownload = true;
        } else if (a == "--fresh") {
            opcoes.limpar = true;
        } else if (comValor) {
            auto lido = valor();
            if (auto* erro = std::get_if<ErroDeUso>(&lido)) return *erro;
            auto& v = std::get<std::string>(lido);
            // Picks the flag that belongs to this option, so one test covers the four of them. An
            // option added to comValor needs its own case here, or it would share the flag of
            // --language.
            bool& dado = a == "--home"       ? casaDada
                         : a == "--pictures" ? fotosDadas
                         : a == "--macos"    ? versaoDada
                                             : idiomaDado;
            if (dado) return ErroDeUso{std::string(a) + " is given twice"};
            dado = true;
            // Reached by "--home=" and by an empty quoted argument alike; otherwise an empty path
            // would pass for a home that was never given.
            if (v.empty()) return ErroDeUso{std::string(a) + " needs a value, and it is empty"};
            if (a == "--macos") {
                if (v != "14" && v != "27")
                    return ErroDeUso{"--macos: " + citar(v) +
                                     " is not a version the simulator has (14 or 27)"};
                opcoes.versaoDoSistema = v == "27" ? 27 : 14;
            } else if (a == "--language") {
                if (!idiomaValido(v))
                    return ErroDeUso{"--language: " + citar(v) +
                                     " is not a language tag (letters, digits and '-', such as pt-BR or en)"};
                // The app falls back to its development language for any other, so the Mac would
                // not show the language asked for.
                const auto idiomas = idiomasDoApp();
                // Only the language part has to match: if the app has pt-BR, "pt-PT" and "PT" are
                // accepted too. The tag is then stored as typed, not as the bundle spells it.
                if (std::none_of(idiomas.begin(), idiomas.end(),
                                 [&](const std::string& l) { return lingua(l) == lingua(v); })) {
                    std::string lista;
                    for (const auto& l : idiomas) lista += (lista.empty() ? "" : ", ") + l;
                    return ErroDeUso{"--language: Quandri has no " + citar(v) + " localisation; it has " +
                                     lista};
                }
                opcoes.idiomaDoSistema = v;
            } else if (v.find('\0') != std::string::npos) {
                // A string can hold a NUL, but system calls end a path there, so the folder used
                // would be another than the one named.
                return ErroDeUso{std::string(a) + ": the folder's name holds a NUL byte"};
            } else {
                (a == "--home" ? opcoes.casa : opcoes.fotos) = std::filesystem::path(v);
            }
        } else if (a.starts_with("-")) {
            return ErroDeUso{"unknown option " + citar(a)};
        } else {
            return ErroDeUso{"unexpected argument " + citar(a) + " (every option starts with --)"};
        }
    }
    // The order of these checks decides which message is given when several apply: --window with
    // --interactive and --real-time is answered here.
    if (opcoes.janela && opcoes.interativo)
        return ErroDeUso{"--window and --interactive are two ways to drive the app: choose one"};
    // Tested before the general rule for --real-time below, whose message speaks of the tour and
    // would not fit a window.
    if (opcoes.tempoReal && opcoes.janela)
        return ErroDeUso{"--real-time needs --interactive: the window always runs on the wall clock"};
    // Asks whether the option was given, not which format it chose, because binary is also the
    // default and would otherwise pass unnoticed on macOS 14.
    if (listaDada && opcoes.versaoDoSistema < 27)
        return ErroDeUso{"--list-format needs --macos 27: older systems keep no such list"};
    if (opcoes.agentesSoAoIniciar && opcoes.versaoDoSistema < 27)
        return ErroDeUso{"--agents-read-at-start needs --macos 27: older systems have no such agents"};
    if (opcoes.tempoReal && !opcoes.interativo)
        return ErroDeUso{"--real-time needs --interactive: the tour always runs on the virtual clock"};
    if (opcoes.doDownload && !opcoes.interativo && !opcoes.janela)
        return ErroDeUso{
            "--from-download needs --interactive or --window: the move it offers waits for the person's "
            "answer, and the tour opens Quandri from Applications"};
    return opcoes;
}

}  // namespace quandri_sim
