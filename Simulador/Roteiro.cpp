/*
 * Collects what a tour says, step by step, and turns it into one HTML page. Starting a step opens
 * a record, and the lines that follow are sorted into the latest record by their prefix, as menu
 * bar text, picture or plain output. The page is then built from the records in order, a table row
 * for each step, with texts escaped and noisy output folded. Lines that arrive before the first
 * step are dropped, so a step has to be started before its output.
 */
#include "Simulador/Roteiro.h"

#include <filesystem>

#include "Simulador/Anuncios.h"

namespace quandri_sim {

namespace {

constexpr std::string_view prefixoDaBarra = "menu bar: ";
constexpr std::string_view prefixoDaFoto = "picture: ";

// The page's own words are English; the app's texts it quotes carry their language.
constexpr auto cabecalho = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Quandri on the simulated Mac: the tour</title>
<style>
body { font: 14px/1.4 sans-serif; margin: 24px; color: #222; }
table { border-collapse: collapse; width: 100%; }
td, th { border-top: 1px solid #ccc; padding: 10px; vertical-align: top; text-align: left; }
td.texto { width: 38%; }
h2 { font-size: 15px; margin: 0 0 6px; }
code, pre { font: 12px/1.35 monospace; white-space: pre-wrap; word-break: break-word; }
img { max-width: 100%; border: 1px solid #ddd; }
details { margin: 2px 0; }
summary { cursor: pointer; font: 12px/1.35 monospace; color: #555; }
</style>
</head>
<body>
<h1>Quandri on the simulated Mac: the tour</h1>
)";

constexpr auto inicioDaTabela = R"(<table>
<tr><th>Step</th><th>What the person sees</th></tr>
)";

// What makes log lines alike: the words after the time, up to the message's first word
// ("com.velarim.Quandri[barra] ícone"); empty for a line that is no log line.
std::string feitio(std::string_view linha) {
    // Expects a time such as "12:34:56.789" and a blank, 13 characters in all, so the words start
    // at index 13. The size test comes first and keeps the indexing and the substr in range.
    const bool comHora = linha.size() > 13 && linha[2] == ':' && linha[5] == ':' && linha[8] == '.';
    if (!comHora) return {};
    auto resto = linha.substr(13);
    auto primeiro = resto.find(' ');
    if (primeiro == std::string_view::npos) return std::string(resto);
    // Stops at a blank or a colon, so "ícone: 3" and "ícone 4" from the same source count as
    // alike. If neither follows, substr takes the rest of the line.
    auto segundo = resto.find_first_of(" :", primeiro + 1);
    return std::string(resto.substr(0, segundo));
}

// The first characters of a line, cut at a whole UTF-8 character, with an ellipsis.
std::string comeco(std::string_view linha, std::size_t ate) {
    // `ate` counts bytes. Past this test linha[ate] exists, and the loop steps back while it is a
    // continuation byte: a cut that falls inside a two-byte "é" moves to just before it.
    if (linha.size() <= ate) return std::string(linha);
    while (ate > 0 && (static_cast<unsigned char>(linha[ate]) & 0xC0) == 0x80) --ate;
    return std::string(linha.substr(0, ate)) + "…";
}

// Escapes the summary but not `conteudo`, which the caller must pass already escaped.
std::string dobrado(const std::string& resumo, const std::string& conteudo) {
    return "<details><summary>" + escaparHtml(resumo) + "</summary><pre>" + conteudo + "</pre></details>\n";
}

// The step's lines: short ones as they are, a long line or a long run of alike lines folded under
// its first words.
std::string linhasEmHtml(const std::vector<std::string>& linhas, std::size_t longa, std::size_t parecidas) {
    std::string html, aberto;
    // Short lines gather in `aberto` and share one block. It has to be closed before a fold is
    // added, or the fold would come ahead of lines said earlier; an empty one adds nothing.
    auto fecharPre = [&] {
        if (!aberto.empty()) html += "<pre>" + aberto + "</pre>\n";
        aberto.clear();
    };
    for (std::size_t i = 0; i < linhas.size();) {
        const auto tipo = feitio(linhas[i]);
        // A line that is no log line has an empty kind and stays a run of one, so ordinary output
        // is not grouped as alike.
        std::size_t fim = i + 1;
        while (!tipo.empty() && fim < linhas.size() && feitio(linhas[fim]) == tipo) ++fim;
        // With a threshold of 3, a run of 5 is folded under its first line and "and 4 lines more
        // like it". In a shorter run, each line is handled by itself below.
        if (fim - i >= parecidas) {
            fecharPre();
            std::string conteudo;
            for (std::size_t j = i; j < fim; ++j) conteudo += escaparHtml(linhas[j]) + "\n";
            html += dobrado(
                comeco(linhas[i], 100) + " (and " + std::to_string(fim - i - 1) + " lines more like it)",
                conteudo);
            i = fim;
            continue;
        }
        if (linhas[i].size() > longa) {
            fecharPre();
            html += dobrado(comeco(linhas[i], 100) + " (" + std::to_string(linhas[i].size()) + " characters)",
                            escaparHtml(linhas[i]));
        } else {
            aberto += escaparHtml(linhas[i]) + "\n";
        }
        ++i;
    }
    fecharPre();
    return html;
}

}  // namespace

// Works in one pass, so the ampersands it writes are not escaped again. Quotes are covered because
// html() also puts these texts inside attributes. Bytes of multi-byte characters go through
// unchanged.
std::string escaparHtml(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
            case '&':
                saida += "&amp;";
                break;
            case '<':
                saida += "&lt;";
                break;
            case '>':
                saida += "&gt;";
                break;
            case '"':
                saida += "&quot;";
                break;
            case '\'':
                saida += "&#39;";
                break;
            default:
                saida += c;
        }
    }
    return saida;
}

void Roteiro::passo(std::string titulo) { passos_.push_back({std::move(titulo), {}, {}, {}}); }

// Renames the latest step and keeps what it has collected; before the first step it does nothing.
void Roteiro::titular(std::string titulo) {
    if (!passos_.empty()) passos_.back().titulo = std::move(titulo);
}

void Roteiro::linha(std::string_view texto) {
    // What the tour says before its first step (the folders) is no step's.
    if (passos_.empty()) return;
    auto& passo = passos_.back();
    // A later menu bar line replaces the earlier one, so a step shows its last state, while
    // pictures add up.
    if (texto.starts_with(prefixoDaBarra)) {
        passo.barra = texto.substr(prefixoDaBarra.size());
    } else if (texto.starts_with(prefixoDaFoto)) {
        // Keeps the file name alone, so "picture: /tmp/fotos/3.png" is linked as "3.png" and
        // resolves in the page's own folder.
        passo.fotos.push_back(std::filesystem::path(texto.substr(prefixoDaFoto.size())).filename().string());
    } else {
        passo.linhas.emplace_back(texto);
    }
}

std::string Roteiro::html() const {
    std::string pagina = cabecalho;
    // Marks the quoted lines with the app's language; with none set, both the attribute and the
    // note below are left out.
    const std::string lingua = idioma_.empty() ? "" : " lang=\"" + escaparHtml(idioma_) + "\"";
    if (!idioma_.empty())
        pagina += "<p>On a Mac in <span lang=\"en\">" + escaparHtml(nomeDoIdioma(idioma_)) +
                  "</span>: Quandri's texts quoted below are in that language.</p>\n";
    pagina += inicioDaTabela;
    int numero = 0;
    for (const auto& p : passos_) {
        pagina += "<tr><td class=\"texto\"><h2>" + std::to_string(++numero) + ". " + escaparHtml(p.titulo) +
                  "</h2>\n";
        if (!p.barra.empty()) pagina += "<p>menu bar: <code>" + escaparHtml(p.barra) + "</code></p>\n";
        if (!p.linhas.empty())
            pagina +=
                "<div" + lingua + ">\n" + linhasEmHtml(p.linhas, linhaLonga, linhasParecidas) + "</div>\n";
        pagina += "</td><td>";
        // Each picture shrinks to the column; a click opens it at its full size.
        for (const auto& f : p.fotos)
            pagina += "<a href=\"" + escaparHtml(f) + "\"><img src=\"" + escaparHtml(f) + "\" alt=\"" +
                      escaparHtml(p.titulo) + "\"></a>\n";
        pagina += "</td></tr>\n";
    }
    pagina += "</table>\n</body>\n</html>\n";
    return pagina;
}

}  // namespace quandri_sim
