#include "Velarim/SegundaBarra.h"

#include <algorithm>
#include <limits>

#include "Plataforma/Platform.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

namespace {

constexpr CGFloat ladoDoBotao = 22;
// Between the strip and the screen's edges, the bar and the balloon.
constexpr CGFloat folga = 4;

// The same for the strip and the balloon: a floating panel at the status items' level, on every
// Space and over full-screen apps, that neither activates the app nor hides when another app is
// in front.
std::shared_ptr<Panel> novoPainel() {
    auto painel =
        windowFactory().makePanel(Rect{}, WindowStyle::nonactivatingPanel, BackingStoreType::buffered, true);
    painel->level = statusWindowLevel;
    painel->opaque = false;
    painel->backgroundColor = Color{0, 0, 0, 0};
    painel->hasShadow = true;
    painel->hidesOnDeactivate = false;
    painel->becomesKeyOnlyIfNeeded = true;
    painel->collectionBehavior = WindowCollection::canJoinAllSpaces | WindowCollection::stationary |
                                 WindowCollection::fullScreenAuxiliary;
    return painel;
}

std::shared_ptr<VisualEffectView> fundo(VisualEffectMaterial material, CGFloat raio) {
    auto f = std::make_shared<VisualEffectView>();
    f->material = material;
    f->state = VisualEffectState::active;
    f->layerCornerRadius = raio;
    f->layerMasksToBounds = true;
    return f;
}

// Keeps x so that a width w stays `folga` inside the horizontal span; the right edge wins.
CGFloat dentro(CGFloat x, CGFloat w, const Rect& span) {
    x = std::max(x, span.minX() + folga);
    return std::min(span.maxX() - w - folga, x);
}

}  // namespace

void BotaoComNome::updateTrackingAreas() {
    Button::updateTrackingAreas();
    for (auto area : std::vector<TrackingAreaRecord>(trackingAreas())) removeTrackingArea(area);
    addTrackingArea(
        {bounds(),
         TrackingArea::mouseEnteredAndExited | TrackingArea::activeAlways | TrackingArea::inVisibleRect,
         this});
}

std::shared_ptr<Image> SegundaBarra::imagem(const ItemDaBarra& item,
                                            std::optional<Appearance> aparencia) const {
    // A picture of another look of the bar (the wallpaper changed since) would be lost on this
    // strip: the app's icon stands in until the next expand pictures the item again.
    if (auto foto = fotos.find(item.chave()); foto != fotos.end() && foto->second.aparencia == aparencia)
        return foto->second.imagem;
    auto icone = item.app ? item.app->icon() : nullptr;
    if (!icone) icone = Image::systemSymbol("app", std::nullopt);
    if (icone) icone->setSize({ladoDoBotao, ladoDoBotao});
    return icone;
}

void SegundaBarra::mostrar(const std::vector<ItemDaBarra>& itensDaBarra, CGFloat xDireita,
                           const Screen& tela) {
    std::vector<Mostrado> entradas;
    entradas.reserve(itensDaBarra.size());
    const auto aparencia = aparenciaDaBarra();
    for (const auto& item : itensDaBarra) {
        std::string nome = item.app ? item.app->localizedName() : std::string();
        if (nome.empty()) nome = "App";
        if (!item.titulo.empty() && item.titulo != nome) nome += ": " + item.titulo;
        entradas.push_back({item.chave(), std::move(nome), imagem(item, aparencia), item.quadro.width()});
    }
    mostrar(std::move(entradas), xDireita, tela);
}

void SegundaBarra::mostrar(std::vector<Mostrado> entradas, CGFloat xDireita, const Screen& tela) {
    itens = std::move(entradas);
    auto pilha = std::make_shared<StackView>();
    pilha->orientation = UserInterfaceLayoutOrientation::horizontal;
    pilha->spacing = 2;
    pilha->edgeInsets = {6, 6, 6, 6};
    for (std::size_t i = 0; i < itens.size(); ++i) {
        auto botao = std::make_shared<BotaoComNome>();
        botao->image = itens[i].imagem;
        botao->bordered = false;
        botao->tag = static_cast<long>(i);
        botao->accessibilityLabel = itens[i].nome;
        botao->imageScaling = ImageScaling::proportionallyUpOrDown;
        botao->widthConstraint = std::max(itens[i].largura, ladoDoBotao);
        botao->heightConstraint = ladoDoBotao;
        std::weak_ptr<BotaoComNome> fraco = botao;
        std::weak_ptr<SegundaBarra*> barra = eu_;
        botao->action = [barra, fraco] {
            auto eu = barra.lock();
            auto b = fraco.lock();
            if (eu && b) (*eu)->clicou(*b);
        };
        botao->aoEntrar = [barra, fraco, nome = itens[i].nome] {
            auto eu = barra.lock();
            auto b = fraco.lock();
            if (eu && b) (*eu)->mostrarNome(nome, *b);
        };
        botao->aoSair = [barra] {
            if (auto eu = barra.lock(); eu && (*eu)->balao) (*eu)->balao->orderOut();
        };
        pilha->addArrangedSubview(std::move(botao));
    }
    if (itens.empty()) {
        auto vazio = std::make_shared<Label>(texto("Nenhum ícone escondido"));
        vazio->textColor = SemanticColor::secondaryLabel;
        pilha->addArrangedSubview(std::move(vazio));
    }
    auto f = fundo(VisualEffectMaterial::menu, 10);
    pilha->edgesPinnedToSuperview = EdgeInsets{};
    f->addSubview(std::move(pilha));
    const Size s = f->fittingSize();

    if (!painel) painel = novoPainel();
    painel->appearance = aparenciaDaBarra();
    painel->setContentView(f);

    const CGFloat barra =
        std::max(systemStatusBar().thickness(), tela.frame.maxY() - tela.visibleFrame.maxY());
    const CGFloat x = dentro(xDireita - s.width, s.width, tela.frame);
    const CGFloat y = tela.frame.maxY() - barra - s.height - folga;
    painel->setFrame(Rect::make(x, y, s.width, s.height), true);
    // The welcome window's closing hides the app when no other app was in front before it (a
    // first launch); a hidden app's panel would stay off the screen, so the app shows its windows
    // again, leaving the app in front where it is.
    sharedApplication().unhideWithoutActivation();
    painel->orderFrontRegardless();
}

void SegundaBarra::mostrarNome(const std::string& textoDoNome, const View& embaixoDe) {
    Window* janela = embaixoDe.window();
    if (!janela) return;
    auto rotulo = std::make_shared<Label>(textoDoNome);
    rotulo->font = Font::system(Font::smallSystemFontSize);
    rotulo->textColor = SemanticColor::label;
    rotulo->edgesPinnedToSuperview = EdgeInsets{4, 8, 4, 8};
    auto f = fundo(VisualEffectMaterial::toolTip, 6);
    f->addSubview(std::move(rotulo));
    const Size s = f->fittingSize();

    if (!balao) balao = novoPainel();
    balao->ignoresMouseEvents = true;
    // As the strip it hangs from.
    balao->appearance = painel ? painel->appearance : aparenciaDaBarra();
    balao->setContentView(f);

    const Rect r = janela->convertRectToScreen(embaixoDe.convertRectToWindow(embaixoDe.bounds()));
    constexpr CGFloat muito = std::numeric_limits<CGFloat>::max() / 4;
    const auto tela = janela->screen();
    const Rect span = tela ? tela->frame : Rect::make(-muito, -muito, 2 * muito, 2 * muito);
    const CGFloat x = dentro(r.midX() - s.width * 0.5, s.width, span);
    const CGFloat y = janela->frame().minY() - s.height - folga;
    balao->setFrame(Rect::make(x, y, s.width, s.height), true);
    balao->orderFrontRegardless();
}

void SegundaBarra::clicou(const Button& botao) {
    const long i = botao.tag;
    if (i < 0 || i >= static_cast<long>(itens.size())) return;
    const std::string chave = itens[static_cast<std::size_t>(i)].chave;
    fechar();
    aoClicar(chave);
}

}  // namespace velarim
