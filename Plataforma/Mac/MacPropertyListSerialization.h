#pragma once

#include "Plataforma/PropertyListSerialization.h"

namespace plataforma::mac {

// NSPropertyListSerialization, reading immutable values.
class MacPropertyListSerialization final : public PropertyListSerialization {
public:
    std::optional<PropertyList> propertyList(const Data& data, PropertyListFormat& format) override;
    std::optional<Data> data(const PropertyList& value, PropertyListFormat format) override;
};

}  // namespace plataforma::mac
