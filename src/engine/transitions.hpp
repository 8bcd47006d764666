#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/node.hpp"
#include "engine/signal.hpp"
#include "engine/timers.hpp"

namespace zuvelo::engine {

enum class Easing { linear, slowingDown };

struct Tween {
    Millis duration;
    Millis delay{0};
    Easing easing = Easing::linear;
    std::function<void()> onComplete;
};

// Changes a value frame by frame. Whoever owns the thing that changes keeps the handle.
class Transitions {
public:
    Transitions(const Clock& clock, Millis frameTime) : clock_(clock), frameTime_(frameTime) {}

    // `step` gets the eased progress, which ends at exactly 1.
    Handle run(Tween tween, std::function<void(double)> step);
    // These two start from where the node is when the delay is over.
    Handle fade(Node& node, double toAlpha, Tween tween);
    Handle slide(Node& node, double toY, Tween tween);

    void advance(const Dispatcher& dispatch);
    std::optional<Millis> nextWake() const;

private:
    struct Transition {
        Tween tween;
        std::function<void(double)> step;
        Millis start;
        Millis nextStep;
        bool isComplete = false;
    };

    void step(Transition& transition, Millis now) const;

    const Clock& clock_;
    Millis frameTime_;
    std::vector<std::weak_ptr<Transition>> transitions_;
};

}  // namespace zuvelo::engine
