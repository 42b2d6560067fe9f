#pragma once

#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma::simulada {

// A binary property list ("bplist00") written in one pass over the value, in time linear in its
// size: libplist 2.2's writer grows with the square of the object count (a 4 MB domain takes
// seconds). The bytes are what CFBinaryPropertyList reads: texts shared once each, integers in
// their smallest width (negative ones in 8 bytes), reals and dates as 8-byte doubles, a text in
// ASCII or else UTF-16. As libplist did: a null is left out of its container (a null at the top
// writes nothing), a text or key ends at a NUL, ill-formed UTF-8 becomes U+FFFD, and a key that
// comes out the same as another keeps the later one's value.
Data writeBinaryPropertyList(const PropertyList& value);

}  // namespace plataforma::simulada
