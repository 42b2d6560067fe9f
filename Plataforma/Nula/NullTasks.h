#pragma once

#include "Plataforma/Tasks.h"

namespace plataforma::nula {

// Starts nothing, and says so.
class NullTasks final : public Tasks {
public:
    std::optional<std::string> launch(const std::string&, const std::vector<std::string>&) override {
        return "The null platform starts no processes.";
    }
};

}  // namespace plataforma::nula
