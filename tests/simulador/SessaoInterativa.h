#pragma once

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "Simulador/Interativo.h"
#include "Simulador/Maquina.h"
#include "Simulador/PastaDeFotos.h"
#include "tests/simulada/TemporaryFolder.h"

namespace quandri_sim::testes {

// The person's lines, as a test gives them.
class Linhas final : public FonteDeLinhas {
public:
    explicit Linhas(std::deque<std::string> linhas) : linhas_(std::move(linhas)) {}
    std::optional<std::string> proxima() override {
        if (linhas_.empty()) return std::nullopt;
        auto linha = linhas_.front();
        linhas_.pop_front();
        return linha;
    }
    std::size_t restantes() const { return linhas_.size(); }

private:
    std::deque<std::string> linhas_;
};

// The app running on a machine in memory, its pictures in a folder of the test's own.
class Sessao : public ::testing::Test {
protected:
    void SetUp() override {
        auto abertas = PastaDeFotos::abrir(pasta_.path() / "fotos", pasta_.path() / "casa");
        ASSERT_TRUE(std::holds_alternative<PastaDeFotos>(abertas));
        fotos_.emplace(std::move(std::get<PastaDeFotos>(abertas)));
        maquina_ = std::make_unique<Maquina>(Opcoes{}, std::filesystem::path(), saida_, &*fotos_);
        maquina_->abrirOApp();
        interativo_ = std::make_unique<Interativo>(*maquina_);
    }
    std::string depois(const std::string& linha) {
        saida_.str("");
        interativo_->executar(linha);
        return saida_.str();
    }
    // A new interpreter, as a new session at the prompt: the last one's input has ended.
    void novaConversa() {
        interativo_.reset();
        interativo_ = std::make_unique<Interativo>(*maquina_);
    }
    // What the session prints while it reads the lines, to their end.
    std::string conversando(std::deque<std::string> linhas) {
        Linhas fonte(std::move(linhas));
        saida_.str("");
        interativo_->conversar(fonte);
        return saida_.str();
    }
    plataforma::simulada::SimulatedMac& mac() { return maquina_->mac(); }

    plataforma::simulada::TemporaryFolder pasta_;
    std::ostringstream saida_;
    std::optional<PastaDeFotos> fotos_;
    std::unique_ptr<Maquina> maquina_;
    std::unique_ptr<Interativo> interativo_;
};

}  // namespace quandri_sim::testes
