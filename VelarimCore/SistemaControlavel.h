#pragma once

#include <optional>
#include <string>
#include <vector>

// The system's own menu-bar icons whose show-in-the-menu-bar setting the app can change.
namespace velarim::Barra {

struct IconeDoSistema {
    // What recognises a menu-bar item as this icon: its first child's identifier, or its app's
    // bundle identifier.
    std::vector<std::string> ids;
    // The fixed internal name, the key everywhere.
    std::string nome;
    // Its setting's key in the "com.apple.controlcenter" preferences; absent for the keyboard,
    // which has a setting of its own.
    std::optional<std::string> chave;
    // The system symbol that stands for it in the second bar.
    std::string simbolo;
    friend bool operator==(const IconeDoSistema&, const IconeDoSistema&) = default;
};

// Every controllable icon, in a fixed order.
extern const std::vector<IconeDoSistema> sistemaControlavel;

// The first icon whose ids hold the item's extra identifier or its app's bundle identifier.
std::optional<IconeDoSistema> iconeDoSistema(const std::optional<std::string>& extra,
                                             const std::optional<std::string>& app);

}  // namespace velarim::Barra
