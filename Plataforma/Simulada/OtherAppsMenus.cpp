#include "Plataforma/Simulada/OtherAppsMenus.h"

#include "Plataforma/Simulada/VirtualClock.h"

namespace plataforma::simulada {

void OtherAppsMenus::open(int ownerPID, std::uint64_t itemId, Rect itemFrame, double seconds) {
    aberto_ = OtherAppMenu{
        ownerPID, itemId,
        Rect::make(itemFrame.minX(), itemFrame.minY() - menuSize.height, menuSize.width, menuSize.height),
        clock_.now().addingTimeInterval(seconds)};
    ++abertos_;
    const auto estaVez = ++geracao_;
    // The machine's clock: the person closes it whatever the app under test does meanwhile.
    clock_.after(seconds, [this, estaVez] {
        if (geracao_ == estaVez) aberto_.reset();
    });
}

void OtherAppsMenus::closeMenusOf(int ownerPID) {
    if (aberto_ && aberto_->ownerPID == ownerPID) aberto_.reset();
}

}  // namespace plataforma::simulada
