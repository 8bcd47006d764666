/*
 * Sends unhandled errors and unexpected globals to analytics as events. Both defineGlobals and
 * monitorVars take their names from ownGlobals, so a name added there is registered and also
 * exempt from the leak events.
 */
#include "mod/reports.hpp"

#include <algorithm>
#include <string>

namespace zuvelo::mod {
namespace {

std::vector<std::string> ownGlobals(const Services& services) {
    std::vector<std::string> names{"debug_table",      "debug_system",    "debug_scene",
                                   "debug_other",      "checkConnection", "checkButtonAvailable",
                                   "orientationChange"};
    // A type with the code "zvb" adds "puzzleOrderZVB".
    for (const PuzzleType& type : services.puzzleTypes) names.push_back("puzzleOrder" + type.upperCode());
    return names;
}

}  // namespace

void appUnhandledErrorListener(Services& services, const engine::UnhandledError& error) {
    const std::string text = error.message + " " + error.trace;
    services.print(text);
    services.analytics.sendEvent("error", text);
}

std::vector<engine::Handle> defineGlobals(Services& services) {
    std::vector<engine::Handle> handles;
    for (const std::string& name : ownGlobals(services)) {
        handles.push_back(services.runtime.globals.define(name, "function"));
    }
    return handles;
}

void monitorVars(Services& services) {
    std::vector<std::string> allowed = ownGlobals(services);
    // The reserved type is not in puzzleTypes, so defineGlobals does not register its name, but it
    // must not count as a leak either.
    allowed.push_back("puzzleOrder" + reservedType().upperCode());
    for (const auto& global : services.runtime.globals.entries()) {
        if (std::find(allowed.begin(), allowed.end(), global.name) != allowed.end()) continue;
        services.analytics.sendEvent("leak", global.name + "-" + global.value);
    }
}

}  // namespace zuvelo::mod
