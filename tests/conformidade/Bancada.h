#pragma once

// The bench the conformance suite runs on: a platform, installed for the whole test program, with
// the app's process started on it. Each platform's entry file (the simulated Mac's, a Mac's) makes
// one; the suite itself reaches the platform through the seam alone, so the same cases hold on
// both.

namespace conformidade {

// The bench's entry file defines it; called from the suite's main before any case runs.
void montarBancada();
void desmontarBancada();

}  // namespace conformidade
