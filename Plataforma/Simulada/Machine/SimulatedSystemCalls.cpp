#include "Plataforma/Simulada/Machine/SimulatedSystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace plataforma::simulada {

SimulatedSystemCalls::SimulatedSystemCalls()
    : valores_{{"hw.model", std::string("Mac14,2")}, {"sysctl.proc_translated", std::int32_t{1}}} {}

int SimulatedSystemCalls::sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp) {
    if (!name) {
        errno = EFAULT;
        return -1;
    }
    auto achado = valores_.find(name);
    if (achado == valores_.end()) {
        errno = ENOENT;
        return -1;
    }
    if (auto* falha = std::get_if<Falha>(&achado->second)) {
        errno = falha->errno_;
        return -1;
    }

    std::vector<unsigned char> bytes;
    if (auto* texto = std::get_if<std::string>(&achado->second)) {
        bytes.assign(texto->begin(), texto->end());
        bytes.push_back(0);
    } else {
        auto numero = std::get<std::int32_t>(achado->second);
        bytes.resize(sizeof numero);
        std::memcpy(bytes.data(), &numero, sizeof numero);
    }

    // Nothing asked for and nowhere to say the size: nothing to do.
    if (!oldlenp) {
        if (!oldp) return 0;
        errno = EFAULT;
        return -1;
    }
    if (!oldp) {
        *oldlenp = bytes.size();
        return 0;
    }
    auto copiados = std::min(*oldlenp, bytes.size());
    std::memcpy(oldp, bytes.data(), copiados);
    *oldlenp = copiados;
    if (copiados < bytes.size()) {
        errno = ENOMEM;
        return -1;
    }
    return 0;
}

int SimulatedSystemCalls::processesOfUser(std::uint32_t quem, ProcessRecord* oldp, std::size_t* oldlenp) {
    if (!oldlenp) {
        errno = EINVAL;
        return -1;
    }
    std::vector<ProcessRecord> tabela;
    if (quem == uid && tabela_) tabela = tabela_();
    const std::size_t precisa = tabela.size() * sizeof(ProcessRecord);
    if (!oldp) {
        *oldlenp = precisa;
        return 0;
    }
    const std::size_t cabem = std::min(tabela.size(), *oldlenp / sizeof(ProcessRecord));
    std::copy_n(tabela.begin(), cabem, oldp);
    *oldlenp = cabem * sizeof(ProcessRecord);
    if (cabem < tabela.size()) {
        errno = ENOMEM;
        return -1;
    }
    return 0;
}

int SimulatedSystemCalls::kill(std::int32_t pid, int signalNumber) {
    mortes_.emplace_back(pid, signalNumber);
    if (matar_ && matar_(pid, signalNumber)) return 0;
    errno = ESRCH;
    return -1;
}

}  // namespace plataforma::simulada
