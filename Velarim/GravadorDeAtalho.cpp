/*
 * Shows a small panel and, while it is up, sends each key-down event the app receives to tecla,
 * which cancels, clears, or offers the combination to the caller. The ways of closing meet in
 * terminar: fechar calls it after closing the panel, and the will-close observer calls it when the
 * panel's own button is used. One closing can therefore reach terminar twice, and the panel
 * pointer, emptied in the first pass, keeps fechou from being called again.
 */
#include "Velarim/GravadorDeAtalho.h"

#include "Plataforma/Platform.h"
#include "Plataforma/Valores/Format.h"
#include "Plataforma/Valores/KeyCodes.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

namespace {

constexpr CGFloat largura = 340;
constexpr CGFloat altura = 120;

std::shared_ptr<Label> linha(std::string valor, Font fonte, DynamicColor cor) {
    auto l = std::make_shared<Label>(std::move(valor));
    l->font = fonte;
    l->textColor = cor;
    l->sizeToFit();
    return l;
}

}  // namespace

GravadorDeAtalho::~GravadorDeAtalho() {
    // The monitor's handler holds this object's address, so it is removed before the object goes.
    // fechou is not called from here.
    if (monitor_) eventMonitors().removeMonitor(*monitor_);
}

void GravadorDeAtalho::abrir(const std::optional<AtalhoDeMostrar::Combinacao>& atual, Acoes acoes) {
    // A recording still up ends first, so its own fechou runs before acoes_ is replaced.
    fechar();
    acoes_ = std::move(acoes);

    auto painel = windowFactory().makePanel(Rect::make(0, 0, largura, altura),
                                            WindowStyle::titled | WindowStyle::closable,
                                            BackingStoreType::buffered, false);
    painel->title = texto("Atalho para mostrar e esconder");
    // painel_ shares ownership of the panel, so closing must not release it as well.
    painel->releasedWhenClosed = false;
    painel->hidesOnDeactivate = false;
    painel->level = floatingWindowLevel;

    auto pilha = std::make_shared<StackView>();
    pilha->orientation = UserInterfaceLayoutOrientation::vertical;
    pilha->edgeInsets = EdgeInsets{16, 20, 16, 20};
    pilha->frame = Rect::make(0, 0, largura, altura);
    pilha->addArrangedSubview(linha(texto("Aperte a combinação que quiser."),
                                    Font::system(Font::systemFontSize), SemanticColor::label));
    const std::string agora = atual ? AtalhoDeMostrar::glifos(*atual) : texto("nenhum");
    aviso_ = linha(format(texto("Agora: %@"), agora), Font::system(Font::systemFontSize),
                   SemanticColor::secondaryLabel);
    pilha->addArrangedSubview(aviso_);
    pilha->addArrangedSubview(linha(texto("Esc cancela · Delete apaga o atalho"),
                                    Font::system(Font::smallSystemFontSize), SemanticColor::secondaryLabel));
    painel->setContentSize(pilha->frame.size);
    painel->setContentView(std::move(pilha));
    painel->center();

    monitor_ = eventMonitors().addLocalMonitorForEvents(eventMask(EventType::keyDown),
                                                        [this](const Event& evento) -> std::optional<Event> {
                                                            tecla(evento);
                                                            return std::nullopt;
                                                        });
    // The panel's address limits the notice to this window: another window closing does not end
    // the recording.
    aoFechar_ = defaultCenter().addObserver(windowWillCloseNotification,
                                            static_cast<const void*>(painel.get()), [this] { terminar(); });
    painel_ = painel;
    // The app is an accessory: it comes forward for the keys, and gives the focus back at the end.
    foco_.lembrar();
    // Activation comes after foco_.lembrar(), which has to run while the person's own app is still
    // in front.
    sharedApplication().activateIgnoringOtherApps();
    painel->orderFrontRegardless();
    painel->makeKeyWindow();
}

void GravadorDeAtalho::tecla(const Event& evento) {
    if (!painel_) return;
    const std::uint32_t modificadores = carbonModifiers(evento.modifierFlags);
    constexpr auto principais = CarbonModifiers::command | CarbonModifiers::option | CarbonModifiers::control;
    // Shift is not among the three, so Shift+Escape still cancels, while Command+Escape goes on as
    // a combination to be judged.
    const bool semPrincipais = (modificadores & principais) == 0;
    if (semPrincipais && evento.keyCode == KeyCode::escape) {
        fechar();
        return;
    }
    if (semPrincipais &&
        (evento.keyCode == KeyCode::deleteBackward || evento.keyCode == KeyCode::deleteForward)) {
        // Called before fechar, because terminar empties acoes_.
        if (acoes_.apagar) acoes_.apagar();
        fechar();
        return;
    }
    const AtalhoDeMostrar::Combinacao escolhida{evento.keyCode, modificadores};
    // This refusal stands when aceitavel says no or no escolher was given; otherwise escolher's
    // answer replaces it, and an absent answer means the shortcut was taken.
    std::optional<std::string> recusa = texto("Use ⌘, ⌥ ou ⌃ com uma tecla.");
    if (AtalhoDeMostrar::aceitavel(escolhida) && acoes_.escolher) recusa = acoes_.escolher(escolhida);
    if (!recusa) {
        fechar();
        return;
    }
    // The reason replaces the "Agora" line and the monitor stays, so the next key pressed is a new
    // try. The label is sized again because the reason can be longer than the text before it.
    aviso_->stringValue = *recusa;
    aviso_->textColor = Color{0.85, 0.2, 0.2, 1};
    aviso_->sizeToFit();
}

void GravadorDeAtalho::fechar() {
    if (painel_) painel_->close();
    terminar();
}

void GravadorDeAtalho::terminar() {
    if (monitor_) eventMonitors().removeMonitor(*monitor_);
    monitor_.reset();
    aoFechar_.reset();
    // Noted before painel_ is emptied: calling fechar with no panel up must not report a closing.
    const bool estava = painel_ != nullptr;
    if (painel_) {
        painel_->orderOut();
        foco_.devolver(painel_.get());
    }
    painel_.reset();
    aviso_.reset();
    // Taken out before acoes_ is emptied and called last, when aberto() already answers false.
    auto fechou = std::move(acoes_.fechou);
    acoes_ = {};
    if (estava && fechou) fechou();
}

}  // namespace velarim
