/*
 * Starts timers and fires those that are due, one at a time and earliest first. The Timer handle
 * owns the state and the list here holds only weak references, so a dropped handle takes its timer
 * out of the running. The caller sleeps until nextWake and then calls advance, which chooses
 * afresh after each action because an action may start, pause or cancel others.
 */
#include "engine/timers.hpp"

#include <utility>

namespace zuvelo::engine {

void Timer::setPaused(bool isPaused) {
    if (!state_) return;
    auto& remaining = state_->remainingWhilePaused;
    if (isPaused && !remaining) {
        // Only the first of repeated pauses measures: due stays put during a pause, so a later
        // reading would come out shorter.
        remaining = state_->due - state_->clock.now();
    } else if (!isPaused && remaining) {
        state_->due = state_->clock.now() + *remaining;
        remaining.reset();
    }
}

Timer Timers::after(Millis delay, std::function<void()> action) {
    return start({.clock = clock_, .action = std::move(action), .due = clock_.now() + delay});
}

Timer Timers::every(Millis period, std::function<void()> action) {
    return start(
        {.clock = clock_, .action = std::move(action), .due = clock_.now() + period, .period = period});
}

Timer Timers::start(Timer::State state) {
    std::erase_if(timers_, [](const auto& timer) { return timer.expired(); });
    auto timer = std::make_shared<Timer::State>(std::move(state));
    timers_.push_back(timer);
    return Timer(std::move(timer));
}

std::shared_ptr<Timer::State> Timers::earliest() const {
    std::shared_ptr<Timer::State> first;
    for (const auto& entry : timers_) {
        auto timer = entry.lock();
        if (!timer || timer->hasExpired || timer->remainingWhilePaused) continue;
        // The strict comparison lets the timer that was started first win a tie.
        if (!first || timer->due < first->due) first = std::move(timer);
    }
    return first;
}

void Timers::advance(const Dispatcher& dispatch) {
    const Millis now = clock_.now();
    for (auto timer = earliest(); timer && timer->due <= now; timer = earliest()) {
        // The new due time keeps the rhythm and lies after now: with period 100, due 1000 and now
        // 1250 it moves by 3 periods to 1300.
        if (const auto period = timer->period) {
            // Beats that were missed while the process slept are dropped, not fired in a burst.
            timer->due += *period * ((now - timer->due) / *period + 1);
        } else {
            // Set before the dispatch, so that the action already finds its own timer no longer
            // pending.
            timer->hasExpired = true;
        }
        dispatch(timer->action);
        timer.reset();  // If its own action cancelled it, it must be gone before the next is chosen.
    }
}

std::optional<Millis> Timers::nextWake() const {
    const auto timer = earliest();
    return timer ? std::optional(timer->due) : std::nullopt;
}

}  // namespace zuvelo::engine
