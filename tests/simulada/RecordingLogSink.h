#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Log.h"

namespace plataforma::simulada {

// Keeps every entry written to it, one line of text each, for tests to compare.
class RecordingLogSink final : public LogSink {
public:
    struct Entry {
        std::string subsystem;
        std::string category;
        LogLevel level;
        std::string text;
    };

    void write(std::string_view subsystem, std::string_view category, LogLevel level,
               std::string text) override {
        entries.push_back({std::string(subsystem), std::string(category), level, std::move(text)});
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& e : entries) t.push_back(e.text);
        return t;
    }

    std::vector<Entry> entries;
};

}  // namespace plataforma::simulada
