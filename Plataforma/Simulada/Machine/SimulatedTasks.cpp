#include "Plataforma/Simulada/Machine/SimulatedTasks.h"

#include <charconv>
#include <regex>

namespace plataforma::simulada {

SimulatedTasks::SimulatedTasks()
    : executaveis_{"/bin/sh",       "/bin/kill",      "/bin/sleep",
                   "/usr/bin/open", "/usr/bin/xattr", "/usr/bin/killall"} {}

std::optional<std::string> SimulatedTasks::launch(const std::string& executable,
                                                  const std::vector<std::string>& arguments) {
    lancados_.push_back({executable, arguments, false});
    if (falha_) return falha_;
    if (!executaveis_.contains(executable)) {
        auto nome = executable.substr(executable.find_last_of('/') + 1);
        return "The file \xE2\x80\x9C" + nome + "\xE2\x80\x9D doesn\xE2\x80\x99t exist.";
    }
    lancados_.back().started = true;
    if (auto pedido = relaunchRequest(executable, arguments); pedido && relancar_)
        relancar_(pedido->waitForPid, pedido->bundlePath);
    if (executable == "/usr/bin/xattr" && arquivos_ && arguments.size() >= 3 &&
        (arguments[0] == "-d" || arguments[0] == "-dr")) {
        for (std::size_t i = 2; i < arguments.size(); ++i)
            arquivos_->removeExtendedAttribute(arguments[i], arguments[1], arguments[0] == "-dr");
    }
    return std::nullopt;
}

std::optional<std::string> SimulatedTasks::launchAndWaitUntilExit(const std::string& executable,
                                                                  const std::vector<std::string>& arguments) {
    auto erro = launch(executable, arguments);
    if (erro) return erro;
    lancados_.back().waitedFor = true;
    if (esperar_) esperar_();
    return std::nullopt;
}

std::optional<SimulatedTasks::RelaunchRequest> SimulatedTasks::relaunchRequest(
    const std::string& executable, const std::vector<std::string>& arguments) {
    if (executable != "/bin/sh" || arguments.size() != 3 || arguments[0] != "-c" || arguments[2].empty())
        return std::nullopt;
    // The whole script, nothing more: a wait on one process identifier, then opening "$0".
    static const std::regex roteiro(
        R"(while (?:/bin/)?kill -0 ([1-9][0-9]{0,9}) 2>/dev/null; do (?:/bin/)?sleep [0-9]+(?:\.[0-9]+)?; done; /usr/bin/open "\$0")");
    std::smatch partes;
    if (!std::regex_match(arguments[1], partes, roteiro)) return std::nullopt;
    auto digitos = partes.str(1);
    int pid = 0;
    auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), pid);
    if (erro != std::errc() || fim != digitos.data() + digitos.size()) return std::nullopt;
    return RelaunchRequest{pid, arguments[2]};
}

}  // namespace plataforma::simulada
