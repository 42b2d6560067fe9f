#pragma once

#include <optional>

#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma {

// NSPropertyListFormat, with its numbers.
enum class PropertyListFormat { openStep = 1, xml = 100, binary = 200 };

// NSPropertyListSerialization: bytes to a property list and back. Reading tells the format from the
// bytes themselves; the values read are immutable (NSPropertyListImmutable), which a value type is.
class PropertyListSerialization {
public:
    virtual ~PropertyListSerialization() = default;
    // propertyListWithData:options:format:error:. Absent when the bytes are not one whole property
    // list; `format` is then left as the caller set it.
    virtual std::optional<PropertyList> propertyList(const Data& data, PropertyListFormat& format) = 0;
    // dataWithPropertyList:format:options:error:. Absent when the value cannot be written in that
    // format (OpenStep is read-only, as on a Mac; a null has no form in any).
    virtual std::optional<Data> data(const PropertyList& value, PropertyListFormat format) = 0;
};

}  // namespace plataforma
