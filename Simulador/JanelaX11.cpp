/*
 * Shows a picture with a strip of text in an X11 window and turns the window's events into
 * gestures. conectar opens the display and checks its pixel format, mostrar then creates the
 * window and what is tied to it, and from there gestos and pintar can be called in turn. Both
 * forms of pintar go through compor, which draws into one cairo surface in memory and sends a
 * rectangle of it to the display. A window id of 0 means there is no window, and painting and
 * probe answers then do nothing.
 */
#include "Simulador/JanelaX11.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cmath>

#include "Plataforma/Valores/KeyCodes.h"

namespace quandri_sim {

namespace {

// The strip's lines, in window pixels: small enough to leave the screen's top free.
constexpr double alturaDaLinha = 15;
constexpr double margem = 8;

// An X error ends the program under Xlib's own handler. The window can go away under the program
// (another client destroys it) with requests for it still on their way, so an error is only noted:
// the destruction itself arrives as an event and ends the loop.
int anotarErro(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Owns the connection and what hangs from it. Zero or null marks what was never created or is
// already gone, so the destructor also works when conectar gives up halfway. The visual belongs to
// the display and is not released here.
struct JanelaX11::Conexao {
    Display* display = nullptr;
    Window janela = 0;
    Cursor invisivel = 0;
    Atom fechar = 0;
    Atom sonda = 0;
    Atom resposta = 0;
    GC gc = nullptr;
    Visual* visual = nullptr;
    int profundidade = 0;
    // The window's frame, composed by cairo in memory and put on the window whole.
    cairo_surface_t* superficie = nullptr;

    ~Conexao() {
        if (superficie) cairo_surface_destroy(superficie);
        // The server's resources are released through the connection, so closing the display has
        // to come last.
        if (display) {
            if (gc) XFreeGC(display, gc);
            if (invisivel) XFreeCursor(display, invisivel);
            if (janela) XDestroyWindow(display, janela);
            XCloseDisplay(display);
        }
    }
};

std::variant<std::unique_ptr<JanelaX11>, std::string> JanelaX11::conectar(const std::string& nome) {
    // The constructor is private, which rules out make_unique here. On either early return below,
    // the unique_ptr destroys the object and, through Conexao, closes a display that was opened.
    std::unique_ptr<JanelaX11> janela(new JanelaX11);
    janela->x_ = std::make_unique<Conexao>();
    janela->x_->display = XOpenDisplay(nome.c_str());
    auto* display = janela->x_->display;
    if (!display) return "cannot open the X display \"" + nome + "\"";
    // Xlib keeps one error handler for the whole process, so this replaces the handler for other
    // connections too.
    XSetErrorHandler(anotarErro);
    const Visual* visual = DefaultVisual(display, DefaultScreen(display));
    const int profundidade = DefaultDepth(display, DefaultScreen(display));
    // compor hands cairo's pixel words to the display unconverted, so depth alone is not enough: a
    // 24-bit visual with red and blue swapped is refused as well.
    if ((profundidade != 24 && profundidade != 32) || visual->red_mask != 0xff0000 ||
        visual->green_mask != 0xff00 || visual->blue_mask != 0xff)
        return "the X display \"" + nome + "\" does not show 24-bit colour, which the window needs";
    return janela;
}

// Needs a successful conectar and is meant to run once per connection, since it fills the handles
// without releasing earlier ones. A 2000×1000 picture on a 1000×1000 display gives 950/2000 =
// 0.475 across and 900/1000 = 0.9 down; the smaller wins, so the window is 950×475.
void JanelaX11::mostrar(int larguraDaFoto, int alturaDaFoto) {
    auto* janela = this;
    auto& x = *x_;
    const int tela = DefaultScreen(x.display);
    // Scaled down to fit the display with room for its panels; never up, so the 2× drawing stays sharp.
    const double caberLargura = 0.95 * DisplayWidth(x.display, tela) / std::max(larguraDaFoto, 1);
    const double caberAltura = 0.9 * DisplayHeight(x.display, tela) / std::max(alturaDaFoto, 1);
    janela->escala_ = std::min({1.0, caberLargura, caberAltura});
    janela->largura_ = std::max(1, static_cast<int>(std::lround(larguraDaFoto * janela->escala_)));
    janela->alturaDaFoto_ = std::max(1, static_cast<int>(std::lround(alturaDaFoto * janela->escala_)));
    // Comes to 9 × 15 + 2 × 8 = 151 window pixels, whatever the picture's scale.
    janela->alturaDaFaixa_ = static_cast<int>(linhasDaFaixa * alturaDaLinha + 2 * margem);

    x.janela = XCreateSimpleWindow(x.display, RootWindow(x.display, tela), 0, 0,
                                   static_cast<unsigned>(janela->largura_),
                                   static_cast<unsigned>(janela->alturaDaFoto_), 0, 0, 0);
    XStoreName(x.display, x.janela, "Quandri — simulated Mac");
    // Equal minimum and maximum ask the window manager to keep the size fixed. The surface and the
    // stored sizes are set only here, so nothing would follow a resize.
    XSizeHints tamanho{};
    tamanho.flags = PMinSize | PMaxSize;
    tamanho.min_width = tamanho.max_width = janela->largura_;
    tamanho.min_height = tamanho.max_height = janela->alturaDaFoto_;
    XSetWMNormalHints(x.display, x.janela, &tamanho);
    // Selected before the window is mapped, so the first Expose is not missed. StructureNotifyMask
    // is what brings the DestroyNotify that gestos handles.
    XSelectInput(x.display, x.janela,
                 ExposureMask | PointerMotionMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask |
                     KeyReleaseMask | StructureNotifyMask);
    // With this protocol registered, the window manager's close button sends a message that gestos
    // reports as fechar, instead of cutting the connection.
    x.fechar = XInternAtom(x.display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(x.display, x.janela, &x.fechar, 1);
    x.sonda = XInternAtom(x.display, atomoDaSonda, False);
    x.resposta = XInternAtom(x.display, atomoDaResposta, False);
    // The simulation draws the person's pointer itself, where it took it: the real cursor hides.
    char vazio = 0;
    // The same empty 1×1 bitmap serves as shape and mask; a mask of zeros leaves every cursor
    // pixel transparent. The pixmap can be freed once the cursor exists.
    Pixmap nada = XCreateBitmapFromData(x.display, x.janela, &vazio, 1, 1);
    XColor preto{};
    x.invisivel = XCreatePixmapCursor(x.display, nada, nada, &preto, &preto, 0, 0);
    XFreePixmap(x.display, nada);
    XDefineCursor(x.display, x.janela, x.invisivel);
    x.gc = XCreateGC(x.display, x.janela, 0, nullptr);
    x.visual = DefaultVisual(x.display, tela);
    x.profundidade = DefaultDepth(x.display, tela);
    x.superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, janela->largura_, janela->alturaDaFoto_);
    XMapWindow(x.display, x.janela);
    XFlush(x.display);
}

// Defined here because Conexao is incomplete in the header, and unique_ptr needs the full type to
// delete it.
JanelaX11::~JanelaX11() = default;

int JanelaX11::descritor() const { return ConnectionNumber(x_->display); }

// XPending also sends buffered requests and counts events Xlib has already read from the socket.
// Those no longer make the descriptor readable, so check this before sleeping on descritor.
bool JanelaX11::temEventos() const { return XPending(x_->display) > 0; }

// Drains the queue without blocking. Inside the switch, `continue` drops the event and goes on to
// the next one, while `break` leads to the push at the end.
std::vector<Gesto> JanelaX11::gestos() {
    std::vector<Gesto> gestos;
    auto& x = *x_;
    auto comando = [](unsigned estado) { return (estado & (Mod1Mask | Mod4Mask)) != 0; };
    while (XPending(x.display) > 0) {
        XEvent e;
        XNextEvent(x.display, &e);
        Gesto g;
        switch (e.type) {
            case MotionNotify:
                g.tipo = Gesto::Tipo::mover;
                g.x = e.xmotion.x;
                g.y = e.xmotion.y;
                // Only a move directly before this one is replaced, so order around clicks
                // survives: move to 10, move to 20, press, move to 30 becomes move to 20, press,
                // move to 30.
                if (!gestos.empty() && gestos.back().tipo == Gesto::Tipo::mover) gestos.pop_back();
                break;
            case ButtonPress:
            case ButtonRelease: {
                const unsigned b = e.xbutton.button;
                g.x = e.xbutton.x;
                g.y = e.xbutton.y;
                g.comando = comando(e.xbutton.state);
                if (b == Button4 || b == Button5) {
                    // A wheel's notch comes as a press and a release; the press is the notch.
                    if (e.type == ButtonRelease) continue;
                    g.tipo = Gesto::Tipo::rolar;
                    g.botao = b == Button4 ? 1 : -1;
                } else if (b == Button1 || b == Button3) {
                    g.tipo = e.type == ButtonPress ? Gesto::Tipo::apertar : Gesto::Tipo::soltar;
                    g.botao = static_cast<int>(b);
                } else {
                    continue;
                }
                break;
            }
            case KeyPress:
            case KeyRelease: {
                char texto[8] = {};
                KeySym simbolo = 0;
                // A copy is edited so that e.xkey.state still holds the real modifiers for the
                // fields below. Without Control in it, Control+C reads as "c" rather than a
                // control character; Shift stays, so Shift+q reads as "Q".
                XKeyEvent tecla = e.xkey;
                // The character without the modifiers, as a menu's key equivalent names it.
                tecla.state &= ~static_cast<unsigned>(Mod1Mask | Mod4Mask | ControlMask);
                int n = XLookupString(&tecla, texto, sizeof texto - 1, &simbolo, nullptr);
                g.tipo = e.type == KeyPress ? Gesto::Tipo::tecla : Gesto::Tipo::teclaSolta;
                g.comando = comando(e.xkey.state);
                // X reports the state from just before the event, so pressing Super alone gives no
                // command bit on its own press but does on its release.
                g.modificadores = (e.xkey.state & Mod4Mask ? plataforma::CarbonModifiers::command : 0u) |
                                  (e.xkey.state & Mod1Mask ? plataforma::CarbonModifiers::option : 0u) |
                                  (e.xkey.state & ControlMask ? plataforma::CarbonModifiers::control : 0u) |
                                  (e.xkey.state & ShiftMask ? plataforma::CarbonModifiers::shift : 0u);
                // Printable ASCII goes by its character. Space is left out and goes by its X name,
                // "space", as do Escape and the arrows; a key with neither is dropped.
                if (n == 1 && static_cast<unsigned char>(texto[0]) > ' ' &&
                    static_cast<unsigned char>(texto[0]) < 127) {
                    g.tecla = std::string(1, texto[0]);
                } else if (const char* nome = XKeysymToString(simbolo)) {
                    g.tecla = nome;
                } else {
                    continue;
                }
                break;
            }
            case DestroyNotify:
                if (e.xdestroywindow.window != x.janela) continue;
                // Gone: nothing more is drawn on it, nor is it destroyed again.
                x.janela = 0;
                g.tipo = Gesto::Tipo::fechar;
                break;
            case Expose:
                // A nonzero count means more Expose events of the same batch follow; only the last
                // one becomes a gesture, so one batch asks for one repaint.
                if (e.xexpose.count != 0) continue;
                g.tipo = Gesto::Tipo::expor;
                break;
            case ClientMessage:
                if (e.xclient.format == 32 && static_cast<Atom>(e.xclient.data.l[0]) == x.fechar) {
                    g.tipo = Gesto::Tipo::fechar;
                } else if (e.xclient.message_type == x.sonda && e.xclient.format == 32) {
                    g.tipo = Gesto::Tipo::sonda;
                    g.sonda = e.xclient.data.l[0];
                } else {
                    continue;
                }
                break;
            default:
                continue;
        }
        gestos.push_back(g);
    }
    return gestos;
}

void JanelaX11::pintar(cairo_surface_t* foto, const std::vector<std::string>& faixa) {
    if (!x_->janela) return;
    compor(foto, faixa, 0, 0, largura_, alturaDaFoto_);
    ++quadros_;
    XFlush(x_->display);
}

// With a scale of 0.5, an area at x = 11 and 10 wide covers 5.5 to 10.5, which widens to 5 to 11
// and, with the filter's margin, to 3 to 13. The limits keep the rectangle inside the window.
void JanelaX11::pintar(cairo_surface_t* foto, const std::vector<std::string>& faixa, AreaDaFoto area,
                       bool aFaixa) {
    if (!x_->janela) return;
    if (area.largura > 0 && area.altura > 0) {
        // Out to whole window pixels, with room for what the scaling filter reads around them.
        const int margemDoFiltro = escala_ == 1 ? 0 : 2;
        const int x0 = std::max(0, static_cast<int>(std::floor(area.x * escala_)) - margemDoFiltro);
        const int y0 = std::max(0, static_cast<int>(std::floor(area.y * escala_)) - margemDoFiltro);
        const int x1 = std::min(
            largura_, static_cast<int>(std::ceil((area.x + area.largura) * escala_)) + margemDoFiltro);
        const int y1 = std::min(
            alturaDaFoto_, static_cast<int>(std::ceil((area.y + area.altura) * escala_)) + margemDoFiltro);
        if (x1 > x0 && y1 > y0) compor(foto, faixa, x0, y0, x1 - x0, y1 - y0);
    }
    // Also the way to remove the strip: once it is hidden, compor paints just the picture over
    // this band.
    if (aFaixa) {
        const int topo = std::max(0, alturaDaFoto_ - alturaDaFaixa_);
        compor(foto, faixa, 0, topo, largura_, alturaDaFoto_ - topo);
    }
    // One call is one frame, even when it composed two rectangles.
    ++quadros_;
    XFlush(x_->display);
}

// A round trip to the server; False keeps the events waiting in the queue for gestos.
void JanelaX11::sincronizar() { XSync(x_->display, False); }

void JanelaX11::compor(cairo_surface_t* foto, const std::vector<std::string>& faixa, int x0, int y0,
                       int largura, int altura) {
    auto& x = *x_;
    cairo_t* c = cairo_create(x.superficie);
    // Everything below is drawn in full window coordinates, and the clip alone confines it to the
    // rectangle.
    cairo_rectangle(c, x0, y0, largura, altura);
    cairo_clip(c);
    cairo_save(c);
    cairo_scale(c, escala_, escala_);
    cairo_set_source_surface(c, foto, 0, 0);
    // The picture's edge pixels stretched past it: a window pixel the scaled picture covers only in
    // part then shows the picture alone, not a blend with whatever an earlier frame left there.
    cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
    if (escala_ == 1) cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_NEAREST);
    cairo_paint(c);
    cairo_restore(c);
    // The strip is translucent, so it must follow a fresh copy of the picture under the same clip;
    // painted over its earlier self it would grow darker with each frame.
    if (faixaVisivel_ && !faixa.empty()) {
        const double topo = alturaDaFoto_ - alturaDaFaixa_;
        cairo_rectangle(c, 0, topo, largura_, alturaDaFaixa_);
        cairo_set_source_rgba(c, 0.08, 0.08, 0.1, 0.82);
        cairo_fill(c);
        cairo_select_font_face(c, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(c, 12);
        cairo_set_source_rgb(c, 0.92, 0.92, 0.92);
        // Keeps the newest lines: of 12, those at indexes 3 to 11 are shown.
        const std::size_t primeira = faixa.size() > linhasDaFaixa ? faixa.size() - linhasDaFaixa : 0;
        double y = topo + margem + alturaDaLinha - 3;
        for (std::size_t i = primeira; i < faixa.size(); ++i, y += alturaDaLinha) {
            cairo_move_to(c, margem, y);
            cairo_show_text(c, faixa[i].c_str());
        }
    }
    cairo_destroy(c);
    // cairo must finish any pending drawing before its pixel memory is read directly.
    cairo_surface_flush(x.superficie);
    // cairo's RGB24 pixels are 32-bit words 0x00RRGGBB in the machine's order, which is what a
    // 24-bit TrueColor visual takes in a 32-bit-per-pixel image.
    XImage* imagem = XCreateImage(x.display, x.visual, static_cast<unsigned>(x.profundidade), ZPixmap, 0,
                                  reinterpret_cast<char*>(cairo_image_surface_get_data(x.superficie)),
                                  static_cast<unsigned>(largura_), static_cast<unsigned>(alturaDaFoto_), 32,
                                  cairo_image_surface_get_stride(x.superficie));
    if (imagem) {
        XPutImage(x.display, x.janela, x.gc, imagem, x0, y0, x0, y0, static_cast<unsigned>(largura),
                  static_cast<unsigned>(altura));
        // The pixels are cairo's: the image only lends them.
        imagem->data = nullptr;
        XDestroyImage(imagem);
    }
}

void JanelaX11::responderSonda(long numero, long turnos) {
    auto& x = *x_;
    if (!x.janela) return;
    // Xlib takes format 32 data as an array of long, even where long has 64 bits, so the element
    // type must stay long.
    const long valores[] = {numero, quadros_, turnos};
    XChangeProperty(x.display, x.janela, x.resposta, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(valores), 3);
    XFlush(x.display);
}

}  // namespace quandri_sim
