#pragma once

#include <functional>

#include "mod/services.hpp"

namespace zuvelo::mod {

// Offers to quit when the back key is released and no screen has claimed it. It must listen before any
// screen does: a screen that goes back on that same release drops its claim as it leaves.
engine::Handle listenForQuit(Services& services, std::function<void()> onQuit);

}  // namespace zuvelo::mod
