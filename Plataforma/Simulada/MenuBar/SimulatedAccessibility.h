#pragma once

// Stands for the Accessibility interface of the apps on the machine, as a process reads it through
// ApplicationServices. Every app's status items are in its tree as the menu bar lays them out: the
// app element's "AXExtrasMenuBar", whose "AXChildren" are the app's items on the bar in the order
// the app made them, each with "AXPosition" and "AXSize" from its window's frame in the
// Accessibility space (origin at the top left of the first screen, y down), "AXTitle",
// "AXDescription", "AXIdentifier" and "AXChildren" as the item and its script say. The rules
// (docs/SIMULATION.md, "Accessibility"):
// - a process that is not trusted gets apiDisabled from every read, at once;
// - every read of an element is a round trip to its app, counted for the reader and for the app,
//   and costs the round trip's latency on top of what the app takes;
// - a process's own elements are answered by its own main thread: read from that thread, they
//   cost the element's whole timeout and answer cannotComplete;
// - while an app's menu opened by a press is up, its main thread tracks the menu: reads of it wait
//   until the menu closes (or the timeout runs out);
// - an app answers after its answer time; one that takes longer than the element's messaging
//   timeout (6 s unless set on that exact element) costs the reader the whole timeout, with nothing
//   else running meanwhile, and answers cannotComplete;
// - an app may refuse every read with an error (notImplemented, apiDisabled), have no extras menu
//   bar, answer any attribute of an item otherwise, quit or hang after some reads;
// - the elements of an app that quit answer cannotComplete, an item gone from the bar
//   invalidUIElement (choices: the codes a Mac gives for either are reported, not documented);
// - "AXPress" on another app's item is a round trip too: the app opens the item's menu (a window of
//   its own at the pop-up menu level, closed by the person after a scripted while), refuses with an
//   error, or answers cannotComplete once the element's timeout ran out, its menu opening or not.
//   Only an item laid out, ordered in and at least partly on the screen (under the notch counts)
//   opens a menu; any other answers as scripted and nothing opens (a choice: what a Mac does with an
//   item off the screen is not known, and this one gives the caller no hint).

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Plataforma/Accessibility.h"

namespace plataforma::simulada {

class MenuBar;
class SimulatedPrivacy;
class SimulatedScreens;
class VirtualClock;
struct BarItem;

// A process as Accessibility reaches it by its identifier.
struct AccessibleProcess {
    // The owner its status items carry on the menu bar.
    std::string owner;
    // The run of the app under test; 0 for every other process.
    int run = 0;
};

// How an app answers the reads of its elements.
struct AppAccessibility {
    static constexpr double neverAnswers = std::numeric_limits<double>::infinity();
    // What the app does once it has answered some reads.
    enum class Then { quits, hangs };
    // Counted from when it is scripted.
    struct AfterReads {
        int reads = 0;
        Then then = Then::quits;
    };

    // How long the app takes to answer each read.
    double answerTime = 0;
    // The error every read answers at once in place of a value.
    std::optional<AXError> refusal;
    // Without one, "AXExtrasMenuBar" has no value even while the app shows items.
    bool hasExtrasMenuBar = true;
    // Raised when the app makes its extras menu bar anew: the elements of the earlier one answer
    // invalidUIElement from then on.
    int extrasMenuBarGeneration = 0;
    std::optional<AfterReads> afterReads;

    // How a press of one of its items goes.
    struct Press {
        // What the call answers: success, an error it refuses with (nothing opens), or
        // cannotComplete: the app's menu tracking held its main thread until the element's timeout
        // ran out.
        AXError answer = AXError::success;
        // Whether it shows something: the item's menu (at the pop-up menu level, 101, its tracking
        // holding the app's main thread), or at another level a popover or a panel, which hold
        // nothing and may come a moment after the press was answered.
        bool opensMenu = true;
        long windowLevel = 101;
        double showsAfter = 0;
        // How long the person keeps the menu open before closing it.
        double menuOpenFor = 3;
    };
    Press press;
};

// How one status item's element answers, beyond what the bar and the item's texts give.
struct ItemAccessibility {
    std::optional<std::string> identifier;
    // Its children's "AXIdentifier"s, in order; a child without one is absent.
    std::vector<std::optional<std::string>> children;
    // Attributes answered as given, a value or an error, in place of what the item would answer.
    std::map<std::string, AXAttributeResult, std::less<>> answers;
};

class SimulatedAccessibility final : public Accessibility {
public:
    // What the machine tells it.
    struct Machine {
        // The process that reads: the running app's identifier, 0 between runs.
        std::function<int()> reader;
        std::function<std::optional<AccessibleProcess>(int processIdentifier)> process;
        // An app quits of its own accord.
        std::function<void(int processIdentifier)> quit;
        // A pressed app opens the menu of its item, for the seconds the person keeps it open.
        std::function<void(int processIdentifier, const BarItem& item, double seconds, long level,
                           double after)>
            openMenu;
        // How long the app's open menu stays open yet; none when it has none open.
        std::function<std::optional<double>(int processIdentifier)> menuClosesIn;
    };

    SimulatedAccessibility(VirtualClock& clock, const MenuBar& bar, const SimulatedScreens& screens,
                           const SimulatedPrivacy& privacy, Machine machine);

    AXUIElementRef createApplication(int processIdentifier) override;
    AXError setMessagingTimeout(const AXUIElement& element, float seconds) override;
    AXAttributeResult copyAttributeValue(const AXUIElement& element, std::string_view attribute) override;
    AXMultipleAttributeResult copyMultipleAttributeValues(
        const AXUIElement& element, const std::vector<std::string>& attributes) override;
    AXError performAction(const AXUIElement& element, std::string_view action) override;

    // Scripting: how the app of that process answers, and one item's element (by its id on the bar).
    AppAccessibility& app(int processIdentifier) { return apps_[processIdentifier]; }
    ItemAccessibility& item(std::uint64_t itemId) { return items_[itemId]; }

    // The children of an extras menu bar in their order on the bar instead of creation order.
    void setChildrenByPosition(bool byPosition) { byPosition_ = byPosition; }

    // What every round trip costs on top of the app's answer time: the messages there and back
    // (0 unless the desktop or a test sets it).
    void setRoundTripLatency(double seconds) { latency_ = seconds; }
    double roundTripLatency() const { return latency_; }
    // How long the main thread has waited in Accessibility calls, all runs together.
    double mainThreadBlockedSeconds() const { return blockedOnMain_; }

    // Round trips made by a reading process (0: no process, as a test reads), and made to an app.
    // Past `countsKept` counts the oldest process no longer running is forgotten (its count reads
    // 0), so a long session's thousands of runs leave the tables flat.
    static constexpr std::size_t countsKept = 64;
    long roundTripsBy(int reader) const;
    long roundTripsTo(int processIdentifier) const;
    // The presses that reached an app, with what they answered, oldest first: the last
    // `pressesKept`, so a long session's thousands of presses leave the record flat.
    static constexpr std::size_t pressesKept = 64;
    struct PressRecord {
        int processIdentifier = 0;
        std::uint64_t itemId = 0;
        AXError answer = AXError::success;
        bool menuOpened = false;
    };
    const std::deque<PressRecord>& presses() const { return presses_; }

private:
    class Element;

    // The call's own error, after the time the app took; success when the element can answer.
    AXError trip(const Element& element);
    AXAttributeResult attributeOf(const Element& element, std::string_view name) const;
    AXAttributeResult ofItem(const Element& element, const BarItem& item, std::string_view name) const;
    std::vector<const BarItem*> itemsOf(const AccessibleProcess& process) const;
    const BarItem* itemAlive(const Element& element) const;
    void answered(int pid);
    void countTrip(std::map<int, long>& counts, int pid);
    // The calling thread waits: the main thread's waits are counted.
    void wait(double seconds);

    VirtualClock& clock_;
    const MenuBar& bar_;
    const SimulatedScreens& screens_;
    const SimulatedPrivacy& privacy_;
    Machine machine_;
    std::map<int, AppAccessibility> apps_;
    std::map<std::uint64_t, ItemAccessibility> items_;
    std::set<int> locked_;
    std::map<int, long> byReader_;
    std::map<int, long> byApp_;
    std::deque<PressRecord> presses_;
    double latency_ = 0;
    bool byPosition_ = false;
    double blockedOnMain_ = 0;
};

}  // namespace plataforma::simulada
