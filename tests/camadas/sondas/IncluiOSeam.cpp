// A file that uses the seam's run loop.
#include "Plataforma/RunLoop.h"

double agora(const plataforma::RunLoop& loop) { return loop.now().secondsSince1970; }
