/*
 * Keeps no state of its own: the answers come from the platform's main-app service at the time of
 * each call, and the toggle picks its direction from the status it has just read.
 */
#include "Tessela/AbrirComMac.h"

#include "Plataforma/LoginItems.h"
#include "Plataforma/Platform.h"
#include "Tessela/Diario.h"

namespace tessela::AbrirComMac {

using plataforma::LoginItemStatus;
using plataforma::mainAppService;

bool ligado() { return mainAppService().status() == LoginItemStatus::enabled; }

bool precisaAprovar() { return mainAppService().status() == LoginItemStatus::requiresApproval; }

void alternar() {
    auto& servico = mainAppService();
    auto estado = servico.status();
    // Waiting for approval counts as registered, so toggling then withdraws the request.
    bool registrado = estado == LoginItemStatus::enabled || estado == LoginItemStatus::requiresApproval;
    auto erro = registrado ? servico.unregisterService() : servico.registerService();
    if (erro) diario().error("abrir com o Mac: %{public}s", erro->localizedDescription);
}

void abrirAjustes() { mainAppService().openSystemSettingsLoginItems(); }

}  // namespace tessela::AbrirComMac
