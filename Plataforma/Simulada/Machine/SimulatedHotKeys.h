#pragma once

// Stands for Carbon's hot-key service. A combination (key code and modifier mask) belongs to one
// registration on the whole machine: the machine's other apps may hold some, and registering one
// that is held fails with eventHotKeyExistsErr, even for the app's own second registration. The
// app's handler and registrations belong to its process and end with the run. When the person
// presses a combination, a registration of the app makes a hot-key-pressed event that reaches the
// app's handler on the next turn of its loop, inside the event's dispatch; a combination held by
// another app goes to that app; any other press reaches no hot key. Each press is recorded with
// where it went and, for the app, what its handler answered: the last `pressesKept`, so a long
// session's presses keep the record flat.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Plataforma/HotKeys.h"
#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

class SimulatedHotKeys final : public HotKeys {
public:
    struct Press {
        std::uint32_t keyCode = 0;
        std::uint32_t modifiers = 0;
        // The app that took it: the app's bundle identifier, another app's, or empty for none.
        std::string takenBy;
        // What the app's handler answered, once it ran.
        std::optional<OSStatus> answer;
    };

    OSStatus installHotKeyPressedHandler(PressedHandler handler) override;
    OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers, EventHotKeyID id,
                                 EventHotKeyRef& reference) override;
    OSStatus unregisterEventHotKey(EventHotKeyRef reference) override;

    // A run of the app begins (its loop, its bundle identifier) or ends.
    void beginRun(RunLoop& loop, std::string appIdentifier);
    void endRun();
    // Another app holds the combination.
    void holdForOtherApp(std::uint32_t keyCode, std::uint32_t modifiers, std::string owner);
    // The person presses the combination.
    void press(std::uint32_t keyCode, std::uint32_t modifiers);

    static constexpr std::size_t pressesKept = 64;
    // The presses kept, oldest first.
    const std::deque<Press>& presses() const { return presses_; }
    // A registration of the app's run holds the combination.
    bool heldByTheApp(std::uint32_t keyCode, std::uint32_t modifiers) const {
        return loop_ && ownerOf(keyCode, modifiers) == app_;
    }
    std::size_t handlersInstalled() const { return handlers_.size(); }
    // The app's registrations now, by reference.
    struct Registration {
        std::uint32_t keyCode = 0;
        std::uint32_t modifiers = 0;
        EventHotKeyID id;
    };
    const std::map<std::uint64_t, Registration>& registrations() const { return records_; }
    std::size_t registerCalls() const { return calls_; }

private:
    std::optional<std::string> ownerOf(std::uint32_t keyCode, std::uint32_t modifiers) const;

    RunLoop* loop_ = nullptr;
    std::string app_;
    std::vector<PressedHandler> handlers_;
    std::map<std::uint64_t, Registration> records_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> ofOthers_;
    std::uint64_t nextReference_ = 1;
    std::size_t calls_ = 0;
    std::deque<Press> presses_;
    // The number of the oldest press kept, counting every press since the machine started.
    std::size_t firstPress_ = 0;
};

}  // namespace plataforma::simulada
