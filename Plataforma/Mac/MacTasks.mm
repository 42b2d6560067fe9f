#include "Plataforma/Mac/MacTasks.h"

#import <Foundation/Foundation.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

// Started, or the error's description.
std::optional<std::string> start(NSTask* task, const std::string& executable,
                                 const std::vector<std::string>& arguments) {
    task.executableURL = toFileURL(executable);
    task.arguments = toNSStringArray(arguments);
    NSError* error = nil;
    if ([task launchAndReturnError:&error]) return std::nullopt;
    return toString(error.localizedDescription ? error.localizedDescription
                                               : @"The process could not be started.");
}

}  // namespace

std::optional<std::string> MacTasks::launch(const std::string& executable,
                                            const std::vector<std::string>& arguments) {
    return start([[NSTask alloc] init], executable, arguments);
}

std::optional<std::string> MacTasks::launchAndWaitUntilExit(const std::string& executable,
                                                            const std::vector<std::string>& arguments) {
    NSTask* task = [[NSTask alloc] init];
    if (auto error = start(task, executable, arguments)) return error;
    // Runs the current run loop in the default mode while it waits.
    [task waitUntilExit];
    return std::nullopt;
}

}  // namespace plataforma::mac
