#include "Simulador/Maquina.h"

#include <algorithm>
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

SimulatedMac::Options opcoesDoMac(const Opcoes& opcoes, const std::filesystem::path& casa) {
    SimulatedMac::Options o;
    if (!casa.empty()) o.homeFolder = casa;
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

Maquina::Maquina(const Opcoes& opcoes, const std::filesystem::path& casa, std::ostream& saida,
                 PastaDeFotos* fotos)
    : saida_(saida), fotos_(fotos), mac_(opcoesDoMac(opcoes, casa)), escopo_(mac_) {
    // Attached before the desktop reads its apps' domains, and after showing what building the
    // machine logged, so no preferences file's problem goes unseen.
    auto eco = [this](const SimulatedLog::Entry& entrada) { diz(SimulatedLog::formatEntry(entrada)); };
    for (const auto& entrada : mac_.log().entries()) eco(entrada);
    mac_.log().setListener(eco);
    plataforma::simulada::installBuiltInDesktop(mac_);
    mac_.privacyGrants().setAccessibilityTrusted(true);
    mac_.privacyGrants().setScreenCaptureAllowed(opcoes.gravacaoDeTela);
}

void Maquina::abrirOApp() {
    mac_.launch(velarim::principal);
    // Long enough for the system to lay out the app's new items.
    mac_.advance(0.5);
}

void Maquina::esperar(double segundos) { mac_.advance(segundos); }

std::string Maquina::barra() const { return mac_.menuBarText(legenda()); }

void Maquina::escrever(std::string_view texto) {
    if (promptAberto_) {
        saida_ << "\n";
        promptAberto_ = false;
    }
    saida_ << texto;
    ++escritas_;
}

void Maquina::diz(std::string_view texto) {
    std::string linha = "  ";
    linha.append(texto);
    linha += '\n';
    escrever(linha);
}

void Maquina::prompt() {
    if (promptAberto_) return;
    saida_ << "> " << std::flush;
    promptAberto_ = true;
}

void Maquina::mostrar() {
    diz("menu bar: " + barra());
    if (auto menu = mac_.person().openMenu()) {
        diz("open menu:");
        for (const auto& linha : linhasDoMenu(*menu)) diz("  " + linha);
    }
    saida_ << std::flush;
}

std::optional<std::filesystem::path> Maquina::fotografar(const std::string& nome, PastaDeFotos::Tipo tipo) {
    if (!fotos_) {
        diz("picture not written: no pictures folder");
        fotoFalhou_ = true;
        return std::nullopt;
    }
    auto escrita = fotos_->escrever(tipo, nome, [this](const std::filesystem::path& arquivo) {
        return plataforma::simulada::writeScreenPicture(mac_, arquivo);
    });
    if (auto* problema = std::get_if<std::string>(&escrita)) {
        diz("picture not written: " + *problema);
        fotoFalhou_ = true;
        return std::nullopt;
    }
    auto caminho = std::get<std::filesystem::path>(escrita);
    diz("picture: " + caminho.string());
    return caminho;
}

}  // namespace quandri_sim
