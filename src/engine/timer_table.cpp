/*
 * Keeps timers under names and combines two reasons for standing still, a pause of one timer and a
 * suspension of the whole table. Both ways of starting a timer end in add, which replaces a
 * namesake, clears out fired entries and applies the current suspension.
 */
#include "engine/timer_table.hpp"

#include <algorithm>
#include <utility>

namespace zuvelo::engine {

void TimerTable::every(std::string_view name, Millis period, std::function<void()> action) {
    add(name, timers_.every(period, std::move(action)));
}

void TimerTable::after(std::string_view name, Millis delay, std::function<void()> action) {
    add(name, timers_.after(delay, std::move(action)));
}

void TimerTable::add(std::string_view name, Timer timer) {
    // Timers without a name replace nothing, so several of them can be pending side by side.
    if (!name.empty()) cancel(name);
    std::erase_if(entries_, [](const Entry& entry) { return !entry.timer.isPending(); });
    // A timer that is added during a suspension is already running, so it is stopped here and
    // waits for setSuspended(false).
    timer.setPaused(isSuspended_);
    entries_.push_back({std::string(name), std::move(timer)});
}

bool TimerTable::isPending(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.name == name && entry.timer.isPending(); });
}

void TimerTable::cancel(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name; });
}

void TimerTable::setPaused(std::string_view name, bool isPaused) {
    for (Entry& entry : entries_) {
        if (entry.name != name) continue;
        entry.isPaused = isPaused;
        // Ending a pause during a suspension only clears the entry's flag; setSuspended(false)
        // then starts the timer.
        entry.timer.setPaused(isPaused || isSuspended_);
    }
}

void TimerTable::setSuspended(bool isSuspended) {
    isSuspended_ = isSuspended;
    for (Entry& entry : entries_) entry.timer.setPaused(entry.isPaused || isSuspended);
}

}  // namespace zuvelo::engine
