#pragma once

#include "engine/timer_table.hpp"

namespace zuvelo::puzzle {

// Counts the seconds spent on a puzzle, as one of its screen's timers.
class PlayClock {
public:
    explicit PlayClock(engine::TimerTable& timers) : timers_(timers) {
        timers.every(kTimer, std::chrono::seconds(1), [this] { ++levelTime_; });
    }
    PlayClock(const PlayClock&) = delete;
    PlayClock& operator=(const PlayClock&) = delete;

    int levelTime() const { return levelTime_; }
    void set(int seconds) { levelTime_ = seconds; }
    void pause() { timers_.setPaused(kTimer, true); }
    void resume() { timers_.setPaused(kTimer, false); }

private:
    static constexpr const char* kTimer = "timer_highscore";

    engine::TimerTable& timers_;
    int levelTime_ = 0;
};

}  // namespace zuvelo::puzzle
