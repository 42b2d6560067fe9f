#pragma once

#include "Plataforma/Notifications.h"

namespace plataforma::mac {

// The process's default centre (NSNotificationCenter defaultCenter), so the product hears what
// Foundation and AppKit post there (NSUserDefaultsDidChangeNotification) by the same names.
//
// Observers are added with no queue, so Foundation runs them inside the post on the posting
// thread; one posted off the main thread is handed to the main queue, as an observer added for the
// main operation queue is. The seam's objects are the product's own, not Foundation's: a post
// carries its object in the notification's user info (objectKey), and an observer added for an
// object hears only posts that carry it. A notification Foundation posts about one of its own
// objects reaches only the observers added for no object: the adapter posts the seam's own
// notification (a window that closes) through this centre with the seam's object.
class MacNotificationCenter final : public NotificationCenter {
public:
    // The user-info key under which a post carries the seam's object.
    static constexpr auto objectKey = "QuandriSeamObject";

    void post(std::string_view name, const void* object) override;
    using NotificationCenter::post;
    [[nodiscard]] ObserverToken addObserver(std::string name, const void* object,
                                            std::function<void()> block) override;
    using NotificationCenter::addObserver;
};

}  // namespace plataforma::mac
