#pragma once

// Stands for the unified system log. Every entry is kept with the date it was written, its
// logger's subsystem and category, its level and its rendered text, so tests can say what was
// logged and the simulator can show it as it comes. The console's own decorations (process, thread,
// activity) are not modelled.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Log.h"
#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

class SimulatedLog final : public LogSink {
public:
    struct Entry {
        Date time;
        std::string subsystem;
        std::string category;
        LogLevel level = LogLevel::standard;
        std::string text;
    };

    // The entries are dated by the given loop's clock, which must outlive the log.
    explicit SimulatedLog(const RunLoop& clock) : clock_(clock) {}

    void write(std::string_view subsystem, std::string_view category, LogLevel level,
               std::string text) override;

    const std::vector<Entry>& entries() const { return entries_; }
    // The texts one logger wrote, in order.
    std::vector<std::string> texts(std::string_view subsystem, std::string_view category) const;
    // Whether some entry's whole text is exactly the given one.
    bool contains(std::string_view text) const;
    void clear() { entries_.clear(); }

    // Also prints each entry on standard error, as formatEntry writes it.
    void setEcho(bool echo) { echo_ = echo; }
    // Called with each entry right after it is kept.
    void setListener(std::function<void(const Entry&)> listener) { listener_ = std::move(listener); }
    // Keeps only about the last `count` entries (from `count` to twice as many), for a reader that
    // takes each entry as it comes (the simulator's long sessions); by default every one is kept.
    void keepAtMost(std::size_t count) { keep_ = count; }

    // "HH:MM:SS.mmm subsystem[category] text" in UTC, with " (error)" after an error's text.
    static std::string formatEntry(const Entry& entry);

private:
    const RunLoop& clock_;
    std::vector<Entry> entries_;
    bool echo_ = false;
    std::size_t keep_ = 0;
    std::function<void(const Entry&)> listener_;
};

}  // namespace plataforma::simulada
