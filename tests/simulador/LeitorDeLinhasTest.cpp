/*
 * Feeds a line reader through a pipe and checks how it splits, cuts and ends its input. Cano owns
 * both ends: a test writes, closes the writing end to mark the end of the input, and reads in the
 * same thread, so the text has to fit in the pipe.
 */
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "Simulador/LeitorDeLinhas.h"

namespace quandri_sim::testes {
namespace {

class Cano {
public:
    Cano() { EXPECT_EQ(::pipe(fds_), 0); }
    ~Cano() {
        fecharEscrita();
        ::close(fds_[0]);
    }
    int leitura() const { return fds_[0]; }
    void escrever(const std::string& texto) {
        ASSERT_EQ(::write(fds_[1], texto.data(), texto.size()), static_cast<ssize_t>(texto.size()));
    }
    void fecharEscrita() {
        if (fds_[1] >= 0) ::close(fds_[1]);
        // The -1 keeps the destructor from closing the same descriptor again.
        fds_[1] = -1;
    }

private:
    int fds_[2] = {-1, -1};
};

TEST(LeitorDeLinhas, SplitsLinesCutsAHugeOneAndEndsWithTheInput) {
    Cano cano;
    cano.escrever("a\nb\r\n" + std::string(5000, 'x') + "\nc");
    cano.fecharEscrita();
    LeitorDeLinhas leitor(cano.leitura());
    EXPECT_EQ(leitor.proxima(), "a");
    EXPECT_EQ(leitor.proxima(), "b");
    // One character over the limit is kept and the rest of the line dropped, since the next line
    // read is "c".
    EXPECT_EQ(leitor.proxima(), std::string(FonteDeLinhas::limiteDaLinha + 1, 'x'));
    EXPECT_EQ(leitor.proxima(), "c");
    EXPECT_EQ(leitor.proxima(), std::nullopt);
}

// The wall clock drives the virtual one while the reader waits; a line that is buffered already is
// answered at once, not when more input arrives.
TEST(LeitorDeLinhas, ABufferedLineIsAnsweredWithoutWaitingForMoreInput) {
    Cano cano;
    int esperas = 0;
    LeitorDeLinhas leitor(cano.leitura(), [&](double segundos) {
        EXPECT_GE(segundos, 0);
        ++esperas;
    });
    cano.escrever("primeira\nsegunda\n");
    EXPECT_EQ(leitor.proxima(), "primeira");
    // The first line may take any number of waits; the second must add none.
    int depoisDaPrimeira = esperas;
    EXPECT_EQ(leitor.proxima(), "segunda");
    EXPECT_EQ(esperas, depoisDaPrimeira);
    cano.fecharEscrita();
    EXPECT_EQ(leitor.proxima(), std::nullopt);
}

}  // namespace
}  // namespace quandri_sim::testes
