#pragma once

#include <string>

#include "drive/harness.hpp"

namespace zuvelo::drive {

struct Answer {
    std::string line;  // One JSON object.
    bool isLast = false;
};

// Carries out one line of the zuvelo-drive protocol. A line that is refused changes nothing.
Answer runCommand(Harness& harness, const std::string& line);

}  // namespace zuvelo::drive
