/*
 * Stores log entries in a bounded queue and finds them again by a number that never changes.
 * Writing dates the entry, makes room, stores it, then prints it and calls the listener where
 * these are set. first_ grows with each entry dropped or cleared, so a number minus first_ is the
 * entry's place in the queue.
 */
#include "Plataforma/Simulada/Machine/SimulatedLog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace plataforma::simulada {

void SimulatedLog::write(std::string_view subsystem, std::string_view category, LogLevel level,
                         std::string text) {
    Entry entry{clock_.now(), std::string(subsystem), std::string(category), level, std::move(text)};
    if (entries_.size() >= capacity_) {
        entries_.pop_front();
        ++first_;
    }
    entries_.push_back(entry);
    if (echo_) std::fprintf(stderr, "%s\n", formatEntry(entry).c_str());
    // The listener gets its own copy: it may log again or clear the log while it runs.
    if (listener_) listener_(entry);
}

SimulatedLog::Run SimulatedLog::between(std::size_t first, std::size_t last) const {
    auto at = [this](std::size_t number) {
        // With entries 10 to 14 kept, between(8, 12) clamps 8 to 10 and yields places 0 up to 2,
        // entries 10 and 11. The iterators last only until the next write or clear.
        const std::size_t i = std::clamp(number, first_, nextNumber()) - first_;
        return entries_.begin() + static_cast<std::ptrdiff_t>(i);
    };
    // A last below first is raised to it, giving an empty run instead of a reversed one.
    return {at(first), at(std::max(first, last))};
}

void SimulatedLog::clear() {
    first_ += entries_.size();
    entries_.clear();
}

std::vector<std::string> SimulatedLog::texts(std::string_view subsystem, std::string_view category) const {
    std::vector<std::string> exit;
    for (const auto& e : entries_) {
        if (e.subsystem == subsystem && e.category == category) exit.push_back(e.text);
    }
    return exit;
}

bool SimulatedLog::contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.text == text; });
}

std::string SimulatedLog::formatEntry(const Entry& entry) {
    constexpr std::int64_t msPerDay = 86'400'000;
    // Rounded down, not towards zero, so half a millisecond before 1970 becomes -1, which the next
    // step turns into 86,399,999, shown as 23:59:59.999.
    auto ms = static_cast<std::int64_t>(std::floor(entry.time.secondsSince1970 * 1000));
    ms = ((ms % msPerDay) + msPerDay) % msPerDay;  // dates before 1970 too
    char hour[16];
    std::snprintf(hour, sizeof hour, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3'600'000),
                  static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000));
    std::string line = hour;
    line += ' ';
    line += entry.subsystem;
    line += '[';
    line += entry.category;
    line += "] ";
    line += entry.text;
    if (entry.level == LogLevel::error) line += " (error)";
    return line;
}

}  // namespace plataforma::simulada
