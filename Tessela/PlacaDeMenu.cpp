/*
 * Builds the custom rows of a status menu: topo makes the header with icon, state line and
 * optional switch, and rodape the footer with two links and a signature. Each row is a plain view
 * laid out by hand and wrapped in a menu item. Clicks on Interruptor and Link both end in
 * fecharERodar, which closes the menu and queues the action. The rows show the state passed in
 * when they were built, so a changed state needs new rows or a new value set on them.
 */
#include "Tessela/PlacaDeMenu.h"

#include "Plataforma/Platform.h"

namespace tessela::PlacaDeMenu {

using namespace plataforma;

namespace {

constexpr CGFloat alturaDoTopo = 50;
constexpr CGFloat alturaDoRodape = 26;
// Both rows keep 14 points free at the right.
constexpr CGFloat bordaDireita = largura - 14;
constexpr CGFloat margemDosLinks = 14;
constexpr CGFloat entreLinks = 4;

// Half the track's height: 20 points less 0.5 at the top and bottom leaves 19, so the ends are
// full semicircles.
constexpr CGFloat raioDoTrilho = 9.5;
// The gap around the knob, which makes it 20 - 2 × 2 = 16 points across.
constexpr CGFloat folgaDoBotao = 2;
constexpr Shadow sombraDoBotao{{0, -0.5}, 1.5, {0, 0, 0, 0.3}};

void colocar(View& vista, CGFloat x, CGFloat y) { vista.frame.origin = {x, y}; }

// The item's title stays empty because the view draws the whole row.
std::shared_ptr<MenuItem> itemCom(std::shared_ptr<View> linha) {
    auto item = MenuItem::make("");
    item->setView(std::move(linha));
    return item;
}

}  // namespace

Interruptor::Interruptor(bool ligadoAgora) : ligado(ligadoAgora) {
    frame = Rect::make(0, 0, 34, 20);
    bordered = false;
    title.clear();
    buttonType = ButtonType::toggle;
    // For the control's own state; draw reads ligado, so code that changes one has to change the
    // other.
    state = ligado;
    accessibilityRole = "AXCheckBox";
    accessibilitySubrole = "AXToggle";
    // Captures a bare this: a shared pointer stored in the button's own action would make it own
    // itself and never be freed.
    action = [this] { clicou(); };
}

// Does not flip ligado, so the switch keeps its drawn position and the action is what changes the
// real state. The check matters because fecharERodar queues whatever it is given, even an empty
// function.
void Interruptor::clicou() {
    if (acao) fecharERodar(*this, acao);
}

void Interruptor::draw(GraphicsContext& context, Rect) {
    const Rect limites = bounds();
    context.setFillColor(
        textSystem().resolve(ligado ? SemanticColor::controlAccent : SemanticColor::quaternaryLabel));
    context.fill(Path::roundedRect(limites.insetBy(0.5, 0.5), raioDoTrilho, raioDoTrilho));

    const CGFloat d = limites.height() - 2 * folgaDoBotao;
    // With bounds of 34 by 20 and a 16-point knob, x is 34 - 16 - 2 = 16 when on and 2 when off.
    const CGFloat x = ligado ? limites.maxX() - d - folgaDoBotao : folgaDoBotao;
    // Saving and restoring the state keeps the shadow to the knob, so later drawing in this
    // context doesn't get it.
    context.saveGState();
    context.setShadow(sombraDoBotao);
    context.setFillColor(Color::white());
    context.fill(Path::oval(Rect::make(x, folgaDoBotao, d, d)));
    context.restoreGState();
}

Link::Link(std::string titulo, Acao aoClicar) : acao(std::move(aoClicar)) {
    title = std::move(titulo);
    bordered = false;
    font = Font::system(12);
    contentTintColor = SemanticColor::secondaryLabel;
    action = [this] { clicou(); };
    // Comes after the title and font, which decide the size; rodape places the next piece by this
    // width.
    sizeToFit();
}

void Link::clicou() {
    if (acao) fecharERodar(*this, acao);
}

// An empty aoAlternar means a row without a switch, and rotuloDoInterruptor then goes unused.
std::shared_ptr<MenuItem> topo(const std::string& nome, bool ligado, const std::string& linha,
                               std::optional<std::string> rotuloDoInterruptor,
                               std::optional<DynamicColor> corDoSinal, Acao aoAlternar) {
    auto placa = std::make_shared<View>();
    placa->frame = Rect::make(0, 0, largura, alturaDoTopo);

    auto icone = std::make_shared<ImageView>();
    icone->frame = Rect::make(12, 9, 32, 32);
    icone->image = sharedApplication().applicationIconImage();
    icone->imageScaling = ImageScaling::proportionallyUpOrDown;
    placa->addSubview(icone);

    auto titulo = std::make_shared<Label>(nome);
    titulo->font = Font::system(13, FontWeight::semibold);
    titulo->frame = Rect::make(52, 25, 180, 17);
    placa->addSubview(titulo);

    auto sinal = std::make_shared<View>();
    sinal->frame = Rect::make(53, 12, 7, 7);
    sinal->layerCornerRadius = 3.5;
    // A colour from the caller wins over the on and off colours, so it can signal a third
    // condition such as an error.
    sinal->layerBackgroundColor = corDoSinal ? *corDoSinal
                                  : ligado   ? DynamicColor(ambar())
                                             : DynamicColor(SemanticColor::tertiaryLabel);
    sinal->accessibilityElement = false;
    placa->addSubview(sinal);

    auto texto = std::make_shared<Label>(linha);
    texto->font = Font::system(11.5);
    texto->textColor = SemanticColor::secondaryLabel;
    texto->lineBreakMode = LineBreakMode::truncatingTail;
    // Without a switch the line takes the switch's room.
    texto->frame = Rect::make(66, 7, aoAlternar ? 170 : 220, 16);
    placa->addSubview(texto);

    if (aoAlternar) {
        auto interruptor = std::make_shared<Interruptor>(ligado);
        const Size tamanho = interruptor->frame.size;
        // Takes the size the switch gave itself: 20 points high in a row of 50 puts it at y 15.
        colocar(*interruptor, bordaDireita - tamanho.width, (alturaDoTopo - tamanho.height) * 0.5);
        interruptor->accessibilityLabel = rotuloDoInterruptor.value_or(nome);
        // Moved only now, because the text's width and the test above still had to see whether it
        // was set.
        interruptor->acao = std::move(aoAlternar);
        placa->addSubview(interruptor);
    }
    return itemCom(std::move(placa));
}

std::shared_ptr<MenuItem> rodape(const std::string& marca, const Par& sobre, const Par& sair, Acao aoSobre,
                                 Acao aoSair) {
    auto placa = std::make_shared<View>();
    placa->frame = Rect::make(0, 0, largura, alturaDoRodape);

    // The cursor that adicionar advances from left to right. With a first link 40 points wide it
    // goes from 14 to 58; a dot 3 wide there moves it to 65, where the second link starts.
    CGFloat x = margemDosLinks;
    auto adicionar = [&](const Par& par, Acao acao) {
        // A dot stands between two links, never before the first.
        if (!placa->subviews().empty()) {
            auto ponto = std::make_shared<Label>("·");
            ponto->font = Font::system(12);
            ponto->textColor = SemanticColor::tertiaryLabel;
            ponto->sizeToFit();
            colocar(*ponto, x, 5);
            x += ponto->frame.width() + entreLinks;
            placa->addSubview(ponto);
        }
        auto link = std::make_shared<Link>(par.rotulo, std::move(acao));
        link->accessibilityLabel = par.frase;
        colocar(*link, x, 4);
        x += link->frame.width() + entreLinks;
        placa->addSubview(link);
    };
    // The order of the calls is the order on screen. The signature is added after them, as any
    // earlier subview would put a dot before the first link.
    adicionar(sobre, std::move(aoSobre));
    adicionar(sair, std::move(aoSair));

    auto assinatura = std::make_shared<Label>(marca);
    assinatura->font = Font::monospacedSystem(10.5, FontWeight::semibold);
    assinatura->textColor = SemanticColor::secondaryLabel;
    assinatura->sizeToFit();
    // Right-aligned, so the label must be sized before its width is read. The links are not
    // measured against it: long texts on both sides would meet.
    colocar(*assinatura, bordaDireita - assinatura->frame.width(), 6);
    placa->addSubview(assinatura);
    return itemCom(std::move(placa));
}

// The menu is told to close first, and the action runs in a later turn of the main loop, so a
// window or alert it opens doesn't start inside the click's handling. acao is taken by value and
// vista is not captured, so the row may be destroyed with its menu meanwhile. A view outside a
// menu just has its action queued.
void fecharERodar(View& vista, Acao acao) {
    if (auto* item = vista.enclosingMenuItem()) {
        if (auto* menu = item->menu()) menu->cancelTracking();
    }
    mainRunLoop().async(std::move(acao));
}

}  // namespace tessela::PlacaDeMenu
