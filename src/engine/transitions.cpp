/*
 * Drives values from a start to an end over time by calling a step function with the progress.
 * Fades and slides are steps that run starts like any other. The list holds weak references, so a
 * transition lives as long as its handle, and advance and nextWake pass over those that are gone
 * or complete.
 */
#include "engine/transitions.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zuvelo::engine {
namespace {

double ease(Easing easing, double progress) {
    // The second curve starts at double speed and comes to rest at the end: half the time gives
    // 0.75 of the way.
    return easing == Easing::linear ? progress : progress * (2 - progress);
}

}  // namespace

Handle Transitions::run(Tween tween, std::function<void(double)> step) {
    const Millis start = clock_.now() + tween.delay;
    auto transition =
        std::make_shared<Transition>(Transition{std::move(tween), std::move(step), start, start});
    transitions_.push_back(transition);
    return Handle(std::move(transition));
}

Handle Transitions::fade(Node& node, double toAlpha, Tween tween) {
    // The node is captured by reference, so the handle must be dropped before the node is
    // destroyed.
    return run(std::move(tween), [&node, toAlpha, from = std::optional<double>()](double progress) mutable {
        if (!from) from = node.alpha();
        node.setAlpha(std::lerp(*from, toAlpha, progress));
    });
}

Handle Transitions::slide(Node& node, double toY, Tween tween) {
    return run(std::move(tween), [&node, toY, from = std::optional<double>()](double progress) mutable {
        if (!from) from = node.position().y;
        // The x is read anew at each step, so a sideways move made in the meantime is kept.
        node.moveTo({node.position().x, std::lerp(*from, toY, progress)});
    });
}

void Transitions::advance(const Dispatcher& dispatch) {
    std::erase_if(transitions_, [](const auto& entry) {
        const auto transition = entry.lock();
        return !transition || transition->isComplete;
    });
    const Millis now = clock_.now();
    // A copy, since a step may start further transitions.
    for (const auto& entry : std::vector(transitions_)) {
        // Locked only when its turn comes: a transition whose handle an earlier step dropped is
        // skipped, and one that drops its own handle lives until its step is over.
        const auto transition = entry.lock();
        if (transition && transition->start <= now) dispatch([&] { step(*transition, now); });
    }
}

void Transitions::step(Transition& transition, Millis now) const {
    const Tween& tween = transition.tween;
    const Millis end = transition.start + tween.duration;
    // The last wake falls on the end itself: with a frame of 16, now 990 and end 1000, the next
    // step is at 1000.
    transition.nextStep = std::min(now + frameTime_, end);
    transition.isComplete = now >= end;
    // A duration of zero always lands here, so the division below never sees it.
    if (transition.isComplete) {
        transition.step(1);
        if (tween.onComplete) tween.onComplete();
    } else {
        // The factor 1.0 makes the quotient fractional: 50 of 200 ms is 0.25, which slowingDown
        // eases to 0.4375.
        transition.step(ease(tween.easing, 1.0 * (now - transition.start) / tween.duration));
    }
}

std::optional<Millis> Transitions::nextWake() const {
    std::optional<Millis> wake;
    for (const auto& entry : transitions_) {
        const auto transition = entry.lock();
        if (!transition || transition->isComplete) continue;
        wake = std::min(wake.value_or(Millis::max()), transition->nextStep);
    }
    return wake;
}

}  // namespace zuvelo::engine
