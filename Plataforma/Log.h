#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace plataforma {

enum class LogLevel { standard, error };

// Where log entries go: the unified system log on a Mac.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view subsystem, std::string_view category, LogLevel level,
                       std::string text) = 0;
};

using LogArgument = std::variant<std::int64_t, std::uint64_t, bool, std::string>;

// Renders an os_log format as the system shows it: %{public}s as the text, %{public}ld and
// %{public}lu in decimal, %{bool}d as true/false and %{BOOL}d as YES/NO, %{private}... as
// <private>, %% as %. A missing argument renders as nothing.
std::string renderLogFormat(std::string_view format, std::span<const LogArgument> arguments);

namespace detalhe {
inline LogArgument argumentoDeLog(bool v) { return v; }
inline LogArgument argumentoDeLog(int v) { return std::int64_t{v}; }
inline LogArgument argumentoDeLog(long v) { return std::int64_t{v}; }
inline LogArgument argumentoDeLog(long long v) { return static_cast<std::int64_t>(v); }
inline LogArgument argumentoDeLog(unsigned v) { return std::uint64_t{v}; }
inline LogArgument argumentoDeLog(unsigned long v) { return std::uint64_t{v}; }
inline LogArgument argumentoDeLog(unsigned long long v) { return static_cast<std::uint64_t>(v); }
inline LogArgument argumentoDeLog(std::string v) { return v; }
inline LogArgument argumentoDeLog(std::string_view v) { return std::string(v); }
inline LogArgument argumentoDeLog(const char* v) { return std::string(v); }
}  // namespace detalhe

// One logger per (subsystem, category), as os_log_create makes them.
class Logger {
public:
    Logger(std::string subsystem, std::string category)
        : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

    template <typename... Args>
    void log(std::string_view format, Args&&... args) const {
        escrever(LogLevel::standard, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void error(std::string_view format, Args&&... args) const {
        escrever(LogLevel::error, format, std::forward<Args>(args)...);
    }

    const std::string& subsystem() const { return subsystem_; }
    const std::string& category() const { return category_; }

private:
    template <typename... Args>
    void escrever(LogLevel level, std::string_view format, Args&&... args) const {
        const LogArgument lista[] = {detalhe::argumentoDeLog(std::forward<Args>(args))..., LogArgument{}};
        enviar(level, renderLogFormat(format, std::span(lista, sizeof...(Args))));
    }
    void enviar(LogLevel level, std::string text) const;

    std::string subsystem_;
    std::string category_;
};

}  // namespace plataforma
