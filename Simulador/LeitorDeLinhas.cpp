/*
 * Turns raw reads from a descriptor into lines. proxima hands out what is buffered first, and only
 * when no line is whole does it wait and call ler, which appends one read's bytes and cuts
 * overlong lines as they arrive. The end of the input and a read error both set fim_, after which
 * an unfinished last line is given once and then nothing.
 */
#include "Simulador/LeitorDeLinhas.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace quandri_sim {

namespace {
constexpr int fatiaEmMilissegundos = 50;
}

LeitorDeLinhas::LeitorDeLinhas(int fd, Espera enquantoEspera)
    : fd_(fd), enquantoEspera_(std::move(enquantoEspera)) {}

std::optional<std::string> LeitorDeLinhas::tirarLinha() {
    auto fimDaLinha = buffer_.find('\n');
    if (fimDaLinha == std::string::npos) {
        // Text without a line end counts as a line only once the input has ended: a final "ab"
        // still comes out.
        if (!fim_ || buffer_.empty()) return std::nullopt;
        fimDaLinha = buffer_.size();
    }
    std::string linha = buffer_.substr(0, fimDaLinha);
    buffer_.erase(0, fimDaLinha + 1);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    return linha;
}

bool LeitorDeLinhas::ler() {
    char bloco[4096];
    ssize_t lidos;
    do {
        lidos = ::read(fd_, bloco, sizeof bloco);
    } while (lidos < 0 && errno == EINTR);
    if (lidos <= 0) return false;
    std::string_view novo(bloco, static_cast<std::size_t>(lidos));
    while (!novo.empty()) {
        if (descartando_) {
            auto fimDaLinha = novo.find('\n');
            if (fimDaLinha == std::string_view::npos) return true;
            descartando_ = false;
            novo.remove_prefix(fimDaLinha + 1);
            continue;
        }
        // What follows the last line end in the buffer is the line being read.
        auto inicio = buffer_.rfind('\n');
        std::size_t atual = inicio == std::string::npos ? buffer_.size() : buffer_.size() - inicio - 1;
        auto fimDaLinha = novo.find('\n');
        std::size_t pedaco = fimDaLinha == std::string_view::npos ? novo.size() : fimDaLinha;
        // One byte over the limit is kept, so a cut line can be told from one that just fits: with
        // a limit of 10, a 12-byte line is kept as 11.
        std::size_t cabe = limiteDaLinha + 1 > atual ? limiteDaLinha + 1 - atual : 0;
        if (pedaco > cabe) {
            buffer_.append(novo.substr(0, cabe));
            buffer_ += '\n';
            descartando_ = true;
            novo.remove_prefix(cabe);
            continue;
        }
        std::size_t tomado = fimDaLinha == std::string_view::npos ? novo.size() : fimDaLinha + 1;
        buffer_.append(novo.substr(0, tomado));
        novo.remove_prefix(tomado);
    }
    return true;
}

std::optional<std::string> LeitorDeLinhas::proxima() {
    auto antes = std::chrono::steady_clock::now();
    while (true) {
        if (auto linha = tirarLinha()) return linha;
        if (fim_) return std::nullopt;
        if (enquantoEspera_) {
            pollfd pfd{fd_, POLLIN, 0};
            int pronto = ::poll(&pfd, 1, fatiaEmMilissegundos);
            auto agora = std::chrono::steady_clock::now();
            enquantoEspera_(std::chrono::duration<double>(agora - antes).count());
            antes = agora;
            // A quiet slice or an interrupting signal only loops; a hang-up goes on to read, which
            // reports the end.
            if (pronto == 0 || (pronto < 0 && errno == EINTR)) continue;
        }
        if (!ler()) fim_ = true;
    }
}

}  // namespace quandri_sim
