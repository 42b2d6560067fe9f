// A file whose own header is fine but brings the seam in through another.
#include "Plataforma/Valores/Geometry.h"
#include "Tessela/Diario.h"
