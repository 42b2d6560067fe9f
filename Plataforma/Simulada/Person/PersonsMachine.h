#pragma once

// The machine as the person at it reaches it: the bar and its menus, the hot keys, the screens and
// the windows on them, and the running app, whose code a gesture on its items or windows runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Plataforma/Events.h"
#include "Plataforma/Screens.h"
#include "Plataforma/Simulada/Machine/SimulatedEventMonitors.h"

namespace plataforma::simulada {

class MenuBar;
class SimulatedHotKeys;
class SimulatedMenuTracking;
class SimulatedWindows;
struct BarItem;
struct WindowDescription;

class PersonsMachine {
public:
    virtual ~PersonsMachine() = default;

    virtual MenuBar& menuBar() = 0;
    virtual SimulatedMenuTracking& menus() = 0;
    virtual SimulatedHotKeys& hotKeys() = 0;
    virtual const std::vector<Screen>& screens() const = 0;
    // Every window on the window server's list, front to back.
    virtual std::vector<WindowDescription> windows() const = 0;
    // Time passes while the person does something.
    virtual void advance(double seconds) = 0;
    // Whether a tracking area of entering and leaving only makes the pointer's movements reach its
    // window.
    virtual bool mouseMovedInEnteredExitedAreas() const = 0;

    // The running app.
    virtual bool appIsRunning() const = 0;
    // Its process identifier; 0 between runs.
    virtual int appProcessIdentifier() const = 0;
    // The app of the latest run is the front one.
    virtual bool appIsActive() const = 0;
    // The person clicked in one of its windows: it comes to the front. Never declined, the click being
    // the person's own act.
    virtual void activateAppByClick() = 0;
    // Its process runs and no end of it is under way: a gesture's next event still reaches it.
    virtual bool appTakesEvents() const = 0;
    // Its windows; null between runs.
    virtual SimulatedWindows* appWindows() = 0;
    // The current run's number.
    virtual int runNumber() const = 0;
    // Runs the call as the app's code, only while that run is the running one.
    virtual void callApp(int run, const std::function<void()>& call) = 0;
    // A click on one of its items (an event of the click's kind, or none for performClick).
    virtual bool clickItem(BarItem& item, std::optional<Event> event) = 0;
    // An event the person made, handed to its monitors; answers what its window gets.
    virtual std::optional<Event> deliverToApp(const Event& event, EventTarget target) = 0;
};

}  // namespace plataforma::simulada
