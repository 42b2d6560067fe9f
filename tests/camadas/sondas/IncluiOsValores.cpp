// A file that uses only the seam's value types.
#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/Valores/KeyValueStore.h"

double largura(plataforma::Rect r) { return r.width(); }
