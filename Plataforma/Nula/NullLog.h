/*
 * Drops each log entry whatever its level, so logging leaves no trace.
 */
#pragma once

#include "Plataforma/Log.h"

namespace plataforma::nula {

class NullLogSink final : public LogSink {
public:
    void write(std::string_view, std::string_view, LogLevel, std::string) override {}
};

}  // namespace plataforma::nula
