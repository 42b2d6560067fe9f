#pragma once

// Opening the app with the Mac: the system's login-item registration of the main app.
namespace tessela::AbrirComMac {

// Registered and allowed: the app opens at login.
bool ligado();
// Registered, but the person has not allowed it in System Settings yet; it does not open at login.
bool precisaAprovar();
// Unregisters a registered app (allowed or not), registers any other; a failure is only logged.
void alternar();
// System Settings at Login Items.
void abrirAjustes();

}  // namespace tessela::AbrirComMac
