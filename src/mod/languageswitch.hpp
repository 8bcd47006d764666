#pragma once

#include "mod/services.hpp"

namespace zuvelo::mod {

// A simulator tool. "[" and then 1 to 7 picks a language for good; "[" and then 0 shows English and
// leaves the choice to the device again from the next start.
engine::Handle listenForLanguageSwitch(Services& services);

}  // namespace zuvelo::mod
