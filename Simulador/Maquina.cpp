#include "Simulador/Maquina.h"

#include <ostream>

#include "Plataforma/Simulada/BuiltInDesktop.h"
#include "Plataforma/Simulada/Pictures.h"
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
    mac_.runUntilIdle();
}

void Maquina::esperar(double segundos) { mac_.advance(segundos); }

std::string Maquina::barra() const { return mac_.menuBarText(legenda()); }

void Maquina::mostrar() {
    saida_ << "  menu bar: " << barra() << "\n";
    if (mac_.person().openMenu()) {
        saida_ << "  open menu:\n";
        for (const auto& titulo : mac_.menuTracking().shownTitles()) {
            saida_ << "    " << (titulo == "-" ? "──────────" : titulo) << "\n";
        }
    }
}

std::optional<std::filesystem::path> Maquina::fotografar(const std::string& nome) {
    if (opcoes_.fotos.empty()) return std::nullopt;
    std::error_code erro;
    std::filesystem::create_directories(opcoes_.fotos, erro);
    char numero[8];
    std::snprintf(numero, sizeof numero, "%02d", ++fotos_);
    auto caminho = opcoes_.fotos / (std::string(numero) + "-" + nome + ".png");
    if (!plataforma::simulada::writeScreenPicture(mac_, caminho)) return std::nullopt;
    saida_ << "  picture: " << caminho.string() << "\n";
    return caminho;
}

}  // namespace quandri_sim
