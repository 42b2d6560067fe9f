#include "Plataforma/Valores/KeyCodes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace plataforma {

namespace {

constexpr std::uint64_t flagShift = 1u << 17;
constexpr std::uint64_t flagControl = 1u << 18;
constexpr std::uint64_t flagOption = 1u << 19;
constexpr std::uint64_t flagCommand = 1u << 20;

struct Tecla {
    std::uint16_t codigo;
    const char* glifo;
    // The spelled name, lower case, where it differs from the glyph.
    const char* nome;
};

// The US layout's keys by virtual key code (kVK_ANSI_*, kVK_F*, and the named keys).
constexpr std::array teclas{
    Tecla{0, "A", "a"},          Tecla{1, "S", "s"},
    Tecla{2, "D", "d"},          Tecla{3, "F", "f"},
    Tecla{4, "H", "h"},          Tecla{5, "G", "g"},
    Tecla{6, "Z", "z"},          Tecla{7, "X", "x"},
    Tecla{8, "C", "c"},          Tecla{9, "V", "v"},
    Tecla{11, "B", "b"},         Tecla{12, "Q", "q"},
    Tecla{13, "W", "w"},         Tecla{14, "E", "e"},
    Tecla{15, "R", "r"},         Tecla{16, "Y", "y"},
    Tecla{17, "T", "t"},         Tecla{18, "1", "1"},
    Tecla{19, "2", "2"},         Tecla{20, "3", "3"},
    Tecla{21, "4", "4"},         Tecla{22, "6", "6"},
    Tecla{23, "5", "5"},         Tecla{24, "=", "="},
    Tecla{25, "9", "9"},         Tecla{26, "7", "7"},
    Tecla{27, "-", "-"},         Tecla{28, "8", "8"},
    Tecla{29, "0", "0"},         Tecla{30, "]", "]"},
    Tecla{31, "O", "o"},         Tecla{32, "U", "u"},
    Tecla{33, "[", "["},         Tecla{34, "I", "i"},
    Tecla{35, "P", "p"},         Tecla{36, "↩", "return"},
    Tecla{37, "L", "l"},         Tecla{38, "J", "j"},
    Tecla{39, "'", "'"},         Tecla{40, "K", "k"},
    Tecla{41, ";", ";"},         Tecla{42, "\\", "\\"},
    Tecla{43, ",", ","},         Tecla{44, "/", "/"},
    Tecla{45, "N", "n"},         Tecla{46, "M", "m"},
    Tecla{47, ".", "."},         Tecla{48, "⇥", "tab"},
    Tecla{49, "Space", "space"}, Tecla{50, "`", "`"},
    Tecla{51, "⌫", "delete"},    Tecla{53, "⎋", "escape"},
    Tecla{96, "F5", "f5"},       Tecla{97, "F6", "f6"},
    Tecla{98, "F7", "f7"},       Tecla{99, "F3", "f3"},
    Tecla{100, "F8", "f8"},      Tecla{101, "F9", "f9"},
    Tecla{103, "F11", "f11"},    Tecla{109, "F10", "f10"},
    Tecla{111, "F12", "f12"},    Tecla{115, "↖", "home"},
    Tecla{116, "⇞", "pageup"},   Tecla{117, "⌦", "forwarddelete"},
    Tecla{118, "F4", "f4"},      Tecla{119, "↘", "end"},
    Tecla{120, "F2", "f2"},      Tecla{121, "⇟", "pagedown"},
    Tecla{122, "F1", "f1"},      Tecla{123, "←", "left"},
    Tecla{124, "→", "right"},    Tecla{125, "↓", "down"},
    Tecla{126, "↑", "up"},
};

// Modifiers in the order a Mac shows them, with their glyph and spelled names.
struct Modificador {
    std::uint32_t mascara;
    const char* glifo;
    std::array<const char*, 3> nomes;
};
constexpr std::array modificadores{
    Modificador{CarbonModifiers::control, "⌃", {"ctrl", "control", "ctl"}},
    Modificador{CarbonModifiers::option, "⌥", {"alt", "option", "opt"}},
    Modificador{CarbonModifiers::shift, "⇧", {"shift", "shift", "shift"}},
    Modificador{CarbonModifiers::command, "⌘", {"cmd", "command", "cmd"}},
};

std::string minusculas(std::string_view texto) {
    std::string saida(texto);
    for (auto& c : saida) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return saida;
}

std::optional<std::uint16_t> teclaDoNome(std::string_view parte) {
    const std::string nome = minusculas(parte);
    for (const auto& tecla : teclas)
        if (nome == tecla.nome || nome == minusculas(tecla.glifo)) return tecla.codigo;
    return std::nullopt;
}

}  // namespace

std::uint32_t carbonModifiers(std::uint64_t flags) {
    std::uint32_t mascara = 0;
    if (flags & flagCommand) mascara |= CarbonModifiers::command;
    if (flags & flagShift) mascara |= CarbonModifiers::shift;
    if (flags & flagOption) mascara |= CarbonModifiers::option;
    if (flags & flagControl) mascara |= CarbonModifiers::control;
    return mascara;
}

std::uint64_t modifierFlags(std::uint32_t mascara) {
    std::uint64_t flags = 0;
    if (mascara & CarbonModifiers::command) flags |= flagCommand;
    if (mascara & CarbonModifiers::shift) flags |= flagShift;
    if (mascara & CarbonModifiers::option) flags |= flagOption;
    if (mascara & CarbonModifiers::control) flags |= flagControl;
    return flags;
}

std::optional<std::string> keyGlyph(std::uint16_t keyCode) {
    for (const auto& tecla : teclas)
        if (tecla.codigo == keyCode) return std::string(tecla.glifo);
    return std::nullopt;
}

std::string combinationGlyphs(std::uint16_t keyCode, std::uint32_t mascara) {
    std::string saida;
    for (const auto& m : modificadores)
        if (mascara & m.mascara) saida += m.glifo;
    return saida + keyGlyph(keyCode).value_or("#" + std::to_string(keyCode));
}

std::optional<KeyCombination> parseKeyCombination(std::string_view texto) {
    KeyCombination combinacao;
    bool temTecla = false;
    auto tomarTecla = [&](std::string_view parte) {
        auto codigo = teclaDoNome(parte);
        if (!codigo || temTecla) return false;
        combinacao.keyCode = *codigo;
        temTecla = true;
        return true;
    };
    if (texto.find('+') != std::string_view::npos) {
        std::size_t inicio = 0;
        while (inicio <= texto.size()) {
            const auto fim = std::min(texto.find('+', inicio), texto.size());
            const std::string parte = minusculas(texto.substr(inicio, fim - inicio));
            inicio = fim + 1;
            if (parte.empty()) return std::nullopt;
            bool modificador = false;
            for (const auto& m : modificadores)
                for (const char* nome : m.nomes)
                    if (parte == nome) {
                        combinacao.carbonModifiers |= m.mascara;
                        modificador = true;
                    }
            if (!modificador && !tomarTecla(parte)) return std::nullopt;
        }
    } else {
        // Glyphs: the modifiers' glyphs lead, the rest is the key.
        bool achou = true;
        while (achou) {
            achou = false;
            for (const auto& m : modificadores) {
                const std::string_view glifo = m.glifo;
                if (texto.starts_with(glifo)) {
                    combinacao.carbonModifiers |= m.mascara;
                    texto.remove_prefix(glifo.size());
                    achou = true;
                }
            }
        }
        if (!tomarTecla(texto)) return std::nullopt;
    }
    if (!temTecla) return std::nullopt;
    return combinacao;
}

}  // namespace plataforma
