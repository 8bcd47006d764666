/*
 * Counts milliseconds from the moment the clock is made, on a source that never steps back, and
 * takes the date separately from the system.
 */
#pragma once

#include <chrono>
#include <ctime>

#include "engine/ports.hpp"

namespace zuvelo::desktop {

// The real time.
class MachineClock : public engine::Clock {
public:
    engine::Millis now() const override {
        return std::chrono::floor<engine::Millis>(std::chrono::steady_clock::now() - launch_);
    }
    std::int64_t unixTime() const override { return std::time(nullptr); }

private:
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

}  // namespace zuvelo::desktop
