#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/timers.hpp"

namespace zuvelo::engine {

// A screen's timers, which stand still together while the app is suspended and end with the screen.
class TimerTable {
public:
    explicit TimerTable(Timers& timers) : timers_(timers) {}

    // A timer takes the place of an earlier one of its name.
    void every(std::string_view name, Millis period, std::function<void()> action);
    void after(std::string_view name, Millis delay, std::function<void()> action);
    // A timer that nobody needs to find again.
    void after(Millis delay, std::function<void()> action) { after({}, delay, std::move(action)); }

    bool isPending(std::string_view name) const;
    void cancel(std::string_view name);
    void cancelAll() { entries_.clear(); }

    // A timer runs only while it is neither paused nor suspended: the end of one does not end the other.
    void setPaused(std::string_view name, bool isPaused);
    void setSuspended(bool isSuspended);

private:
    struct Entry {
        std::string name;
        Timer timer;
        bool isPaused = false;
    };

    void add(std::string_view name, Timer timer);

    Timers& timers_;
    std::vector<Entry> entries_;
    bool isSuspended_ = false;
};

}  // namespace zuvelo::engine
