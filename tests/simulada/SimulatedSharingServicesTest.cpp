/*
 * Checks the simulated sharing services: which names give a service, and what is recorded when an
 * email is composed. A test gets a service by name, fills in recipients and subject, and performs
 * it with items; that last call adds the email to the record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/SimulatedSharingServices.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SimulatedSharingServices, composingAnEmailRecordsWhatMailWouldOpen) {
    SimulatedSharingServices services;
    EXPECT_EQ(services.sharingServiceNamed("com.apple.share.AirDrop.send"), nullptr);

    auto mail = services.sharingServiceNamed(sharingServiceNameComposeEmail);
    ASSERT_NE(mail, nullptr);
    mail->setRecipients({"a@example.com"});
    mail->setSubject("Hello");
    // Filling in the fields records nothing by itself; the email appears when performWithItems is
    // called.
    EXPECT_THAT(services.composedEmails(), IsEmpty());
    mail->performWithItems(
        {{SharingItem::Kind::text, "body"}, {SharingItem::Kind::fileURL, "file:///r.ips"}});

    using Email = SimulatedSharingServices::ComposedEmail;
    EXPECT_THAT(services.composedEmails(),
                ElementsAre(Email{
                    {"a@example.com"},
                    "Hello",
                    {{SharingItem::Kind::text, "body"}, {SharingItem::Kind::fileURL, "file:///r.ips"}}}));
    // Every lookup is a new service that knows nothing of the last one.
    auto outra = services.sharingServiceNamed(sharingServiceNameComposeEmail);
    outra->performWithItems({});
    // Equal to an empty email, so neither the recipients nor the subject set on the first service
    // carried over.
    EXPECT_EQ(services.composedEmails().back(), Email{});
}

TEST(SimulatedSharingServices, aMacWithoutTheServiceAnswersNone) {
    SimulatedSharingServices services;
    services.setMailComposeAvailable(false);
    EXPECT_EQ(services.sharingServiceNamed(sharingServiceNameComposeEmail), nullptr);
}

}  // namespace
}  // namespace plataforma::simulada
