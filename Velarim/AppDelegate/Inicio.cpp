// Start-up with the choice of the mode, reopening and quitting.

#include <csignal>

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Tessela/MoverParaAplicativos.h"
#include "Tessela/PosicaoNaBarra.h"
#include "Tessela/Suporte.h"
#include "Tessela/UmSoAberto.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/AppDelegate/ModoDaBarrinha.h"
#include "Velarim/AppDelegate/ModoDaLista.h"
#include "Velarim/Atualizacoes.h"
#include "Velarim/BoasVindasDoApp.h"
#include "Velarim/Diario.h"
#include "Velarim/ItensDaBarra.h"

namespace velarim {

using namespace plataforma;

namespace {
constexpr auto nomeAntigoDaBarrinha = "Velarim.barrinha";
// From this version on, the system's list decides which apps show in the menu bar, and a long
// divider hides nothing.
constexpr int primeiraVersaoDaLista = 27;
}  // namespace

std::unique_ptr<ModoDeRecolher> modoParaEsteMac(AppDelegate& app) {
    if (processInfo().operatingSystemVersion().majorVersion >= primeiraVersaoDaLista)
        return std::make_unique<ModoDaLista>(app);
    return std::make_unique<ModoDaBarrinha>(app);
}

AppDelegate::AppDelegate()
    : prefs(Preferencias::load(standardUserDefaults())),
      pedidoDeFechar(signals().makeSignalSource(SIGTERM)),
      modo_(modoParaEsteMac(*this)) {}

void AppDelegate::applicationDidFinishLaunching() {
    Atualizacoes::ligar();
    tessela::UmSoAberto::fecharCopiasAntigas();
    // Moving, this copy quits once the new one has opened, and the new one makes the first
    // launch: its welcome, its crash check, its items. This one goes on only if it has to stay.
    mudandoDeLugar =
        tessela::MoverParaAplicativos::oferecerSePreciso(weakly(shared_from_this(), [](AppDelegate& app) {
            app.mudandoDeLugar = false;
            app.seguirAbertura();
        }));
    if (!mudandoDeLugar) seguirAbertura();
}

void AppDelegate::seguirAbertura() {
    auto self = shared_from_this();

    tessela::Suporte::verificarQuedaAnterior(standardUserDefaults());

    // A SIGTERM ends the app through the ordinary termination, so applicationWillTerminate runs.
    signals().ignore(SIGTERM);
    pedidoDeFechar->setEventHandler([] { sharedApplication().terminate(); });
    pedidoDeFechar->resume();

    criarBotao();
    porASetaAVista(0, 0);
    atalho.iniciar(weakly(self, [](AppDelegate& app) { app.apertouOAtalho(); }));
    // The divider used to have a fixed name; a position left under it must not place it anywhere.
    standardUserDefaults().removeObjectForKey(tessela::PosicaoNaBarra::chave(nomeAntigoDaBarrinha));
    modo_->seguirASeta();
    atualizarSeta();

    vigiarOMouse();

    setaVista = posicaoGuardadaDaSeta();
    // The system writes the arrow's position when the user Command-drags it; this is how a moved
    // arrow is noticed.
    observadorDePadroes_ =
        defaultCenter().addObserver(std::string(userDefaultsDidChangeNotification),
                                    weakly(self, [](AppDelegate& app) { app.talvezASetaMudou(); }));
    ligarASegundaBarra();

    diario().log("permissões: Acessibilidade=%{bool,public}d Gravação=%{bool,public}d",
                 privacy().accessibilityTrusted(), privacy().screenCapturePreflight());

    mainRunLoop().after(2, [] { ItensDaBarra::anotarNoDiario(); });

    // A first launch shows the welcome, and a later one collapses.
    const bool primeiroUso = !prefs.jaExplicou;
    modo_->aoAbrir(primeiroUso);
    if (primeiroUso) {
        prefs.jaExplicou = true;
        prefs.save(standardUserDefaults());
        mainRunLoop().after(1, [] { BoasVindasDoApp::mostrar(); });
    }
}

void AppDelegate::vigiarOMouse() {
    auto self = shared_from_this();
    vigia = VigiaDoMouse::criar(VigiaDoMouse::Acoes{
        .parouNosIcones = weakly(self, [](AppDelegate& app) { app.mouseParouNosIcones(); }),
        .saiuDaBarra = weakly(self, [](AppDelegate& app) { app.mouseSaiuDaBarra(); }),
        .rolouNosIcones = weakly(self, [](AppDelegate& app) { app.mouseRolouNosIcones(); }),
        .clicouNaBarra = weakly(self, [](AppDelegate& app) { app.mouseClicouNaBarra(); }),
        .arrastouNaBarra = weakly(self, [](AppDelegate& app) { app.mouseArrastouNaBarra(); }),
    });
    vigia->areaExtra = weaklyOr(self, std::optional<Rect>(), [](AppDelegate& app) -> std::optional<Rect> {
        if (!app.segunda.painelVisivel()) return std::nullopt;
        return app.segunda.painel->frame();
    });
    vigia->trechoDaSeta = weaklyOr(self, std::optional<ClosedRange<CGFloat>>(),
                                   [](AppDelegate& app) { return app.trechoDaSeta(); });
}

void AppDelegate::ligarASegundaBarra() {
    auto self = shared_from_this();
    segunda.aoClicar =
        weakly(self, [](AppDelegate& app, const std::string& chave) { app.clicouNaSegundaBarra(chave); });
    // The bar's look is the arrow's: the strip hangs under it.
    segunda.aparenciaDaBarra =
        weaklyOr(self, std::optional<Appearance>(), [](AppDelegate& app) -> std::optional<Appearance> {
            if (!app.botao || !app.botao->button()) return std::nullopt;
            return app.botao->button()->effectiveAppearance();
        });
}

void AppDelegate::applicationWillTerminate() {
    gravador.fechar();
    atalho.encerrar();
    // A copy that moved itself hid nothing: what is on record belongs to the new one.
    if (!mudandoDeLugar) modo_->devolver();
}

bool AppDelegate::applicationShouldHandleReopen(bool) {
    // The welcome belongs to the copy it is moving to.
    if (mudandoDeLugar) return false;
    BoasVindasDoApp::mostrar();
    return false;
}

void AppDelegate::criarBotao() {
    botao = systemStatusBar().statusItem(squareStatusItemLength);
    botao->setAutosaveName(nomeDoBotao);
    ligarAoClique(*botao);
    avisarOVigia(*botao);
}

void AppDelegate::avisarOVigia(StatusItem& item) {
    // The system sends a movement over the app's own items to no monitor unless the item asks for
    // it: without this area a rest on the arrow would go unseen, and so would the pointer on the
    // long divider, which covers the left of the bar.
    auto mexeu = weakly(shared_from_this(), [](AppDelegate& app) {
        if (app.vigia) app.vigia->mexeu();
    });
    item.button()->addTrackingArea(
        TrackingArea::mouseEnteredAndExited | TrackingArea::activeAlways | TrackingArea::inVisibleRect, mexeu,
        mexeu);
}

void AppDelegate::ligarAoClique(StatusItem& item) {
    auto* botaoDoItem = item.button();
    botaoDoItem->setAction(weakly(shared_from_this(), [](AppDelegate& app) { app.clicouNoBotao(); }));
    botaoDoItem->sendActionOn(eventMask(EventType::leftMouseUp) | eventMask(EventType::rightMouseUp));
}

std::optional<std::string> AppDelegate::dominioDoApp() {
    auto identificador = mainBundle().bundleIdentifier();
    if (identificador.empty()) return std::nullopt;
    return identificador;
}

void AppDelegate::sair() {
    modo_->devolver();
    sharedApplication().terminate();
}

std::optional<double> AppDelegate::posicaoGuardadaDaSeta() {
    auto valor = standardUserDefaults().objectForKey(tessela::PosicaoNaBarra::chave(nomeDoBotao));
    if (!valor) return std::nullopt;
    return valor->number();
}

}  // namespace velarim
