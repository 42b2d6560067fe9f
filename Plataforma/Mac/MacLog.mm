#include "Plataforma/Mac/MacLog.h"

#include <map>
#include <mutex>
#include <os/log.h>
#include <string>
#include <utility>

namespace plataforma::mac {

// Logging comes from any thread.
struct MacLogSink::Logs {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, os_log_t, std::less<>> bySubsystemAndCategory;

    os_log_t logFor(std::string_view subsystem, std::string_view category) {
        std::lock_guard lock(mutex);
        auto key = std::make_pair(std::string(subsystem), std::string(category));
        auto found = bySubsystemAndCategory.find(key);
        if (found == bySubsystemAndCategory.end())
            found = bySubsystemAndCategory.emplace(key, os_log_create(key.first.c_str(), key.second.c_str()))
                        .first;
        return found->second;
    }
};

MacLogSink::MacLogSink() : logs_(std::make_unique<Logs>()) {}
MacLogSink::~MacLogSink() = default;

void MacLogSink::write(std::string_view subsystem, std::string_view category, LogLevel level,
                       std::string text) {
    os_log_t log = logs_->logFor(subsystem, category);
    const os_log_type_t type = level == LogLevel::error ? OS_LOG_TYPE_ERROR : OS_LOG_TYPE_DEFAULT;
    os_log_with_type(log, type, "%{public}s", text.c_str());
}

}  // namespace plataforma::mac
