/*
 * Looks up dictionary entries and widens numbers; find lends a pointer into the dictionary, valid
 * only while that entry lives.
 */
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma {

const PropertyList* PropertyList::find(std::string_view key) const {
    auto* d = dictionary();
    if (!d) return nullptr;
    auto it = d->find(key);
    return it == d->end() ? nullptr : &it->second;
}

std::optional<double> PropertyList::number() const {
    // Integers beyond 2^53 may be rounded.
    if (auto i = integer()) return static_cast<double>(*i);
    return real();
}

}  // namespace plataforma
