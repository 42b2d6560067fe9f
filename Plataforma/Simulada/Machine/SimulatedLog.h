#pragma once

// Stands for the unified system log. Every entry is kept with the date it was written, its
// logger's subsystem and category, its level and its rendered text, so tests can say what was
// logged and the simulator can show it as it comes. As a Mac's log, it holds a bounded number of
// entries: once full, each new entry drops the oldest. The console's own decorations (process,
// thread, activity) are not modelled.

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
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
    using Entries = std::deque<Entry>;
    // A run of kept entries, for a range-for. (Not std::ranges::subrange: clang's concepts reject
    // it over deque iterators with the standard library these machines carry.)
    struct Run {
        Entries::const_iterator first, last;
        Entries::const_iterator begin() const { return first; }
        Entries::const_iterator end() const { return last; }
    };
    // Far more than the longest test writes (under 2,000), so every test finds every line it wrote.
    static constexpr std::size_t defaultCapacity = 100'000;

    // The entries are dated by the given loop's clock, which must outlive the log. A capacity of 0
    // counts as 1.
    explicit SimulatedLog(const RunLoop& clock, std::size_t capacity = defaultCapacity)
        : clock_(clock), capacity_(capacity > 0 ? capacity : 1) {}

    void write(std::string_view subsystem, std::string_view category, LogLevel level,
               std::string text) override;

    // The entries kept, oldest first.
    const Entries& entries() const { return entries_; }
    // Entries are numbered in the order written, from 0, over the log's whole life: the dropped
    // and cleared ones keep their numbers. The number the next entry gets:
    std::size_t nextNumber() const { return first_ + entries_.size(); }
    // The entries still kept among those numbered from `first` up to, not including, `last`.
    Run between(std::size_t first, std::size_t last = std::numeric_limits<std::size_t>::max()) const;
    // The texts one logger wrote, in order.
    std::vector<std::string> texts(std::string_view subsystem, std::string_view category) const;
    // Whether some entry's whole text is exactly the given one.
    bool contains(std::string_view text) const;
    void clear();

    std::size_t capacity() const { return capacity_; }

    // Also prints each entry on standard error, as formatEntry writes it.
    void setEcho(bool echo) { echo_ = echo; }
    // Called with each entry right after it is kept.
    void setListener(std::function<void(const Entry&)> listener) { listener_ = std::move(listener); }

    // "HH:MM:SS.mmm subsystem[category] text" in UTC, with " (error)" after an error's text.
    static std::string formatEntry(const Entry& entry);

private:
    const RunLoop& clock_;
    std::size_t capacity_;
    Entries entries_;
    // The number of the oldest entry kept.
    std::size_t first_ = 0;
    bool echo_ = false;
    std::function<void(const Entry&)> listener_;
};

}  // namespace plataforma::simulada
