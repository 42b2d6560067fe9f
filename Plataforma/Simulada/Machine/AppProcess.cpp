/*
 * Builds one run of the app from a ProcessStart, then fills in the process info, which is
 * constructed without arguments. Members that take another member, such as the background queue
 * and the signals taking the loop or the defaults taking the notification centre, rely on that one
 * being declared, and so built, before them.
 */
#include "Plataforma/Simulada/Machine/AppProcess.h"

#include <utility>

#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"

namespace plataforma::simulada {

AppProcess::AppProcess(ProcessStart start)
    : run(start.run),
      loop(start.clock, std::move(start.runAppCode)),
      background(loop),
      center(&loop),
      defaults(start.storage, start.bundleIdentifier, center),
      bundle(start.options.bundlePath, start.log, std::move(start.languages), start.options.resources),
      windows(center, start.screens),
      app(loop, std::move(start.terminate)),
      statusBar(start.menuBar, start.bundleIdentifier, start.run, std::move(start.clickItem)),
      signals(loop),
      updates(bundle, start.alerts, start.feed, start.offer),
      monitors(start.pointer) {
    loop.followWallClockOffset(start.wallClockOffset);
    info.setMachineClock(start.clock, start.options.start);
    info.setProcessIdentifier(start.processIdentifier);
    // Read from the bundle built above; when the key is absent or its value is not text, the
    // process name is left as info was constructed with it.
    if (auto name = bundle.objectForInfoDictionaryKey("CFBundleExecutable"); name && name->text())
        info.setProcessName(*name->text());
    info.setOperatingSystemVersion(start.options.systemVersion);
    info.setEnvironment(start.options.environment);
    app.connect(start.processIdentifier, start.workspace, windows);
    app.setActivationMayBeDeclined(start.options.activationMayBeDeclined);
}

}  // namespace plataforma::simulada
