#include "Plataforma/Simulada/MenuBar/OtherAppsMenus.h"

#include <algorithm>

#include "Plataforma/Simulada/Machine/VirtualClock.h"

namespace plataforma::simulada {

CGFloat keptOnScreen(CGFloat x, CGFloat width, Rect screen) {
    const CGFloat margin = OtherAppsMenus::screenMargin;
    const CGFloat rightmost = screen.maxX() - margin - width;
    return std::max(screen.minX() + margin, std::min(x, rightmost));
}

void OtherAppsMenus::open(int ownerPID, std::uint64_t itemId, Rect itemFrame, double seconds,
                          std::optional<Rect> screen, long level, double after) {
    CGFloat x = itemFrame.minX();
    if (screen) x = keptOnScreen(x, menuSize.width, *screen);
    aberto_ = OtherAppMenu{ownerPID, itemId,
                           Rect::make(x, itemFrame.minY() - menuSize.height, menuSize.width, menuSize.height),
                           clock_.now().addingTimeInterval(seconds), level};
    mostrado_.reset();
    ++abertos_;
    const auto estaVez = ++geracao_;
    auto mostrar = [this, estaVez] {
        if (geracao_ == estaVez) mostrado_ = aberto_;
    };
    if (after > 0)
        clock_.after(after, mostrar);
    else
        mostrar();
    // The machine's clock: the person closes it whatever the app under test does meanwhile.
    clock_.after(seconds, [this, estaVez] {
        if (geracao_ != estaVez) return;
        aberto_.reset();
        mostrado_.reset();
    });
}

void OtherAppsMenus::closeMenusOf(int ownerPID) {
    if (aberto_ && aberto_->ownerPID == ownerPID) {
        aberto_.reset();
        mostrado_.reset();
    }
}

}  // namespace plataforma::simulada
