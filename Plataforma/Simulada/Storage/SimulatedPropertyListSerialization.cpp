#include "Plataforma/Simulada/Storage/SimulatedPropertyListSerialization.h"

#include <string_view>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace plataforma::simulada {

std::optional<PropertyListFormat> propertyListFormatOf(const Data& bytes) {
    const std::string_view texto(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (texto.starts_with("bplist00")) return PropertyListFormat::binary;
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) return std::nullopt;
    const auto resto = texto.substr(inicio);
    if (resto.starts_with("<?xml") || resto.starts_with("<plist") || resto.starts_with("<!DOCTYPE plist"))
        return PropertyListFormat::xml;
    return std::nullopt;
}

std::optional<PropertyList> SimulatedPropertyListSerialization::propertyList(const Data& data,
                                                                             PropertyListFormat& format) {
    auto formato = propertyListFormatOf(data);
    if (!formato) return std::nullopt;
    auto valor = readPropertyList(data);
    if (!valor) return std::nullopt;
    format = *formato;
    return valor;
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
    return std::nullopt;
}

}  // namespace plataforma::simulada
