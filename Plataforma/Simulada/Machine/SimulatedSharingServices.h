#pragma once

// Stands for the system's sharing services, of which the product uses one: composing an e-mail in
// Mail. The service exists while the machine has it (a Mac without a configured Mail account has
// none, a choice that lets the product's fallback be exercised); every lookup hands out a new
// service object, as the system does. Performing the service records the e-mail it would open in
// Mail (recipients, subject, items); nothing is sent.

#include <memory>
#include <string>
#include <vector>

#include "Plataforma/Workspace.h"

namespace plataforma::simulada {

class SimulatedSharingServices final : public SharingServices {
public:
    struct ComposedEmail {
        std::vector<std::string> recipients;
        std::string subject;
        std::vector<SharingItem> items;
        friend bool operator==(const ComposedEmail&, const ComposedEmail&) = default;
    };

    SimulatedSharingServices();

    std::shared_ptr<SharingService> sharingServiceNamed(const std::string& name) override;

    void setMailComposeAvailable(bool available) { available_ = available; }
    // The e-mails opened in Mail, in order.
    const std::vector<ComposedEmail>& composedEmails() const { return *composed_; }

private:
    class Composition;
    bool available_ = true;
    // Shared with the services handed out, which may outlive this object.
    std::shared_ptr<std::vector<ComposedEmail>> composed_;
};

}  // namespace plataforma::simulada
