// A product file that reaches for the simulated Mac.
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
