#pragma once

// The words of a person who sets the shortcut that shows and hides the icons and presses it, on
// whichever stage: the classic bar or macOS 27's list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Valores/KeyCodes.h"

namespace cenarios {

inline constexpr auto linhaDoAtalho = "Atalho para mostrar e esconder";
inline constexpr std::uint32_t controleOpcaoComando = 4096 + 2048 + 256;

template <typename Palco>
class ComAtalho : public Palco {
protected:
    using Palco::Palco;

    // The combination pressed anywhere, and the moment a person takes to look.
    void apertar(std::string_view combinacao) {
        const auto c = plataforma::parseKeyCombination(combinacao);
        ASSERT_TRUE(c) << combinacao;
        this->mac.person().pressKeyCombination(c->keyCode, c->carbonModifiers);
        this->mac.runUntilIdle();
        this->umMomento();
    }
    // The row as the status menu shows it: its title, then the combination or its state.
    std::string linhaDoMenu() {
        auto menu = this->abrirOMenu();
        for (const auto& item : menu->items()) {
            if (item->title != linhaDoAtalho || !item->attributedTitle) continue;
            std::string texto;
            for (const auto& trecho : item->attributedTitle->runs) texto += trecho.text;
            return texto;
        }
        return "";
    }
    // The recorder's lines, empty when it is not up.
    std::vector<std::string> gravador() {
        if (auto* janelas = this->mac.appWindows())
            for (auto* j : janelas->shownWindows())
                if (j->title == linhaDoAtalho) return plataforma::simulada::describeWindow(*j);
        return {};
    }
    void abrirOGravador() {
        ASSERT_TRUE(this->escolherNoMenu(linhaDoAtalho));
        ASSERT_FALSE(gravador().empty());
    }
    void gravar(std::string_view combinacao) {
        abrirOGravador();
        apertar(combinacao);
    }
    std::optional<std::int64_t> guardado(const char* chave) {
        auto valor = this->mac.appDefaults().objectForKey(chave);
        return valor ? valor->integer() : std::nullopt;
    }
    // The second bar's strip as it shows, empty when it is not up.
    std::vector<std::string> linhasDaFaixa() {
        auto* faixa = this->faixa();
        return faixa ? plataforma::simulada::describeWindow(*faixa) : std::vector<std::string>{};
    }
    std::optional<int> naFrente() { return this->mac.workspaceRecord().frontmostProcessIdentifier(); }
    int pidDoApp() const { return this->mac.runs().back().processIdentifier; }
};

}  // namespace cenarios
