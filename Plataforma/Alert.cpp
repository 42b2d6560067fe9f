#include "Plataforma/Alert.h"

#include "Plataforma/Platform.h"

namespace plataforma {

long Alert::runModal() const { return Platform::current().alerts().runModal(*this); }

}  // namespace plataforma
