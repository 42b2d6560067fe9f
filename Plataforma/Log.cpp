#include "Plataforma/Log.h"

#include <limits>

#include "Plataforma/Platform.h"
#include "Plataforma/Valores/FormatScan.h"

namespace plataforma {

namespace {

std::string comoTexto(const LogArgument& a, std::string_view conversao, std::string_view tipo) {
    bool comoBooleano = tipo == "bool" || tipo == "BOOL";
    auto verdade = [&](bool v) -> std::string {
        if (tipo == "BOOL") return v ? "YES" : "NO";
        return v ? "true" : "false";
    };
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return comoBooleano ? verdade(v) : std::string(v ? "1" : "0");
            } else {
                if (comoBooleano) return verdade(v != 0);
                if (conversao == "u") return std::to_string(static_cast<std::uint64_t>(v));
                return std::to_string(static_cast<std::int64_t>(v));
            }
        },
        a);
}

}  // namespace

std::string renderLogFormat(std::string_view f, std::span<const LogArgument> args) {
    static constexpr FormatRules regras{.decorations = true,
                                        .longestLength = std::numeric_limits<std::size_t>::max(),
                                        .conversions = "sdiu@"};
    return scanFormat(f, regras, [&](const FormatDirective& d, std::string& saida) {
        if (d.argument >= args.size()) return;
        // Decorations: {public}, {private}, {bool,public}, {BOOL}.
        bool privado = false;
        std::string_view tipo;
        std::string_view decoracoes = d.decorations;
        while (!decoracoes.empty()) {
            auto virgula = decoracoes.find(',');
            std::string_view palavra = decoracoes.substr(0, virgula);
            while (!palavra.empty() && palavra.front() == ' ') palavra.remove_prefix(1);
            if (palavra == "private")
                privado = true;
            else if (palavra != "public")
                tipo = palavra;
            if (virgula == std::string_view::npos) break;
            decoracoes.remove_prefix(virgula + 1);
        }
        if (privado) {
            saida += "<private>";
            return;
        }
        saida += comoTexto(args[d.argument], std::string_view(&d.conversion, 1), tipo);
    });
}

void Logger::enviar(LogLevel level, std::string text) const {
    Platform::current().logSink().write(subsystem_, category_, level, std::move(text));
}

}  // namespace plataforma
