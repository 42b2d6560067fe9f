#pragma once

#include "Plataforma/PropertyListSerialization.h"

namespace plataforma::nula {

// Reads no bytes as a property list and writes none.
class NullPropertyListSerialization final : public PropertyListSerialization {
public:
    std::optional<PropertyList> propertyList(const Data&, PropertyListFormat&) override {
        return std::nullopt;
    }
    std::optional<Data> data(const PropertyList&, PropertyListFormat) override { return std::nullopt; }
};

}  // namespace plataforma::nula
