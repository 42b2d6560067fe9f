/*
 * Turns bytes into property lists and back, telling the format from the leading bytes on reading
 * and from the caller's argument on writing. Reading checks the format first, so bytes that look
 * like neither format never reach the codec. An empty optional is how each step reports that it
 * has no result.
 */
#include "Plataforma/Simulada/Storage/SimulatedPropertyListSerialization.h"

#include <string_view>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace plataforma::simulada {

std::optional<PropertyListFormat> propertyListFormatOf(const Data& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Tested before white space is skipped: with a space in front of "bplist00" the bytes match no
    // format.
    if (text.starts_with("bplist00")) return PropertyListFormat::binary;
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return std::nullopt;
    const auto rest = text.substr(start);
    if (rest.starts_with("<?xml") || rest.starts_with("<plist") || rest.starts_with("<!DOCTYPE plist"))
        return PropertyListFormat::xml;
    return std::nullopt;
}

std::optional<PropertyList> SimulatedPropertyListSerialization::propertyList(const Data& data,
                                                                             PropertyListFormat& format) {
    auto found = propertyListFormatOf(data);
    if (!found) return std::nullopt;
    auto value = readPropertyList(data);
    if (!value) return std::nullopt;
    // Set only once the codec has succeeded; after a failed read the caller's variable keeps its
    // old value.
    format = *found;
    return value;
}

std::optional<Data> SimulatedPropertyListSerialization::data(const PropertyList& value,
                                                             PropertyListFormat format) {
    if (value.isNull()) return std::nullopt;
    switch (format) {
        case PropertyListFormat::binary:
            return binaryPropertyList(value);
        case PropertyListFormat::xml:
            return dataFromText(xmlPropertyList(value));
        case PropertyListFormat::openStep:
            return std::nullopt;
    }
    // Reached only by an enum value outside the three cases.
    return std::nullopt;
}

}  // namespace plataforma::simulada
