#pragma once

// The bench the conformance suite runs on: a platform, installed for the whole test program, with
// the app's process started on it. Each platform's entry file (NoSimulado.cpp for the simulated
// Mac, NoMac.mm for a Mac) defines these; the cases reach the platform through the seam alone, so
// the same cases hold on both.

namespace conformidade {

// Called from the suite's main, around every case.
void montarBancada();
void desmontarBancada();

// The person at the Mac, for what the seam has no call for. Answers the next modal alert with the
// button of that response (alertFirstButtonReturn and on), after reading it for the seconds given.
void responderAoProximoAlerta(long resposta, double segundosLendo);
// Keeps the next menu that opens open for up to the seconds, looking at it, and then dismisses it;
// the case closes it sooner with cancelTracking.
void manterOProximoMenuAberto(double segundos);

}  // namespace conformidade
