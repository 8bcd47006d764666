#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ports.hpp"

namespace zuvelo::engine {

// Runs a handler as an event of its own.
using Dispatcher = std::function<void(const std::function<void()>&)>;

// Owns one timer. Dropping or replacing it cancels the timer.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    // True until it is cancelled or, for a one-shot timer, has fired.
    bool isPending() const { return state_ && !state_->hasExpired; }
    // A pause keeps the remaining time.
    void setPaused(bool isPaused);

private:
    friend class Timers;

    struct State {
        const Clock& clock;
        std::function<void()> action;
        Millis due;
        std::optional<Millis> period;
        std::optional<Millis> remainingWhilePaused;
        bool hasExpired = false;
    };

    explicit Timer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// Starts timers and fires them in the order in which they fall due.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Timer after(Millis delay, std::function<void()> action);
    Timer every(Millis period, std::function<void()> action);

    void advance(const Dispatcher& dispatch);
    std::optional<Millis> nextWake() const;

private:
    Timer start(Timer::State state);
    std::shared_ptr<Timer::State> earliest() const;

    const Clock& clock_;
    std::vector<std::weak_ptr<Timer::State>> timers_;
};

}  // namespace zuvelo::engine
