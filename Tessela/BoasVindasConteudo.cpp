// The welcome window's fixed layout, in points from the bottom left of its 520 × 364 content.

#include <algorithm>

#include "Plataforma/Platform.h"
#include "Tessela/BoasVindas.h"
#include "Tessela/MarcaMarovel.h"

namespace tessela::BoasVindas {

namespace {

using namespace plataforma;

// Replaces the colour's own alpha rather than scaling it, so a colour that is already translucent
// also comes out at exactly alfa.
constexpr Color comAlfa(Color cor, double alfa) { return {cor.red, cor.green, cor.blue, alfa}; }

std::shared_ptr<View> faixa(Rect quadro, Color fundo) {
    auto v = std::make_shared<View>();
    v->frame = quadro;
    v->layerBackgroundColor = fundo;
    return v;
}

// A label sized to its text, with its origin at the point.
std::shared_ptr<Label> rotulo(std::string texto, Font fonte, Color cor, Point origem) {
    auto l = std::make_shared<Label>(std::move(texto));
    l->font = fonte;
    l->textColor = cor;
    l->sizeToFit();
    l->frame.origin = origem;
    return l;
}

// Three cards share the 520-point width: each is 518/3 wide and starts 521/3 after the one before,
// which leaves one point between neighbours and ends card 2 at 1042/3 + 518/3 = 520. At y 1 and
// 120 high in a strip of 122, a card also lets one point of the strip's ground show above and
// below it.
std::shared_ptr<View> cartao(int i, const std::pair<std::string, std::string>& gesto) {
    auto c = faixa(Rect::make(i * 521.0 / 3, 1, 518.0 / 3, 120), fundoDoCartao());
    // The spaces pad the key's ground on both sides of the text. The origin is left empty because
    // it depends on the height, which is known only once the label has been sized.
    auto tecla =
        rotulo(" " + gesto.first + " ", Font::monospacedSystem(11, FontWeight::semibold), osso(), {});
    tecla->backgroundColor = preto();
    const CGFloat alturaDaTecla = tecla->frame.height();
    // Pins the key's top edge at 106, 14 points under the card's top, whatever height the font
    // gives it.
    tecla->frame.origin = {14, 106 - alturaDaTecla};
    auto descricao = std::make_shared<Label>(gesto.second);
    descricao->font = Font::system(12.5);
    descricao->textColor = preto();
    descricao->lineBreakMode = LineBreakMode::wordWrapping;
    // Fills the room under the key: a key 14 high has its bottom at 92, and the description, 74
    // high from y 10, ends at 84, always 8 points below the key. Its width is the card's less 14
    // points on each side.
    descricao->frame = Rect::make(14, 10, 434.0 / 3, 106 - alturaDaTecla - 18);
    c->addSubview(std::move(tecla));
    c->addSubview(std::move(descricao));
    return c;
}

// An Info.plist entry that is absent or is not text falls back to the built-in notice, so the foot
// of the window always has a string to join.
std::string copyright() {
    auto valor = mainBundle().objectForInfoDictionaryKey("NSHumanReadableCopyright");
    if (valor && valor->text()) return *valor->text();
    return copyrightDaMarca;
}

}  // namespace

// Three bands stack without overlap: the foot from 0 to 66, the gestures from 66 to 188 and the
// coloured top from 188 to 364. A change to one band's height has to be carried into the others.
std::shared_ptr<View> conteudo(const Conteudo& c) {
    auto raiz = std::make_shared<View>();
    raiz->frame = Rect::make(0, 0, largura, altura);

    auto topo = faixa(Rect::make(0, 188, largura, 176), c.cor);
    topo->addSubview(
        rotulo(c.codigo, Font::monospacedSystem(11, FontWeight::semibold), comAlfa(osso(), 0.8), {24, 118}));
    topo->addSubview(rotulo(c.nome, fonteDaMarca(46), osso(), {22, 64}));
    topo->addSubview(rotulo(c.frase, Font::system(14), osso(), {24, 26}));
    auto icone = std::make_shared<ImageView>();
    icone->frame = Rect::make(420, 46, 76, 76);
    icone->image = sharedApplication().applicationIconImage();
    icone->imageScaling = ImageScaling::proportionallyUpOrDown;
    topo->addSubview(std::move(icone));
    raiz->addSubview(std::move(topo));

    auto gestos = faixa(Rect::make(0, 66, largura, 122), fundoDosGestos());
    // The row has room for three cards only: a fourth would start at 521, past the right edge.
    // With no gestures at all the strip is still added, empty.
    const int cartoes = std::min(static_cast<int>(c.gestos.size()), maisGestos);
    for (int i = 0; i < cartoes; ++i) gestos->addSubview(cartao(i, c.gestos[i]));
    raiz->addSubview(std::move(gestos));

    raiz->addSubview(rotulo(c.dica, Font::system(12), campo(), {20, 37}));

    auto marca = std::make_shared<ImageView>();
    // 13 points high at the mark's proportion of 4.387 gives a width of about 57, so the image
    // fills its frame nearly exactly.
    marca->frame = Rect::make(20, 15, 57, 13);
    marca->image = MarcaMarovel::clara();
    marca->imageScaling = ImageScaling::proportionallyUpOrDown;
    marca->accessibilityLabel = "Marovel";
    // Read before the move below, which leaves marca null. The frame ends at 77, so the version
    // line starts at 87.
    const CGFloat depoisDaMarca = marca->frame.maxX() + 10;
    raiz->addSubview(std::move(marca));
    raiz->addSubview(
        rotulo(c.versao + " · " + copyright(), Font::system(11), comAlfa(campo(), 0.8), {depoisDaMarca, 14}));

    auto botao = std::make_shared<BotaoDaMarca>(c.botao, preto(), osso());
    // Uses the size the button's constructor has already set: the right edge lands on 500, and a
    // height of 30 centres it in the 66-point foot at y 18.
    botao->frame.origin = {500 - botao->frame.width(), (66 - botao->frame.height()) / 2};
    // Return presses the button, which makes it the window's default.
    botao->keyEquivalent = "\r";
    botao->action = comecar;
    raiz->addSubview(std::move(botao));
    return raiz;
}

}  // namespace tessela::BoasVindas
