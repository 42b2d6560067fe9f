#include "Plataforma/Log.h"

#include "Plataforma/Platform.h"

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
    std::string saida;
    std::size_t proximo = 0;
    std::size_t i = 0;
    while (i < f.size()) {
        if (f[i] != '%') {
            saida += f[i++];
            continue;
        }
        std::size_t inicio = i++;
        if (i < f.size() && f[i] == '%') {
            saida += '%';
            ++i;
            continue;
        }
        // Optional decorations: {public}, {private}, {bool,public}, {BOOL}.
        bool privado = false;
        std::string_view tipo;
        if (i < f.size() && f[i] == '{') {
            auto fecha = f.find('}', i);
            if (fecha == std::string_view::npos) {
                saida.append(f.substr(inicio));
                break;
            }
            std::string_view decoracoes = f.substr(i + 1, fecha - i - 1);
            while (!decoracoes.empty()) {
                auto virgula = decoracoes.find(',');
                std::string_view d = decoracoes.substr(0, virgula);
                while (!d.empty() && d.front() == ' ') d.remove_prefix(1);
                if (d == "private")
                    privado = true;
                else if (d != "public")
                    tipo = d;
                if (virgula == std::string_view::npos) break;
                decoracoes.remove_prefix(virgula + 1);
            }
            i = fecha + 1;
        }
        while (i < f.size() && (f[i] == 'l' || f[i] == 'h' || f[i] == 'z' || f[i] == 'q')) ++i;
        if (i >= f.size()) {
            saida.append(f.substr(inicio));
            break;
        }
        char c = f[i++];
        if (c != 's' && c != 'd' && c != 'i' && c != 'u' && c != '@') {
            saida.append(f.substr(inicio, i - inicio));
            continue;
        }
        std::size_t indice = proximo++;
        if (indice >= args.size()) continue;
        if (privado) {
            saida += "<private>";
            continue;
        }
        saida += comoTexto(args[indice], std::string_view(&c, 1), tipo);
    }
    return saida;
}

void Logger::enviar(LogLevel level, std::string text) const {
    Platform::current().logSink().write(subsystem_, category_, level, std::move(text));
}

}  // namespace plataforma
