#include "Simulador/Roteiro.h"

#include <filesystem>

namespace quandri_sim {

namespace {

constexpr std::string_view prefixoDaBarra = "menu bar: ";
constexpr std::string_view prefixoDaFoto = "picture: ";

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
</style>
</head>
<body>
<h1>Quandri on the simulated Mac: the tour</h1>
<table>
<tr><th>Step</th><th>What the person sees</th></tr>
)";

}  // namespace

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

void Roteiro::linha(std::string_view texto) {
    // What the tour says before its first step (the folders) is no step's.
    if (passos_.empty()) return;
    auto& passo = passos_.back();
    if (texto.starts_with(prefixoDaBarra)) {
        passo.barra = texto.substr(prefixoDaBarra.size());
    } else if (texto.starts_with(prefixoDaFoto)) {
        passo.fotos.push_back(std::filesystem::path(texto.substr(prefixoDaFoto.size())).filename().string());
    } else {
        passo.linhas.emplace_back(texto);
    }
}

std::string Roteiro::html() const {
    std::string pagina = cabecalho;
    int numero = 0;
    for (const auto& p : passos_) {
        pagina += "<tr><td class=\"texto\"><h2>" + std::to_string(++numero) + ". " + escaparHtml(p.titulo) +
                  "</h2>\n";
        if (!p.barra.empty()) pagina += "<p>menu bar: <code>" + escaparHtml(p.barra) + "</code></p>\n";
        if (!p.linhas.empty()) {
            pagina += "<pre>";
            for (const auto& l : p.linhas) pagina += escaparHtml(l) + "\n";
            pagina += "</pre>\n";
        }
        pagina += "</td><td>";
        for (const auto& f : p.fotos)
            pagina += "<img src=\"" + escaparHtml(f) + "\" alt=\"" + escaparHtml(p.titulo) + "\">\n";
        pagina += "</td></tr>\n";
    }
    pagina += "</table>\n</body>\n</html>\n";
    return pagina;
}

}  // namespace quandri_sim
