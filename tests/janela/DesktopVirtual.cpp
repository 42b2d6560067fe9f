/*
 * Starts an Xvfb server, runs the simulator in a window on it, and drives that window over the
 * test's own X connection. Gestures go in through XTest, the program's lines come back through a
 * pipe, and sondar() exchanges a numbered message and a window property with it. That exchange
 * also serves as a barrier: once it is answered, the gesture sent before it has been handled. A
 * DesktopVirtual must outlive the SimuladorNaJanela that uses it.
 */
#include "tests/janela/DesktopVirtual.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace quandri_sim::testes {

namespace {

// Only a program that stopped answering reaches it.
constexpr int prazoEmMs = 20000;
// janela() compares the whole title with strcmp, so this must match the window's name byte for
// byte.
constexpr const char* tituloDaJanela = "Quandri — simulated Mac";

bool noPath(const char* programa) {
    const char* path = std::getenv("PATH");
    std::string caminhos = path ? path : "/usr/bin:/bin";
    std::size_t inicio = 0;
    // With "/usr/bin:/bin", 13 characters long, the entries start at 0 and 9; after the second,
    // inicio becomes 14 and the loop ends.
    while (inicio <= caminhos.size()) {
        auto fim = caminhos.find(':', inicio);
        if (fim == std::string::npos) fim = caminhos.size();
        auto candidato = caminhos.substr(inicio, fim - inicio) + "/" + programa;
        if (::access(candidato.c_str(), X_OK) == 0) return true;
        inicio = fim + 1;
    }
    return false;
}

// Ends the child and reaps it, so no zombie is left. The guard matters because kill() given 0 or
// -1 signals whole groups of processes; storing -1 makes a second call do nothing.
void terminar(pid_t& processo) {
    if (processo <= 0) return;
    ::kill(processo, SIGTERM);
    ::waitpid(processo, nullptr, 0);
    processo = -1;
}

}  // namespace

// Gives std::nullopt when Xvfb is not on the PATH, the pipe cannot be made, or no display number
// arrives.
std::optional<DesktopVirtual> DesktopVirtual::iniciar(int largura, int altura) {
    if (!noPath("Xvfb")) return std::nullopt;
    int canal[2];
    if (::pipe(canal) != 0) return std::nullopt;
    DesktopVirtual desktop;
    // A failed fork needs no branch of its own: the pipe then has no writer, the read below meets
    // its end, and terminar() ignores the -1.
    desktop.servidor_ = ::fork();
    if (desktop.servidor_ == 0) {
        ::close(canal[0]);
        // Xvfb writes the number of the free display it took to this descriptor once it listens.
        auto fd = std::to_string(canal[1]);
        // Width, height and 24 bits of colour, such as 800x600x24.
        auto tela = std::to_string(largura) + "x" + std::to_string(altura) + "x24";
        int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, STDOUT_FILENO);
        ::dup2(nulo, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", tela.c_str(), "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(canal[1]);
    // The parent has closed its writing end, so a server that dies early ends the read at once
    // instead of using up the time limit.
    std::string numero;
    char c;
    pollfd pedido{canal[0], POLLIN, 0};
    while (::poll(&pedido, 1, prazoEmMs) > 0 && ::read(canal[0], &c, 1) == 1 && c != '\n') numero += c;
    ::close(canal[0]);
    if (numero.empty()) {
        terminar(desktop.servidor_);
        return std::nullopt;
    }
    desktop.nome_ = ":" + numero;
    return desktop;
}

// The source is left with -1, so destroying it does not stop the server that the new object now
// owns.
DesktopVirtual::DesktopVirtual(DesktopVirtual&& outro) noexcept
    : servidor_(std::exchange(outro.servidor_, -1)), nome_(std::move(outro.nome_)) {}

DesktopVirtual::~DesktopVirtual() { terminar(servidor_); }

SimuladorNaJanela::SimuladorNaJanela(const DesktopVirtual& desktop, const std::string& casa,
                                     const std::vector<std::string>& opcoes) {
    display_ = XOpenDisplay(desktop.nome().c_str());
    int canal[2];
    if (::pipe(canal) != 0) return;
    processo_ = ::fork();
    if (processo_ == 0) {
        ::close(canal[0]);
        ::dup2(canal[1], STDOUT_FILENO);
        ::setenv("DISPLAY", desktop.nome().c_str(), 1);
        // argv points into these strings, so argumentos must not change between filling argv and
        // execv.
        std::vector<std::string> argumentos{QUANDRI_SIM_PROGRAMA, "--window", "--home", casa};
        argumentos.insert(argumentos.end(), opcoes.begin(), opcoes.end());
        std::vector<char*> argv;
        for (auto& a : argumentos) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(canal[1]);
    // Reads must not block, because janela() and sondar() call lerMais() without knowing whether
    // there is output.
    saida_ = canal[0];
    ::fcntl(saida_, F_SETFL, O_NONBLOCK);
}

// The server must still be running here: by default Xlib ends the whole process when it finds its
// connection lost.
SimuladorNaJanela::~SimuladorNaJanela() {
    terminar(processo_);
    if (saida_ >= 0) ::close(saida_);
    if (display_) XCloseDisplay(display_);
}

// True means the pipe is still open, even if it had nothing to give; false means its end or an
// error. Only whole lines reach linhas_: after "ab\ncd", "ab" is stored and "cd" waits in
// pendente_ for its newline.
bool SimuladorNaJanela::lerMais() {
    char buffer[4096];
    ssize_t n = ::read(saida_, buffer, sizeof buffer);
    if (n <= 0) return n < 0 && errno == EAGAIN;
    pendente_.append(buffer, static_cast<std::size_t>(n));
    for (auto fim = pendente_.find('\n'); fim != std::string::npos; fim = pendente_.find('\n')) {
        linhas_.push_back(pendente_.substr(0, fim));
        pendente_.erase(0, fim + 1);
    }
    return true;
}

// Lines already passed over are not looked at again unless desdeOInicio rewinds to the first one.
// The time limit starts anew with each piece of output, and std::nullopt means silence or the end
// of the output.
std::optional<std::string> SimuladorNaJanela::esperarLinha(const std::string& texto, bool desdeOInicio) {
    if (desdeOInicio) visto_ = 0;
    while (true) {
        for (; visto_ < linhas_.size(); ++visto_)
            if (linhas_[visto_].find(texto) != std::string::npos)
                // Later waits look only at what comes after it.
                return linhas_[visto_++];
        pollfd pedido{saida_, POLLIN, 0};
        if (::poll(&pedido, 1, prazoEmMs) <= 0 || !lerMais()) return std::nullopt;
    }
}

// Searches up to 400 times, 50 ms apart, and remembers the window once found. The other methods
// call it first, so the first of them waits for the program to appear.
Window SimuladorNaJanela::janela() {
    if (janela_ || !display_) return janela_;
    for (int tentativa = 0; tentativa < prazoEmMs / 50 && !janela_; ++tentativa) {
        Window raiz = 0, pai = 0, *filhas = nullptr;
        unsigned n = 0;
        // Only direct children of the root are examined; a window manager that reparents windows
        // would put this one deeper.
        if (XQueryTree(display_, DefaultRootWindow(display_), &raiz, &pai, &filhas, &n)) {
            for (unsigned i = 0; i < n; ++i) {
                char* nome = nullptr;
                XWindowAttributes atributos;
                // A window that exists but is not yet viewable is passed over and left for a later
                // try.
                if (XFetchName(display_, filhas[i], &nome) && nome &&
                    std::strcmp(nome, tituloDaJanela) == 0 &&
                    XGetWindowAttributes(display_, filhas[i], &atributos) &&
                    atributos.map_state == IsViewable)
                    janela_ = filhas[i];
                if (nome) XFree(nome);
            }
            if (filhas) XFree(filhas);
        }
        // The program's output is read meanwhile, so that it never waits on a full pipe.
        lerMais();
        if (!janela_) ::usleep(50000);
    }
    // Without this selection the answer written by the program would raise no event, and sondar()
    // would not wake for it.
    if (janela_) XSelectInput(display_, janela_, PropertyChangeMask);
    return janela_;
}

// Returns -1 in both counts when there is no window or no answer in time.
Contagens SimuladorNaJanela::sondar() {
    Contagens contagens{-1, -1};
    if (!janela()) return contagens;
    const Atom sonda = XInternAtom(display_, "_QUANDRI_SIM_PROBE", False);
    const Atom resposta = XInternAtom(display_, "_QUANDRI_SIM_COUNTS", False);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = janela_;
    e.xclient.message_type = sonda;
    e.xclient.format = 32;
    // A new number for each probe keeps an earlier answer, still in the property, from being taken
    // for this one.
    e.xclient.data.l[0] = ++sondas_;
    // With no mask the event goes to the window's own client.
    XSendEvent(display_, janela_, False, NoEventMask, &e);
    XFlush(display_);
    while (true) {
        Atom tipo = 0;
        int formato = 0;
        unsigned long n = 0, resto = 0;
        unsigned char* dados = nullptr;
        if (XGetWindowProperty(display_, janela_, resposta, 0, 3, False, XA_CARDINAL, &tipo, &formato, &n,
                               &resto, &dados) == Success &&
            dados && n == 3) {
            // Xlib hands over format 32 data as an array of long, even where long has 64 bits.
            const long* valores = reinterpret_cast<const long*>(dados);
            const bool esta = valores[0] == sondas_;
            if (esta) contagens = {valores[1], valores[2]};
            XFree(dados);
            if (esta) return contagens;
        } else if (dados) {
            XFree(dados);
        }
        // The output is watched too, since a program stuck on a full pipe could not answer.
        pollfd pedidos[] = {{ConnectionNumber(display_), POLLIN, 0}, {saida_, POLLIN, 0}};
        // XPending comes first: events Xlib has already read sit in its queue, where poll() cannot
        // see them. The events themselves are dropped, as they only prompt another reading of the
        // property.
        if (XPending(display_) == 0 && ::poll(pedidos, 2, prazoEmMs) <= 0) return contagens;
        while (XPending(display_) > 0) XNextEvent(display_, &e);
        lerMais();
    }
}

// Takes a point within the window and moves the pointer to the matching point of the screen: with
// the window at 10,20, the point 5,5 becomes 15,25.
void SimuladorNaJanela::mover(int x, int y) {
    int rx = x, ry = y;
    Window filha = 0;
    XTranslateCoordinates(display_, janela(), DefaultRootWindow(display_), x, y, &rx, &ry, &filha);
    XTestFakeMotionEvent(display_, -1, rx, ry, CurrentTime);
    XFlush(display_);
    // Handled before the next gesture: moves that come together are taken as the last one.
    sondar();
}

// A full click, sent without waiting for it to be handled, unlike botaoAbaixo().
void SimuladorNaJanela::botao(unsigned b) {
    XTestFakeButtonEvent(display_, b, True, CurrentTime);
    XTestFakeButtonEvent(display_, b, False, CurrentTime);
    XFlush(display_);
}

// The key stays down until a call with abaixo false, so other gestures can happen while it is
// held.
void SimuladorNaJanela::teclaAbaixo(const char* nome, bool abaixo) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(nome)), abaixo, CurrentTime);
    XFlush(display_);
    sondar();
}

// Pressing, calling mover() and then releasing makes a drag.
void SimuladorNaJanela::botaoAbaixo(unsigned b, bool abaixo) {
    XTestFakeButtonEvent(display_, b, abaixo, CurrentTime);
    XFlush(display_);
    sondar();
}

// The modifier goes down before the key and up after it, so the key is seen with it held. nome is
// an X keysym name such as "Return".
void SimuladorNaJanela::tecla(const char* nome, const char* comModificador) {
    auto codigo = [&](const char* n) { return XKeysymToKeycode(display_, XStringToKeysym(n)); };
    if (comModificador) XTestFakeKeyEvent(display_, codigo(comModificador), True, CurrentTime);
    XTestFakeKeyEvent(display_, codigo(nome), True, CurrentTime);
    XTestFakeKeyEvent(display_, codigo(nome), False, CurrentTime);
    if (comModificador) XTestFakeKeyEvent(display_, codigo(comModificador), False, CurrentTime);
    XFlush(display_);
}

// Pixels come row by row, so x,y is at y * largura + x, each as 24 bits of colour. An empty result
// means failure, and largura and altura may then be unset.
std::vector<unsigned> SimuladorNaJanela::capturar(int& largura, int& altura) {
    std::vector<unsigned> pixels;
    XWindowAttributes atributos;
    if (!janela() || !XGetWindowAttributes(display_, janela_, &atributos)) return pixels;
    largura = atributos.width;
    altura = atributos.height;
    // XGetImage demands that the whole rectangle be on the screen, and raises an X error
    // otherwise.
    XImage* imagem = XGetImage(display_, janela_, 0, 0, static_cast<unsigned>(largura),
                               static_cast<unsigned>(altura), AllPlanes, ZPixmap);
    if (!imagem) return pixels;
    pixels.reserve(static_cast<std::size_t>(largura) * static_cast<std::size_t>(altura));
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            pixels.push_back(static_cast<unsigned>(XGetPixel(imagem, x, y)) & 0xffffff);
    XDestroyImage(imagem);
    return pixels;
}

void SimuladorNaJanela::expor() {
    if (!janela()) return;
    // A width and height of 0 reach to the window's edges, and True asks for the Expose event that
    // makes the program paint again.
    XClearArea(display_, janela_, 0, 0, 0, 0, True);
    XFlush(display_);
}

// Sends the request a window manager sends when a window is closed, leaving the program to end by
// itself. Returns its exit code, or -1.
int SimuladorNaJanela::fecharEEsperar() {
    if (!janela()) return -1;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = janela_;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, janela_, False, NoEventMask, &e);
    XFlush(display_);
    return esperarOFim();
}

// Here the window vanishes without any request, and the program has to notice and end.
int SimuladorNaJanela::destruirEEsperar() {
    if (!janela()) return -1;
    XDestroyWindow(display_, janela_);
    XFlush(display_);
    return esperarOFim();
}

// Reads until the pipe closes or stays silent for the time limit, then waits for the process with
// no limit. A program ended by a signal gives -1.
int SimuladorNaJanela::esperarOFim() {
    // Its last lines are read while it ends.
    while (lerMais()) {
        pollfd pedido{saida_, POLLIN, 0};
        if (::poll(&pedido, 1, prazoEmMs) <= 0) break;
    }
    int estado = 0;
    ::waitpid(processo_, &estado, 0);
    // Already reaped, so the destructor must not signal this number, which the system may have
    // given to another process.
    processo_ = -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace quandri_sim::testes
