#pragma once

#include <optional>
#include <string>

#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma::simulada {

// Property-list files as a Mac writes them, through libplist: XML or binary on reading (told apart
// by their first bytes), binary or XML on writing. Reading untrusted bytes never crashes: anything
// that is not a whole, well-formed property list reads as absent.
std::optional<PropertyList> readPropertyList(const Data& bytes);
// Why bytes read as absent: they are no whole, well-formed list, or a valid binary one whose
// objects expand past what the simulated Mac builds in memory (see PropertyListGuards.h).
enum class PropertyListRefusal { none, malformed, tooLarge };
std::optional<PropertyList> readPropertyList(const Data& bytes, PropertyListRefusal& why);
Data binaryPropertyList(const PropertyList& value);
std::string xmlPropertyList(const PropertyList& value);

}  // namespace plataforma::simulada
