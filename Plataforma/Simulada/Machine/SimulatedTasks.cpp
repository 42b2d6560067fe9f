/*
 * Launching starts no real program: it records the call, decides whether it would start, and plays
 * the effect of a few known commands. A shell script of the relaunch shape goes to relaunch_, and
 * an xattr deletion goes to files_; anything else that is allowed simply counts as started. An
 * empty optional means success, a text is the error.
 */
#include "Plataforma/Simulada/Machine/SimulatedTasks.h"

#include <charconv>
#include <regex>

namespace plataforma::simulada {

SimulatedTasks::SimulatedTasks()
    : executables_{"/bin/sh",       "/bin/kill",      "/bin/sleep",
                   "/usr/bin/open", "/usr/bin/xattr", "/usr/bin/killall"} {}

std::optional<std::string> SimulatedTasks::launch(const std::string& executable,
                                                  const std::vector<std::string>& arguments) {
    // Recorded before the checks, so a refused launch stays in the list with started false.
    launched_.push_back({executable, arguments, false});
    if (failure_) return failure_;
    if (!executables_.contains(executable)) {
        // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole name is
        // kept.
        auto name = executable.substr(executable.find_last_of('/') + 1);
        return "The file \xE2\x80\x9C" + name + "\xE2\x80\x9D doesn\xE2\x80\x99t exist.";
    }
    launched_.back().started = true;
    if (auto request = relaunchRequest(executable, arguments); request && relaunch_)
        relaunch_(request->waitForPid, request->bundlePath);
    // The arguments are the option, the attribute's name, then one or more paths, hence at least 3
    // and the loop from 2.
    if (executable == "/usr/bin/xattr" && files_ && arguments.size() >= 3 &&
        (arguments[0] == "-d" || arguments[0] == "-dr")) {
        for (std::size_t i = 2; i < arguments.size(); ++i)
            files_->removeExtendedAttribute(arguments[i], arguments[1], arguments[0] == "-dr");
    }
    return std::nullopt;
}

std::optional<std::string> SimulatedTasks::launchAndWaitUntilExit(const std::string& executable,
                                                                  const std::vector<std::string>& arguments) {
    auto error = launch(executable, arguments);
    if (error) return error;
    launched_.back().waitedFor = true;
    if (wait_) wait_();
    return std::nullopt;
}

std::optional<SimulatedTasks::RelaunchRequest> SimulatedTasks::relaunchRequest(
    const std::string& executable, const std::vector<std::string>& arguments) {
    if (executable != "/bin/sh" || arguments.size() != 3 || arguments[0] != "-c" || arguments[2].empty())
        return std::nullopt;
    // The whole script, nothing more: a wait on one process identifier, then opening "$0".
    static const std::regex script(
        R"(while (?:/bin/)?kill -0 ([1-9][0-9]{0,9}) 2>/dev/null; do (?:/bin/)?sleep [0-9]+(?:\.[0-9]+)?; done; /usr/bin/open "\$0")");
    std::smatch parts;
    if (!std::regex_match(arguments[1], parts, script)) return std::nullopt;
    auto digits = parts.str(1);
    int pid = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The pattern lets ten digits through, but a 32-bit int ends at 2147483647: 4242 is accepted,
    // while 9999999999 overflows and gives no request.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return RelaunchRequest{pid, arguments[2]};
}

}  // namespace plataforma::simulada
