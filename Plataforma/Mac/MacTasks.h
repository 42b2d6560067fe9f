#pragma once

#include "Plataforma/Tasks.h"

namespace plataforma::mac {

// Processes started with NSTask.
class MacTasks final : public Tasks {
public:
    std::optional<std::string> launch(const std::string& executable,
                                      const std::vector<std::string>& arguments) override;
    std::optional<std::string> launchAndWaitUntilExit(const std::string& executable,
                                                      const std::vector<std::string>& arguments) override;
};

}  // namespace plataforma::mac
