// What the window list and the workspace tell of the menu bar.

#include "Plataforma/Platform.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/JanelasDaBarra.h"

namespace velarim {

using namespace plataforma;

std::vector<ClosedRange<CGFloat>> AppDelegate::itensDaBarra() {
    // An unreadable list counts as empty; this path needs no Accessibility permission. Only the
    // windows on screen: the full list also has items ordered out, not laid out yet (at x 0) or
    // placed under the notch or the front app's menus, none of which a collapse hides.
    auto janelas = windowList().copyWindowInfo(true);
    if (!janelas) return {};
    return JanelasDaBarra::trechos(*janelas, windowList().statusWindowLevel());
}

bool AppDelegate::algumMenuAberto() {
    auto janelas = windowList().copyWindowInfo(true);
    return janelas && JanelasDaBarra::algumaNaCamada(*janelas, windowList().popUpMenuWindowLevel());
}

std::vector<std::string> AppDelegate::escondidosAbertos() const {
    std::vector<std::string> abertos;
    auto escondidos = standardUserDefaults().stringArrayForKey("escondidosNoMacOS27");
    if (!escondidos) return abertos;
    for (auto& identificador : *escondidos)
        if (!sharedWorkspace().runningApplicationsWithBundleIdentifier(identificador).empty())
            abertos.push_back(std::move(identificador));
    return abertos;
}

}  // namespace velarim
