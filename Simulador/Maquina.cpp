#include "Simulador/Maquina.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>
#include <vector>

#include "Plataforma/Simulada/BuiltInDesktop.h"
#include "Plataforma/Simulada/Pictures.h"
#include "Plataforma/Views.h"
#include "Simulador/Legenda.h"
#include "Velarim/Principal.h"

namespace quandri_sim {

using plataforma::simulada::SimulatedLog;
using plataforma::simulada::SimulatedMac;

namespace {

SimulatedMac::Options opcoesDoMac(const Opcoes& opcoes) {
    SimulatedMac::Options o;
    o.homeFolder = opcoes.casa;
    if (opcoes.idiomaDoSistema) o.systemLanguages = {*opcoes.idiomaDoSistema};
    return o;
}

// A custom row as text: its labels and button titles, left to right, and a switch as [on]/[off].
void textosDaVista(const plataforma::View& vista, std::vector<std::pair<double, std::string>>& textos,
                   double x0) {
    double x = x0 + vista.frame.minX();
    if (auto* rotulo = dynamic_cast<const plataforma::Label*>(&vista)) {
        if (!rotulo->stringValue.empty()) textos.emplace_back(x, rotulo->stringValue);
    } else if (auto* botao = dynamic_cast<const plataforma::Button*>(&vista)) {
        if (!botao->title.empty()) {
            textos.emplace_back(x, botao->title);
        } else if (botao->accessibilityRole == "AXCheckBox") {
            textos.emplace_back(x, botao->state ? "[on]" : "[off]");
        }
    }
    for (const auto& filha : vista.subviews()) textosDaVista(*filha, textos, x);
}

std::vector<std::string> linhasDoMenu(const plataforma::Menu& menu) {
    std::vector<std::string> linhas;
    for (const auto& item : menu.items()) {
        if (item->hidden) continue;
        if (item->isSeparator) {
            linhas.push_back("──────────");
            continue;
        }
        std::string linha;
        if (item->view()) {
            std::vector<std::pair<double, std::string>> textos;
            textosDaVista(*item->view(), textos, 0);
            std::stable_sort(textos.begin(), textos.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [x, t] : textos) linha += (linha.empty() ? "" : "  ") + t;
            linhas.push_back("[" + linha + "]");
            continue;
        }
        std::string titulo = item->attributedTitle ? item->attributedTitle->plainText() : item->title;
        std::replace(titulo.begin(), titulo.end(), '\n', ' ');
        linha = (item->state == plataforma::ControlState::on ? "✓ " : "  ") + titulo;
        if (item->submenu()) linha += "  ›";
        if (!item->enabled) linha = "(" + linha + ")";
        linhas.push_back(linha);
    }
    return linhas;
}

}  // namespace

Maquina::Maquina(const Opcoes& opcoes, std::ostream& saida)
    : saida_(saida), opcoes_(opcoes), mac_(opcoesDoMac(opcoes)), escopo_(mac_) {
    plataforma::simulada::installBuiltInDesktop(mac_);
    mac_.privacyGrants().setAccessibilityTrusted(true);
    mac_.privacyGrants().setScreenCaptureAllowed(opcoes.gravacaoDeTela);
    mac_.log().setListener([this](const SimulatedLog::Entry& entrada) {
        saida_ << "  " << SimulatedLog::formatEntry(entrada) << "\n";
    });
}

void Maquina::abrirOApp() {
    mac_.launch(velarim::principal);
    // Long enough for the system to lay out the app's new items.
    mac_.advance(0.5);
}

void Maquina::esperar(double segundos) { mac_.advance(segundos); }

std::string Maquina::barra() const { return mac_.menuBarText(legenda()); }

void Maquina::mostrar() {
    saida_ << "  menu bar: " << barra() << "\n";
    if (auto menu = mac_.person().openMenu()) {
        saida_ << "  open menu:\n";
        for (const auto& linha : linhasDoMenu(*menu)) saida_ << "    " << linha << "\n";
    }
}

std::optional<std::filesystem::path> Maquina::fotografar(const std::string& nome) {
    if (opcoes_.fotos.empty()) return std::nullopt;
    std::error_code erro;
    std::filesystem::create_directories(opcoes_.fotos, erro);
    char numero[16];
    std::snprintf(numero, sizeof numero, "%02d", ++fotos_);
    auto caminho = opcoes_.fotos / (std::string(numero) + "-" + nome + ".png");
    if (!plataforma::simulada::writeScreenPicture(mac_, caminho)) return std::nullopt;
    saida_ << "  picture: " << caminho.string() << "\n";
    return caminho;
}

}  // namespace quandri_sim
