#pragma once

namespace tessela::MoverParaAplicativos {

// Offers to move the app into the Applications folder when it runs from elsewhere. Arrives with
// the single-instance issue.
void oferecerSePreciso();

}  // namespace tessela::MoverParaAplicativos
