#include "Plataforma/Simulada/Machine/SimulatedSharingServices.h"

namespace plataforma::simulada {

class SimulatedSharingServices::Composicao final : public SharingService {
public:
    explicit Composicao(std::shared_ptr<std::vector<ComposedEmail>> destino) : destino_(std::move(destino)) {}

    void setRecipients(std::vector<std::string> recipients) override {
        email_.recipients = std::move(recipients);
    }
    void setSubject(std::string subject) override { email_.subject = std::move(subject); }
    void performWithItems(const std::vector<SharingItem>& items) override {
        auto email = email_;
        email.items = items;
        destino_->push_back(std::move(email));
    }

private:
    std::shared_ptr<std::vector<ComposedEmail>> destino_;
    ComposedEmail email_;
};

SimulatedSharingServices::SimulatedSharingServices()
    : compostos_(std::make_shared<std::vector<ComposedEmail>>()) {}

std::shared_ptr<SharingService> SimulatedSharingServices::sharingServiceNamed(const std::string& name) {
    if (name != sharingServiceNameComposeEmail || !disponivel_) return nullptr;
    return std::make_shared<Composicao>(compostos_);
}

}  // namespace plataforma::simulada
