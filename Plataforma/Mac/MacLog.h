#pragma once

#include <memory>

#include "Plataforma/Log.h"

namespace plataforma::mac {

// The unified system log: one os_log per subsystem and category, made once (os_log_create) and
// kept. The text comes rendered as the system shows it, private parts already hidden, so it is
// logged as public.
class MacLogSink final : public LogSink {
public:
    MacLogSink();
    ~MacLogSink() override;
    void write(std::string_view subsystem, std::string_view category, LogLevel level,
               std::string text) override;

private:
    struct Logs;
    std::unique_ptr<Logs> logs_;
};

}  // namespace plataforma::mac
