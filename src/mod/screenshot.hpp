#pragma once

#include "mod/services.hpp"

namespace zuvelo::mod {

// A simulator tool: "]" saves the screen as <language>_<model>_<size>_<time>.png in the temporary directory.
engine::Handle listenForScreenshot(Services& services);

}  // namespace zuvelo::mod
