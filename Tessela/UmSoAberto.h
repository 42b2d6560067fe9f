#pragma once

namespace tessela::UmSoAberto {

// Closes older running copies of the app. Arrives with the single-instance issue.
void fecharCopiasAntigas();

}  // namespace tessela::UmSoAberto
