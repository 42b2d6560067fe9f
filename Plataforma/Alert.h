#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plataforma {

// Responses of a modal alert: the first button answers 1000, the second 1001, and so on.
inline constexpr long alertFirstButtonReturn = 1000;
inline constexpr long alertSecondButtonReturn = 1001;
inline constexpr long alertThirdButtonReturn = 1002;

struct Alert {
    std::string messageText;
    std::string informativeText;
    // No buttons means the platform's single OK button.
    std::vector<std::string> buttons;
    // The level of the alert's window (NSWindowLevel); none keeps NSAlert's own. An app whose
    // activation was declined shows an alert of the ordinary level behind the front app's windows.
    std::optional<long> level = std::nullopt;

    // Shows the alert and blocks the caller until the person answers.
    long runModal() const;
};

class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual long runModal(const Alert& alert) = 0;
};

}  // namespace plataforma
