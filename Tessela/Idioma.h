#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Plataforma/Menu.h"
#include "Plataforma/UserDefaults.h"

namespace tessela {

// The language the person runs the app in: the Mac's, Portuguese or English. It is kept where macOS
// keeps a per-app language, "AppleLanguages" in the app's own domain, which the system reads when
// the process starts: a new choice applies only after a relaunch.
class Idioma {
public:
    enum Valor { automatico, portugues, ingles };
    // In the order of the submenu.
    static constexpr std::array<Valor, 3> todos{automatico, portugues, ingles};
    static constexpr std::string_view chave = "AppleLanguages";

    constexpr Idioma(Valor valor) : valor_(valor) {}
    constexpr Valor valor() const { return valor_; }

    // "automatico", "portugues" or "ingles".
    std::string_view valorBruto() const;
    static std::optional<Idioma> comValorBruto(std::string_view bruto);

    // The choice stored in the domain's "AppleLanguages"; only the app's own domain counts, never
    // a language chosen for the whole Mac.
    static Idioma atual(const plataforma::UserDefaults& defaults, std::optional<std::string> dominio);
    // Stores the choice; the automatic one removes the key rather than writing an empty list.
    void gravar(plataforma::KeyValueStore& defaults) const;

    // An item with a submenu of the three choices, the current one checked. aoEscolher hears the
    // choice on the main thread.
    static std::shared_ptr<plataforma::MenuItem> itemDeMenu(std::string titulo, std::string automatico,
                                                            plataforma::UserDefaults& defaults,
                                                            std::optional<std::string> dominio,
                                                            std::function<void(Idioma)> aoEscolher);
    // Quits and opens the app again once this process has ended, so the system applies the new
    // language; on a Mac it does not return then. Outside an .app bundle there is nothing to
    // reopen. False when the relaunch did not start: the app keeps running as it was.
    [[nodiscard]] static bool reabrirApp();

    friend constexpr bool operator==(Idioma, Idioma) = default;

    // The submenu's target; the submenu keeps it, so it lives exactly as long as the submenu.
    class Alvo {
    public:
        explicit Alvo(std::function<void(Idioma)> aoEscolher) : aoEscolher_(std::move(aoEscolher)) {}
        // Items whose represented object is not a known raw value are ignored.
        void escolher(plataforma::MenuItem& item) const;

    private:
        std::function<void(Idioma)> aoEscolher_;
    };

private:
    Valor valor_;
};

}  // namespace tessela
