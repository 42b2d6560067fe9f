#include "Velarim/Diario.h"

#include <charconv>

#include "Plataforma/Platform.h"

namespace velarim {

plataforma::Logger diario() {
    return plataforma::Logger(plataforma::mainBundle().bundleIdentifier(), "barra");
}

std::string texto(std::string_view chave) { return plataforma::mainBundle().localizedString(chave); }

std::string textoDoNumero(double valor) {
    char buf[64];
    auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, valor);
    if (erro != std::errc()) return "nan";
    std::string t(buf, fim);
    // Whole numbers keep a decimal point, as the platform prints a floating-point value.
    if (t.find_first_of(".eEn") == std::string::npos) t += ".0";
    return t;
}

std::string textoOuNil(const std::optional<double>& valor) { return valor ? textoDoNumero(*valor) : "nil"; }

std::string textoDoQuadro(const std::optional<plataforma::Rect>& quadro) {
    if (!quadro) return "nil";
    return "(" + textoDoNumero(quadro->minX()) + ", " + textoDoNumero(quadro->minY()) + ", " +
           textoDoNumero(quadro->width()) + ", " + textoDoNumero(quadro->height()) + ")";
}

std::string juntar(const std::vector<std::string>& partes, const char* entre) {
    std::string texto;
    for (const auto& parte : partes) texto += (texto.empty() ? "" : entre) + parte;
    return texto;
}

}  // namespace velarim
