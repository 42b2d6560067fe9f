#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"

namespace tessela::testes {

// The kit's services run inside the app's process: a simulated Mac with a tiny app running, whose
// main does nothing but run. The machine is made by abrir(), so a test can choose its options.
class NoMac : public ::testing::Test {
protected:
    void abrir(plataforma::simulada::SimulatedMacOptions opcoes = {}) {
        // A machine made before goes first, as a test's machine does at its end.
        escopo_.reset();
        mac_.emplace(std::move(opcoes));
        escopo_.emplace(mac_->platform());
        mac_->launch([] { plataforma::sharedApplication().run(); });
        mac_->runUntilIdle();
    }
    // Runs the block as the app's own code, on its main queue: a process that quits meanwhile
    // ends once the block has returned, as it would on a Mac.
    void comoApp(std::function<void()> bloco) {
        plataforma::mainRunLoop().async(std::move(bloco));
        mac_->runUntilIdle();
    }
    plataforma::simulada::SimulatedMac& mac() { return *mac_; }

    // The app's bundle somewhere else.
    static plataforma::simulada::SimulatedMacOptions noCaminho(std::string caminho) {
        plataforma::simulada::SimulatedMacOptions opcoes;
        opcoes.bundlePath = std::move(caminho);
        return opcoes;
    }

private:
    std::optional<plataforma::simulada::SimulatedMac> mac_;
    std::optional<plataforma::PlatformScope> escopo_;
};

}  // namespace tessela::testes
