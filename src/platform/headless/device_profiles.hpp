#pragma once

#include <map>
#include <string>

#include "engine/ports.hpp"

namespace zuvelo::headless {

// The devices that the headless platform can pose as, by the name of their build: desktop, simulator,
// browser, google, apple and amazon.
const std::map<std::string, engine::DeviceInfo>& deviceProfiles();

}  // namespace zuvelo::headless
