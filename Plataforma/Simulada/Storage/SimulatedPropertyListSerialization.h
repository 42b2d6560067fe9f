#pragma once

// Stands for NSPropertyListSerialization, through the machine's property-list codec (libplist).
// The format is told by the bytes, as CFPropertyList tells it: "bplist00" at the start is binary,
// an XML declaration or a <plist> element (after white space) is XML. OpenStep text is a format a
// Mac reads but this machine does not: it reads as absent, as does writing OpenStep, which a Mac
// refuses too.

#include "Plataforma/PropertyListSerialization.h"

namespace plataforma::simulada {

// The format the bytes are in, when they look like one.
std::optional<PropertyListFormat> propertyListFormatOf(const Data& bytes);

class SimulatedPropertyListSerialization final : public PropertyListSerialization {
public:
    std::optional<PropertyList> propertyList(const Data& data, PropertyListFormat& format) override;
    std::optional<Data> data(const PropertyList& value, PropertyListFormat format) override;
};

}  // namespace plataforma::simulada
