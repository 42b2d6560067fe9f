// A product file that reaches for the simulated Mac.
#include "Plataforma/Simulada/SimulatedMac.h"
