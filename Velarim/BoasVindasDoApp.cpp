#include "Velarim/BoasVindasDoApp.h"

#include <optional>

#include "Plataforma/Platform.h"
#include "Plataforma/ProcessWide.h"
#include "Plataforma/Valores/Format.h"
#include "Velarim/Diario.h"

namespace velarim::BoasVindasDoApp {

namespace {

using plataforma::mainBundle;

plataforma::ProcessWide<std::optional<std::string>> tituloGuardado;

// An Info.plist text, or the fallback when it is missing or no text.
std::string doInfo(std::string_view chave, std::string_view senao) {
    auto valor = mainBundle().objectForInfoDictionaryKey(chave);
    return valor && valor->text() ? *valor->text() : std::string(senao);
}

}  // namespace

const std::string& titulo() {
    if (!*tituloGuardado) *tituloGuardado = texto("Bem-vindo ao Quandri");
    return **tituloGuardado;
}

tessela::BoasVindas::Conteudo conteudo() {
    return {
        titulo(),
        {41 / 255.0, 74 / 255.0, 120 / 255.0, 1},
        "Quandri",
        texto("MR-31 · BARRA DE MENUS"),
        texto("Barra lotada? Deixe à vista só o que você usa."),
        {
            {texto("⌘ + arrastar"), texto("Deixe a seta perto do relógio. Tudo à esquerda dela some.")},
            {texto("Clique"), texto("Clique na seta para mostrar ou esconder os ícones.")},
            {texto("Botão direito"), texto("Clique com o botão direito na seta para ver as opções.")},
        },
        texto("Os ícones à direita da seta ficam sempre à mostra."),
        plataforma::format(texto("Versão %@ (%@)"), doInfo("CFBundleShortVersionString", "1.0"),
                           doInfo("CFBundleVersion", "1")),
        texto("Começar"),
    };
}

void mostrar() { tessela::BoasVindas::mostrar(conteudo()); }

}  // namespace velarim::BoasVindasDoApp
