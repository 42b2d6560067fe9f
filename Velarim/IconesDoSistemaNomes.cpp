// How the second bar names and pictures a system icon it hid.

#include <algorithm>
#include <string_view>

#include "Velarim/Diario.h"
#include "Velarim/IconesDoSistema.h"
#include "VelarimCore/SistemaControlavel.h"

namespace velarim::IconesDoSistema {

namespace {

// One row of the display names: the icon's internal name, and the text shown for it, which is also
// the key looked up in the localisation tables when traduzido is set.
struct Nome {
    std::string_view nome;
    std::string_view texto;
    // Product names stay as they are in every language.
    bool traduzido;
};

// "som" goes through texto("Som"), while "wifi" gives "Wi-Fi" in any language. Symbols are not
// kept here but in Barra::sistemaControlavel, so an icon needs a row in both tables to have its
// own name and picture.
constexpr Nome nomes[] = {
    {"wifi", "Wi-Fi", false},
    {"bateria", "Bateria", true},
    {"teclado", "Teclado", true},
    {"usuario", "Troca de usuário", true},
    {"bluetooth", "Bluetooth", false},
    {"som", "Som", true},
    {"tela", "Tela", true},
    {"airdrop", "AirDrop", false},
    {"foco", "Foco", true},
    {"espelhamento", "Espelhamento de tela", true},
    {"tocando", "Tocando agora", true},
    {"acessibilidade", "Atalhos de acessibilidade", true},
    {"audicao", "Audição", true},
    {"voz", "Controle por voz", true},
    {"brilho", "Brilho do teclado", true},
    {"energia", "Modo de energia", true},
    {"musica", "Reconhecer música", true},
    {"timer", "Timer", false},
    {"facetime", "FaceTime", false},
    {"spotlight", "Spotlight", false},
    {"siri", "Siri", false},
};

constexpr auto simboloDesconhecido = "questionmark";

}  // namespace

std::string nome(const std::string& nome) {
    for (const auto& n : nomes)
        if (n.nome == nome) return n.traduzido ? texto(n.texto) : std::string(n.texto);
    return nome;
}

std::shared_ptr<plataforma::Image> icone(const std::string& nome) {
    const auto& tabela = Barra::sistemaControlavel;
    auto entrada = std::find_if(tabela.begin(), tabela.end(),
                                [&](const Barra::IconeDoSistema& icone) { return icone.nome == nome; });
    const std::string simbolo = entrada == tabela.end() ? simboloDesconhecido : entrada->simbolo;
    // Qualified because the parameter nome hides the function of the same name.
    const std::string descricao = IconesDoSistema::nome(nome);
    // The system may lack a symbol that the table names, so the result is tested before the
    // question mark is tried with the same description.
    if (auto imagem = plataforma::Image::systemSymbol(simbolo, descricao)) return imagem;
    if (auto imagem = plataforma::Image::systemSymbol(simboloDesconhecido, descricao)) return imagem;
    // The last resort has no drawing handler and carries no description.
    return plataforma::Image::withDrawingHandler({}, false, nullptr);
}

}  // namespace velarim::IconesDoSistema
