#pragma once

#include "mod/services.hpp"

namespace zuvelo::mod {

// Tells the player once of each newer version that the remote configuration names, and offers the store
// page. The alert comes a little later, if the timer is kept. This build's start-up does not run it.
engine::Timer checkForUpdate(Services& services);

}  // namespace zuvelo::mod
