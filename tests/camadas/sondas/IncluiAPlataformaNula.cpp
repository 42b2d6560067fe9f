// A product file that reaches for the null platform.
#include "Plataforma/Nula/NullPlatform.h"
