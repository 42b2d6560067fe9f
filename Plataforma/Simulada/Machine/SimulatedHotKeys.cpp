#include "Plataforma/Simulada/Machine/SimulatedHotKeys.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace plataforma::simulada {

namespace {
constexpr OSStatus paramErr = -50;
}  // namespace

OSStatus SimulatedHotKeys::installHotKeyPressedHandler(PressedHandler handler) {
    if (!loop_ || !handler) return paramErr;
    tratadores_.push_back(std::move(handler));
    return noErr;
}

std::optional<std::string> SimulatedHotKeys::donoDe(std::uint32_t keyCode, std::uint32_t modifiers) const {
    if (auto achado = deOutros_.find({keyCode, modifiers}); achado != deOutros_.end()) return achado->second;
    for (const auto& [referencia, registro] : registros_)
        if (registro.keyCode == keyCode && registro.modifiers == modifiers) return app_;
    return std::nullopt;
}

OSStatus SimulatedHotKeys::registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                               EventHotKeyID id, EventHotKeyRef& reference) {
    if (!loop_) return paramErr;
    ++chamadas_;
    if (donoDe(keyCode, modifiers)) return eventHotKeyExistsErr;
    reference = EventHotKeyRef{proximaReferencia_++};
    registros_[reference.value] = Registration{keyCode, modifiers, id};
    return noErr;
}

OSStatus SimulatedHotKeys::unregisterEventHotKey(EventHotKeyRef reference) {
    return registros_.erase(reference.value) ? noErr : paramErr;
}

void SimulatedHotKeys::beginRun(RunLoop& loop, std::string appIdentifier) {
    loop_ = &loop;
    app_ = std::move(appIdentifier);
}

void SimulatedHotKeys::endRun() {
    loop_ = nullptr;
    tratadores_.clear();
    registros_.clear();
}

void SimulatedHotKeys::holdForOtherApp(std::uint32_t keyCode, std::uint32_t modifiers, std::string owner) {
    deOutros_[{keyCode, modifiers}] = std::move(owner);
}

void SimulatedHotKeys::press(std::uint32_t keyCode, std::uint32_t modifiers) {
    apertos_.push_back(Press{keyCode, modifiers, donoDe(keyCode, modifiers).value_or(""), std::nullopt});
    if (apertos_.back().takenBy != app_ || !loop_) return;
    std::optional<EventHotKeyID> id;
    for (const auto& [referencia, registro] : registros_)
        if (registro.keyCode == keyCode && registro.modifiers == modifiers) id = registro.id;
    const auto indice = apertos_.size() - 1;
    loop_->async([this, id, indice] {
        // The handlers installed on the target, newest first, until one handles the event.
        OSStatus resposta = eventNotHandledErr;
        auto tratadores = tratadores_;
        for (auto it = tratadores.rbegin(); it != tratadores.rend() && resposta == eventNotHandledErr; ++it)
            resposta = (*it)(id);
        apertos_[indice].answer = resposta;
    });
}

}  // namespace plataforma::simulada
