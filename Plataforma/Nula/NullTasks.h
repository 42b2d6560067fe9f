/*
 * Refuses both kinds of launch with a text that gives the reason.
 */
#pragma once

#include "Plataforma/Tasks.h"

namespace plataforma::nula {

// Starts nothing, and says so.
class NullTasks final : public Tasks {
public:
    std::optional<std::string> launch(const std::string&, const std::vector<std::string>&) override {
        return "The null platform starts no processes.";
    }
    std::optional<std::string> launchAndWaitUntilExit(const std::string& executable,
                                                      const std::vector<std::string>& arguments) override {
        // Shares the refusal, so both give the same text; with no process to wait for, it returns
        // at once.
        return launch(executable, arguments);
    }
};

}  // namespace plataforma::nula
