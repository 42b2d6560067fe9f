#include "Plataforma/Simulada/Machine/SimulatedLog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace plataforma::simulada {

void SimulatedLog::write(std::string_view subsystem, std::string_view category, LogLevel level,
                         std::string text) {
    Entry entrada{relogio_.now(), std::string(subsystem), std::string(category), level, std::move(text)};
    entradas_.push_back(entrada);
    // The oldest half goes at once, so each entry is moved a bounded number of times.
    if (guardar_ > 0 && entradas_.size() >= 2 * guardar_)
        entradas_.erase(entradas_.begin(), entradas_.end() - static_cast<std::ptrdiff_t>(guardar_));
    if (eco_) std::fprintf(stderr, "%s\n", formatEntry(entrada).c_str());
    // The listener gets its own copy: it may log again or clear the log while it runs.
    if (ouvinte_) ouvinte_(entrada);
}

std::vector<std::string> SimulatedLog::texts(std::string_view subsystem, std::string_view category) const {
    std::vector<std::string> saida;
    for (const auto& e : entradas_) {
        if (e.subsystem == subsystem && e.category == category) saida.push_back(e.text);
    }
    return saida;
}

bool SimulatedLog::contains(std::string_view text) const {
    return std::any_of(entradas_.begin(), entradas_.end(), [&](const Entry& e) { return e.text == text; });
}

std::string SimulatedLog::formatEntry(const Entry& entry) {
    constexpr std::int64_t msPorDia = 86'400'000;
    auto ms = static_cast<std::int64_t>(std::floor(entry.time.secondsSince1970 * 1000));
    ms = ((ms % msPorDia) + msPorDia) % msPorDia;  // dates before 1970 too
    char hora[16];
    std::snprintf(hora, sizeof hora, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3'600'000),
                  static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000));
    std::string linha = hora;
    linha += ' ';
    linha += entry.subsystem;
    linha += '[';
    linha += entry.category;
    linha += "] ";
    linha += entry.text;
    if (entry.level == LogLevel::error) linha += " (error)";
    return linha;
}

}  // namespace plataforma::simulada
