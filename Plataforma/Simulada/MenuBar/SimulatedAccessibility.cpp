/*
 * Answers accessibility reads and presses on other apps' status items, out of the menu bar's state
 * and per-app and per-item scripts. A client starts from an application element, asks it for the
 * extras menu bar, then for that bar's items and their children. A read or press first makes a
 * round trip, which checks the grant, counts the request, passes virtual time and can fail; after
 * that the attributes are computed without further delay. Elements hold identifiers rather than
 * pointers, so the objects they name are looked up again at use and may be gone.
 */
#include "Plataforma/Simulada/MenuBar/SimulatedAccessibility.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/SimulatedPrivacy.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"

namespace plataforma::simulada {

// An element handed out: which app, which object of its tree, and its own messaging timeout.
class SimulatedAccessibility::Element final : public AXUIElement {
public:
    // The kind decides which fields mean something: an item uses itemId, a child uses itemId and
    // childIndex, an extras bar uses generation. The rest stay 0.
    enum class Kind { application, extrasBar, item, child };

    Element(int process, Kind which, std::uint64_t item = 0, std::size_t child = 0, int barGeneration = 0)
        : pid(process), kind(which), itemId(item), childIndex(child), generation(barGeneration) {}

    const int pid;
    const Kind kind;
    const std::uint64_t itemId;
    const std::size_t childIndex;
    // Of an extras menu bar: the one it belongs to.
    const int generation;
    // Set on this element alone; what is read from it starts with the default.
    mutable double timeout = defaultMessagingTimeout;
};

namespace {

AXAttributeResult value(AXAttributeValue v) { return {AXError::success, std::move(v)}; }
AXAttributeResult withoutValue() { return AXAttributeResult::failed(AXError::noValue); }

}  // namespace

SimulatedAccessibility::SimulatedAccessibility(VirtualClock& clock, const MenuBar& bar,
                                               const SimulatedScreens& screens,
                                               const SimulatedPrivacy& privacy, Machine machine)
    : clock_(clock), bar_(bar), screens_(screens), privacy_(privacy), machine_(std::move(machine)) {}

// The process is not checked here; a wrong or ended one shows up as cannotComplete on the first
// request that gets past the grant check.
AXUIElementRef SimulatedAccessibility::createApplication(int processIdentifier) {
    return std::make_shared<Element>(processIdentifier, Element::Kind::application);
}

AXError SimulatedAccessibility::setMessagingTimeout(const AXUIElement& element, float seconds) {
    const auto* axElement = dynamic_cast<const Element*>(&element);
    if (!axElement || seconds < 0 || std::isnan(seconds)) return AXError::illegalArgument;
    // Zero puts the default back. The setting costs no round trip and is stored through a const
    // reference, hence the mutable field.
    axElement->timeout = seconds == 0 ? defaultMessagingTimeout : seconds;
    return AXError::success;
}

AXAttributeResult SimulatedAccessibility::copyAttributeValue(const AXUIElement& element,
                                                             std::string_view attribute) {
    const auto* axElement = dynamic_cast<const Element*>(&element);
    if (!axElement) return AXAttributeResult::failed(AXError::illegalArgument);
    if (auto error = trip(*axElement); error != AXError::success) return AXAttributeResult::failed(error);
    // The value is taken before the answer is counted, because counting it may make the app hang
    // or quit: the read that triggers this still gets its answer.
    auto answer = attributeOf(*axElement, attribute);
    answered(axElement->pid);
    return answer;
}

// One round trip serves all the names, so latency and the count of reads are charged once. A name
// that fails leaves its error at its own place in the values, in the order asked, and does not
// fail the call.
AXMultipleAttributeResult SimulatedAccessibility::copyMultipleAttributeValues(
    const AXUIElement& element, const std::vector<std::string>& attributes) {
    const auto* axElement = dynamic_cast<const Element*>(&element);
    if (!axElement) return {AXError::illegalArgument, {}};
    if (auto error = trip(*axElement); error != AXError::success) return {error, {}};
    AXMultipleAttributeResult answer;
    answer.values.reserve(attributes.size());
    for (const auto& name : attributes) answer.values.push_back(attributeOf(*axElement, name));
    answered(axElement->pid);
    return answer;
}

AXError SimulatedAccessibility::performAction(const AXUIElement& element, std::string_view action) {
    const auto* axElement = dynamic_cast<const Element*>(&element);
    if (!axElement) return AXError::illegalArgument;
    if (auto error = trip(*axElement); error != AXError::success) return error;
    // A press counts as an answered read as well, even when it turns out below to be unsupported.
    answered(axElement->pid);
    const BarItem* item = axElement->kind == Element::Kind::item ? itemAlive(*axElement) : nullptr;
    if (!item || action != "AXPress") return AXError::actionUnsupported;
    // Pressing the app's own items from its own process is not modelled.
    if (item->run != 0) return AXError::notImplemented;
    const auto entry = apps_.find(axElement->pid);
    const AppAccessibility::Press common;
    const auto& press = entry == apps_.end() ? common : entry->second.press;
    PressRecord record{axElement->pid, item->id, press.answer, false};
    // cannotComplete is no refusal: the app did take the press and its menu opens, but the caller
    // gets the error after waiting out its timeout.
    const bool refused = press.answer != AXError::success && press.answer != AXError::cannotComplete;
    // When the item cannot be reached the scripted answer is still returned, so a caller may see
    // success with no menu; the record's menuOpened tells the two apart.
    const bool reachable = item->onBar && item->laidOut && !item->orderedOut && bar_.isOnScreen(*item);
    if (!refused && press.opensMenu && reachable && machine_.openMenu) {
        machine_.openMenu(axElement->pid, *item, press.menuOpenFor, press.windowLevel, press.showsAfter);
        record.menuOpened = true;
    }
    presses_.push_back(record);
    if (presses_.size() > pressesKept) presses_.pop_front();
    // The app's main thread is in its menu's tracking: the answer never comes in time.
    if (press.answer == AXError::cannotComplete) wait(axElement->timeout);
    return press.answer;
}

void SimulatedAccessibility::wait(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    // Time spent waiting on another thread moves the clock too, but is not counted as blocking the
    // main thread.
    if (isMainThread()) blockedOnMain_ += seconds;
    clock_.passTimeWithoutRunning(seconds);
}

AXError SimulatedAccessibility::trip(const Element& axElement) {
    // The check of the grant is made in the reading process: nothing is sent.
    if (!privacy_.accessibilityTrusted()) return AXError::apiDisabled;
    const int reader = machine_.reader ? machine_.reader() : 0;
    // Counted before the process is looked up, so requests to a process that has ended are
    // included, while those stopped by the missing grant are not.
    countTrip(byReader_, reader);
    countTrip(byApp_, axElement.pid);
    auto process = machine_.process ? machine_.process(axElement.pid) : std::nullopt;
    if (!process) return AXError::cannotComplete;
    // The request waits for the reader's own main thread, which is the one waiting for the answer.
    if (process->run != 0 && axElement.pid == reader && isMainThread()) {
        wait(axElement.timeout);
        return AXError::cannotComplete;
    }
    const auto entry = apps_.find(axElement.pid);
    const AppAccessibility common;
    // The reference may bind to the local default, which therefore has to live as long as the
    // method.
    const AppAccessibility& app = entry == apps_.end() ? common : entry->second;
    // A scripted refusal comes before hangs, slow answers and open menus: it costs one latency and
    // ignores the element's timeout.
    if (app.refusal) {
        wait(latency_);
        return *app.refusal;
    }
    double delay = locked_.contains(axElement.pid) ? AppAccessibility::neverAnswers : app.answerTime;
    // A menu the app opened holds its main thread until the person closes it.
    if (auto closeQuote = machine_.menuClosesIn ? machine_.menuClosesIn(axElement.pid) : std::nullopt;
        closeQuote && *closeQuote > 0)
        delay += *closeQuote;
    delay += latency_;
    // The delays add up, and reaching the timeout exactly already fails. With a timeout of 1 s, an
    // answer time of 0.2, a menu closing in 0.9 and a latency of 0.05, the sum is 1.15: the caller
    // waits 1 s, not 1.15, and gets cannotComplete.
    if (delay >= axElement.timeout) {
        wait(axElement.timeout);
        return AXError::cannotComplete;
    }
    wait(delay);
    // Staleness is found by the app that answers, so an element whose item has gone still costs
    // the full delay before it is reported invalid.
    if (axElement.kind == Element::Kind::item || axElement.kind == Element::Kind::child) {
        if (!itemAlive(axElement)) return AXError::invalidUIElement;
    }
    // Raising the app's generation makes extras bars handed out earlier invalid; the application
    // element stays good and gives a new one.
    if (axElement.kind == Element::Kind::extrasBar && axElement.generation != app.extrasMenuBarGeneration)
        return AXError::invalidUIElement;
    return AXError::success;
}

void SimulatedAccessibility::answered(int pid) {
    auto entry = apps_.find(pid);
    if (entry == apps_.end() || !entry->second.afterReads) return;
    auto& after = *entry->second.afterReads;
    // With reads at 3, the first two answers return here and the third goes on to trigger the
    // change. Round trips that failed do not count.
    if (--after.reads > 0) return;
    // Copied first, since the reset destroys the object that the reference points to. The reset
    // also makes the change happen once.
    const auto then = after.then;
    entry->second.afterReads.reset();
    if (then == AppAccessibility::Then::hangs) {
        locked_.insert(pid);
    } else if (machine_.quit) {
        machine_.quit(pid);
    }
}

// Matches the run as well as the owner, so items of an earlier run of the same app are not listed.
// The pointers are borrowed from the bar and should not be kept.
std::vector<const BarItem*> SimulatedAccessibility::itemsOf(const AccessibleProcess& process) const {
    std::vector<const BarItem*> list;
    for (const auto& item : bar_.items())
        if (item->onBar && item->owner == process.owner && item->run == process.run)
            list.push_back(item.get());
    // In the order the app made them, or their order on the bar: the real order is not
    // documented, and the machine runs both.
    std::sort(list.begin(), list.end(), [this](const BarItem* a, const BarItem* b) {
        // Equal left edges fall through to the id, which keeps the order strict and repeatable, as
        // the sort requires.
        if (byPosition_ && a->frame.minX() != b->frame.minX()) return a->frame.minX() < b->frame.minX();
        return a->id < b->id;
    });
    return list;
}

// Gives null once the process has ended, the item has left the bar, or it belongs to another owner
// or run. For a child it returns the parent item, provided the script still has a child at that
// index.
const BarItem* SimulatedAccessibility::itemAlive(const Element& axElement) const {
    auto process = machine_.process(axElement.pid);
    if (!process) return nullptr;
    auto item = bar_.item(axElement.itemId);
    if (!item || !item->onBar || item->owner != process->owner || item->run != process->run) return nullptr;
    if (axElement.kind == Element::Kind::child) {
        auto entry = items_.find(item->id);
        if (entry == items_.end() || axElement.childIndex >= entry->second.children.size()) return nullptr;
    }
    return item.get();
}

AXAttributeResult SimulatedAccessibility::attributeOf(const Element& axElement, std::string_view name) const {
    using Kind = Element::Kind;
    switch (axElement.kind) {
        case Kind::application: {
            if (name == "AXRole") return value(std::string("AXApplication"));
            // The extras bar is not among the children; a client has to ask for it by its own
            // attribute.
            if (name == "AXChildren") return value(std::vector<AXUIElementRef>{});
            if (name != "AXExtrasMenuBar") return AXAttributeResult::failed(AXError::attributeUnsupported);
            auto entry = apps_.find(axElement.pid);
            if (entry != apps_.end() && !entry->second.hasExtrasMenuBar) return withoutValue();
            auto process = machine_.process(axElement.pid);
            // An app without items has no extras bar at all, whereas a bar obtained earlier whose
            // items have since gone answers with an empty list.
            if (!process || itemsOf(*process).empty()) return withoutValue();
            const int generation = entry == apps_.end() ? 0 : entry->second.extrasMenuBarGeneration;
            return value(
                AXUIElementRef(std::make_shared<Element>(axElement.pid, Kind::extrasBar, 0, 0, generation)));
        }
        case Kind::extrasBar: {
            if (name == "AXRole") return value(std::string("AXMenuBar"));
            if (name != "AXChildren") return AXAttributeResult::failed(AXError::attributeUnsupported);
            std::vector<AXUIElementRef> children;
            if (auto process = machine_.process(axElement.pid))
                for (const auto* item : itemsOf(*process))
                    children.push_back(std::make_shared<Element>(axElement.pid, Kind::item, item->id));
            return value(std::move(children));
        }
        case Kind::item:
            // Looked up again because the round trip hands back just an error code.
            if (const auto* item = itemAlive(axElement)) return ofItem(axElement, *item, name);
            return AXAttributeResult::failed(AXError::invalidUIElement);
        case Kind::child: {
            auto entry = items_.find(axElement.itemId);
            if (entry == items_.end() || axElement.childIndex >= entry->second.children.size())
                return AXAttributeResult::failed(AXError::invalidUIElement);
            if (name == "AXChildren") return value(std::vector<AXUIElementRef>{});
            if (name != "AXIdentifier") return AXAttributeResult::failed(AXError::attributeUnsupported);
            const auto& identifier = entry->second.children[axElement.childIndex];
            return identifier ? value(*identifier) : withoutValue();
        }
    }
    return AXAttributeResult::failed(AXError::failure);
}

AXAttributeResult SimulatedAccessibility::ofItem(const Element& axElement, const BarItem& item,
                                                 std::string_view name) const {
    const auto entry = items_.find(item.id);
    const ItemAccessibility empty;
    const ItemAccessibility& script = entry == items_.end() ? empty : entry->second;
    // Scripted answers go first, so a script can replace any attribute below, make it fail, or add
    // one that is otherwise unsupported.
    if (auto scripted = script.answers.find(name); scripted != script.answers.end()) return scripted->second;

    if (name == "AXRole") return value(std::string("AXMenuBarItem"));
    if (name == "AXTitle") return item.title.empty() ? withoutValue() : value(item.title);
    if (name == "AXDescription") {
        auto description = item.shownDescription();
        return description.empty() ? withoutValue() : value(std::move(description));
    }
    if (name == "AXIdentifier") return script.identifier ? value(*script.identifier) : withoutValue();
    if (name == "AXPosition" || name == "AXSize") {
        // AppKit frames have their origin at the bottom left of the first screen, y up.
        const auto screens = screens_.screens();
        const CGFloat top = screens.empty() ? 0 : screens.front().frame.maxY();
        if (name == "AXSize") return value(item.frame.size);
        // Accessibility measures y downwards from the top of the first screen. With that top at
        // 900, an item whose frame spans 876 to 900 is at y 0.
        return value(Point{item.frame.minX(), top - item.frame.maxY()});
    }
    if (name == "AXChildren") {
        std::vector<AXUIElementRef> children;
        for (std::size_t i = 0; i < script.children.size(); ++i)
            children.push_back(std::make_shared<Element>(axElement.pid, Element::Kind::child, item.id, i));
        return value(std::move(children));
    }
    return AXAttributeResult::failed(AXError::attributeUnsupported);
}

// Process identifiers only grow, so the first count of a process no longer running is the oldest's.
void SimulatedAccessibility::countTrip(std::map<int, long>& counts, int pid) {
    auto [slot, inserted] = counts.try_emplace(pid, 0);
    ++slot->second;
    // Only a process counted for the first time can push the map over its limit, so the search for
    // one to drop is skipped otherwise.
    if (!inserted || counts.size() <= countsKept) return;
    for (auto candidate = counts.begin(); candidate != counts.end(); ++candidate) {
        const int other = candidate->first;
        // Passes over 0, which stands for no known reader, the process just added and those still
        // running. If nothing else is left, the map is allowed to exceed the limit.
        if (other > 0 && other != pid && !(machine_.process && machine_.process(other))) {
            counts.erase(candidate);
            return;
        }
    }
}

long SimulatedAccessibility::roundTripsBy(int reader) const {
    auto found = byReader_.find(reader);
    // A process whose count was dropped reads as 0, the same as one never counted.
    return found == byReader_.end() ? 0 : found->second;
}

long SimulatedAccessibility::roundTripsTo(int processIdentifier) const {
    auto found = byApp_.find(processIdentifier);
    return found == byApp_.end() ? 0 : found->second;
}

}  // namespace plataforma::simulada
