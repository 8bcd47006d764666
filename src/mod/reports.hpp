#pragma once

#include <vector>

#include "mod/services.hpp"

// What the app reports of its own faults. The player sees none of it.
namespace zuvelo::mod {

// Records an error that ended an event.
void appUnhandledErrorListener(Services& services, const engine::UnhandledError& error);

// Enters the app's own globals in the engine's register, for as long as the handles are kept.
std::vector<engine::Handle> defineGlobals(Services& services);
// Records a leak for every other global in the register.
void monitorVars(Services& services);

}  // namespace zuvelo::mod
