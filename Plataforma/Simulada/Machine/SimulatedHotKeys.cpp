/*
 * Decides who holds a key combination and routes each press to the app's handlers. Registering and
 * pressing both ask ownerOf, which looks at other apps' holdings before the app's own. A press is
 * recorded at once, but its answer is filled in from a later task on the run's loop, which finds
 * the entry by a running number. The loop pointer also tells whether a run is on: without it,
 * installing and registering are refused.
 */
#include "Plataforma/Simulada/Machine/SimulatedHotKeys.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace plataforma::simulada {

namespace {
constexpr OSStatus paramErr = -50;
}  // namespace

OSStatus SimulatedHotKeys::installHotKeyPressedHandler(PressedHandler handler) {
    if (!loop_ || !handler) return paramErr;
    handlers_.push_back(std::move(handler));
    return noErr;
}

std::optional<std::string> SimulatedHotKeys::ownerOf(std::uint32_t keyCode, std::uint32_t modifiers) const {
    if (auto found = ofOthers_.find({keyCode, modifiers}); found != ofOthers_.end()) return found->second;
    for (const auto& [reference, record] : records_)
        if (record.keyCode == keyCode && record.modifiers == modifiers) return app_;
    return std::nullopt;
}

OSStatus SimulatedHotKeys::registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                               EventHotKeyID id, EventHotKeyRef& reference) {
    if (!loop_) return paramErr;
    // Counts attempts refused because the combination is held, but not those made outside a run.
    ++calls_;
    if (ownerOf(keyCode, modifiers)) return eventHotKeyExistsErr;
    reference = EventHotKeyRef{nextReference_++};
    records_[reference.value] = Registration{keyCode, modifiers, id};
    return noErr;
}

OSStatus SimulatedHotKeys::unregisterEventHotKey(EventHotKeyRef reference) {
    return records_.erase(reference.value) ? noErr : paramErr;
}

void SimulatedHotKeys::beginRun(RunLoop& loop, std::string appIdentifier) {
    loop_ = &loop;
    app_ = std::move(appIdentifier);
}

// Other apps' holdings, the press record and the reference counter outlast the run, so a later run
// never gets a reference already given out.
void SimulatedHotKeys::endRun() {
    loop_ = nullptr;
    handlers_.clear();
    records_.clear();
}

void SimulatedHotKeys::holdForOtherApp(std::uint32_t keyCode, std::uint32_t modifiers, std::string owner) {
    ofOthers_[{keyCode, modifiers}] = std::move(owner);
}

void SimulatedHotKeys::press(std::uint32_t keyCode, std::uint32_t modifiers) {
    presses_.push_back(Press{keyCode, modifiers, ownerOf(keyCode, modifiers).value_or(""), std::nullopt});
    if (presses_.size() > pressesKept) {
        presses_.pop_front();
        ++firstPress_;
    }
    if (presses_.back().takenBy != app_ || !loop_) return;
    std::optional<EventHotKeyID> id;
    for (const auto& [reference, record] : records_)
        if (record.keyCode == keyCode && record.modifiers == modifiers) id = record.id;
    // After 65 presses the first has been dropped: firstPress_ is 1, 64 are kept, and the newest
    // has number 64, at index 63.
    const auto number = firstPress_ + presses_.size() - 1;
    loop_->async([this, id, number] {
        // The handlers installed on the target, newest first, until one handles the event.
        OSStatus answer = eventNotHandledErr;
        // A copy, because a handler may install another or end the run, which would change the
        // list being walked. With no handler the answer stays eventNotHandledErr.
        auto handlers = handlers_;
        for (auto it = handlers.rbegin(); it != handlers.rend() && answer == eventNotHandledErr; ++it)
            answer = (*it)(id);
        // Later presses may have pushed this one out of the record meanwhile.
        if (number >= firstPress_) presses_[number - firstPress_].answer = answer;
    });
}

}  // namespace plataforma::simulada
