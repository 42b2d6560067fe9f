/*
 * Each service handed out gathers recipients and subject in its own draft, and performing it
 * appends a finished e-mail to the one list they all share with this object.
 */
#include "Plataforma/Simulada/Machine/SimulatedSharingServices.h"

namespace plataforma::simulada {

class SimulatedSharingServices::Composition final : public SharingService {
public:
    explicit Composition(std::shared_ptr<std::vector<ComposedEmail>> destination)
        : destination_(std::move(destination)) {}

    void setRecipients(std::vector<std::string> recipients) override {
        email_.recipients = std::move(recipients);
    }
    void setSubject(std::string subject) override { email_.subject = std::move(subject); }
    void performWithItems(const std::vector<SharingItem>& items) override {
        // Works on a copy, so the draft stays without items and performing the service twice
        // records two e-mails.
        auto email = email_;
        email.items = items;
        destination_->push_back(std::move(email));
    }

private:
    std::shared_ptr<std::vector<ComposedEmail>> destination_;
    ComposedEmail email_;
};

SimulatedSharingServices::SimulatedSharingServices()
    : composed_(std::make_shared<std::vector<ComposedEmail>>()) {}

std::shared_ptr<SharingService> SimulatedSharingServices::sharingServiceNamed(const std::string& name) {
    // Availability counts only at lookup: a service already handed out still records.
    if (name != sharingServiceNameComposeEmail || !available_) return nullptr;
    return std::make_shared<Composition>(composed_);
}

}  // namespace plataforma::simulada
