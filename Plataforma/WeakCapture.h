#pragma once

#include <memory>
#include <utility>

namespace plataforma {

// The C++ form of a weak capture: the block holds its owner weakly, and once the owner is gone it
// does nothing. Every delayed block, timer, observer and monitor of the product reads the same:
//     mainRunLoop().after(0.35, weakly(self, [](AppDelegate& app) { app.tentarColar(1); }));
template <typename Owner, typename Block>
auto weakly(const std::shared_ptr<Owner>& owner, Block block) {
    return [fraco = std::weak_ptr<Owner>(owner), block = std::move(block)](auto&&... args) {
        if (auto dono = fraco.lock()) block(*dono, std::forward<decltype(args)>(args)...);
    };
}

// The same for blocks that answer something: once the owner is gone they answer `otherwise`.
template <typename Owner, typename Result, typename Block>
auto weaklyOr(const std::shared_ptr<Owner>& owner, Result otherwise, Block block) {
    return [fraco = std::weak_ptr<Owner>(owner), otherwise = std::move(otherwise),
            block = std::move(block)](auto&&... args) -> Result {
        if (auto dono = fraco.lock()) return block(*dono, std::forward<decltype(args)>(args)...);
        return otherwise;
    };
}

}  // namespace plataforma
