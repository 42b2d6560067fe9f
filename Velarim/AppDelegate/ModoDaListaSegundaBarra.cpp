// The second bar of the list mode: the apps hidden through the system's list are not drawn at all,
// so there is nothing to picture. The strip shows each hidden app by its icon and each hidden
// system icon by its symbol, on the screen under the pointer, and a click gives that one back and
// presses its item once it shows.

#include <algorithm>

#include "Plataforma/Platform.h"
#include "Velarim/AgentesConferidos.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/AppDelegate/ModoDaLista.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/Diario.h"
#include "Velarim/EscondidosNoMacOS27.h"
#include "Velarim/IconesDoSistema.h"
#include "VelarimCore/Barra.h"
#include "VelarimCore/SistemaControlavel.h"

namespace velarim {

using namespace plataforma;

namespace {

constexpr CGFloat larguraNaLista = 24;
constexpr CGFloat ladoDoIcone = 22;
constexpr std::string_view doApp = "app:";
constexpr std::string_view doSistema = "sistema:";

std::shared_ptr<Image> imagemVazia() { return Image::withDrawingHandler({}, false, nullptr); }

// The Finder's name of the bundle without its extension, whichever way the Finder shows it.
std::string semApp(std::string nome) {
    for (auto onde = nome.find(".app"); onde != std::string::npos; onde = nome.find(".app"))
        nome.erase(onde, 4);
    return nome;
}

SegundaBarra::Mostrado entradaDoApp(const std::string& identificador) {
    auto caminho = sharedWorkspace().urlForApplicationWithBundleIdentifier(identificador);
    auto imagem =
        caminho ? sharedWorkspace().iconForFile(*caminho) : Image::systemSymbol("app", std::nullopt);
    if (!imagem) imagem = imagemVazia();
    imagem->setSize({ladoDoIcone, ladoDoIcone});
    return {std::string(doApp) + identificador,
            caminho ? semApp(defaultFileManager().displayNameAtPath(*caminho)) : identificador, imagem,
            larguraNaLista};
}

}  // namespace

std::vector<std::string> ModoDaLista::escondidosAbertos() {
    std::vector<std::string> abertos;
    for (auto& identificador : EscondidosNoMacOS27::ids())
        if (!sharedWorkspace().runningApplicationsWithBundleIdentifier(identificador).empty())
            abertos.push_back(std::move(identificador));
    return abertos;
}

void ModoDaLista::mostrarSegundaBarra() {
    auto seta = app_.ondeEstaASeta();
    if (!seta) {
        app_.abrir();
        return;
    }
    mostrarNaTela(app_.telaDoMouse().value_or(seta->tela), seta->quadro.maxX());
}

void ModoDaLista::mostrarNaTela(const Screen& tela, CGFloat xReserva) {
    std::vector<SegundaBarra::Mostrado> entradas;
    for (const auto& identificador : escondidosAbertos()) entradas.push_back(entradaDoApp(identificador));
    // In the table's order, whatever order they were hidden in.
    const auto escondidos = IconesDoSistema::escondidos();
    for (const auto& icone : Barra::sistemaControlavel)
        if (escondidos.contains(icone.nome))
            entradas.push_back({std::string(doSistema) + icone.nome, IconesDoSistema::nome(icone.nome),
                                IconesDoSistema::icone(icone.nome), larguraNaLista});

    // The arrow stands as far from the right edge on the pointer's screen as on the one it was
    // measured on.
    CGFloat xDireita = xReserva;
    if (auto seta = app_.trechoDaSeta()) {
        const auto& telas = screens().screens();
        auto medida = std::find_if(telas.begin(), telas.end(), [&](const Screen& t) {
            return t.frame.minX() <= seta->lowerBound && seta->lowerBound <= t.frame.maxX();
        });
        const Rect de = medida == telas.end() ? tela.frame : medida->frame;
        xDireita = Barra::trechoNaTela(*seta, de, tela.frame).upperBound;
    }

    diario().log("segunda barra no macOS 27 com %{public}ld ícones", static_cast<long>(entradas.size()));
    app_.segunda.mostrar(std::move(entradas), xDireita, tela);
}

void ModoDaLista::clicouNaSegundaBarra(const std::string& chave) {
    // Pending collapse rounds give up: the bar collapses again once the item's menu has closed.
    ++rodadaDeRecolher_;
    if (app_.timer) app_.timer->invalidate();

    if (chave.starts_with(doApp)) {
        const std::string identificador = chave.substr(doApp.size());
        const auto troca = EscondidosNoMacOS27::devolucao(identificador);
        std::optional<AgentesConferidos::Escrita> daBarra;
        auto mudanca = CentralDeControle::mudar([&](const PropertyList::Array&) {
            daBarra = AgentesConferidos::daLista({identificador}, false);
            return std::vector<CentralDeControle::Troca>{troca};
        });
        if (!mudanca.lida) diario().log("lista: não deu para ler a lista");
        if (!mudanca.mudados.empty()) conferirDepois(std::move(*daBarra));
        // Kept on record while its row is still off on the disk (a write that did not reach it, or no
        // fresh read), whatever a daemon whose write failed serves from memory; forgotten once it is
        // not, also when its row is gone, so the next collapse plans it afresh.
        auto conferida = CentralDeControle::noDiscoDepoisDe(mudanca);
        if (conferida && !EscondidosNoMacOS27::aindaEscondido(conferida->lista, troca)) {
            auto guardados = EscondidosNoMacOS27::ids();
            std::erase(guardados, identificador);
            EscondidosNoMacOS27::guardar(guardados);
        }
    } else if (chave.starts_with(doSistema)) {
        const std::string nome = chave.substr(doSistema.size());
        const bool escondido = IconesDoSistema::escondidos().contains(nome);
        auto daCentral = AgentesConferidos::dosIcones(false);
        IconesDoSistema::devolver(std::vector<std::string>{nome});
        if (escondido) conferirDepois(std::move(daCentral));
    }

    app_.apertarQuandoAparecer(chave, 0, true, app_.pedidoDeMostrar);
}

}  // namespace velarim
