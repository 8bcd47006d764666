/*
 * Turns raw finger positions into events for the node on which each finger came down. A touch is
 * entered in begin, gathers samples in follow and leaves the map in finish, which ends it with
 * either a tap or a last touch event. Targets are held weakly through their listeners, so a node
 * may vanish under a finger and the touch then falls silent.
 */
#include "engine/touch_router.hpp"

#include <cmath>
#include <utility>

namespace zuvelo::engine {
namespace {

constexpr double kTapSlop = 10;  // A finger that lifts this near its start tapped, even just off its node.
constexpr Millis kTrailTime{100};

}  // namespace

void TouchRouter::route(int id, TouchPhase phase, Point position) {
    const auto entry = touches_.find(id);
    if (entry != touches_.end()) {
        // A finger that comes down twice was lifted unseen.
        const TouchEvent event =
            follow(entry->second, id, phase == TouchPhase::began ? TouchPhase::lost : phase, position);
        // The touch leaves the map before its listener runs, so a handOver from there finds no
        // entry and does nothing.
        if (event.isOver()) {
            finish(touches_.extract(entry).mapped(), event);
        } else {
            send(entry->second.target, event);
        }
    }
    if (phase == TouchPhase::began) begin(id, position);
}

void TouchRouter::begin(int id, Point position) {
    if (!isMultitouch_ && !touches_.empty()) return;
    const Node* target = stage_.pick(position, nullptr);
    if (!target) return;
    // Stored before the first event goes out, so that the listener can already hand the touch
    // over.
    touches_[id] = {target->listeners_, position, {{clock_.now(), position}}};
    send(target->listeners_, {id, TouchPhase::began, position, position, position});
}

TouchEvent TouchRouter::follow(Touch& touch, int id, TouchPhase phase, Point position) const {
    const Millis now = clock_.now();
    const Point previous = touch.trail.back().position;
    // The new sample has age zero, so the trimming below stops at it and the trail keeps at least
    // one entry.
    touch.trail.push_back({now, position});
    while (now - touch.trail.front().time > kTrailTime) touch.trail.pop_front();

    const Sample& oldest = touch.trail.front();
    const auto elapsed = static_cast<double>((now - oldest.time).count());
    // Positive downwards: from y 100 to y 150 in 50 ms gives 1. If the samples before were all
    // older than kTrailTime, only the new one is left and the speed is 0.
    const double speedDown = elapsed > 0 ? (position.y - oldest.position.y) / elapsed : 0;
    return {id, phase, position, previous, touch.start, speedDown};
}

void TouchRouter::finish(const Touch& touch, TouchEvent event) {
    const auto target = touch.target.lock();
    if (!target) return;
    if (isOutOfReach(*target->node, event.position)) event.phase = TouchPhase::lost;

    const bool isNearStart =
        std::hypot(event.position.x - event.start.x, event.position.y - event.start.y) <= kTapSlop;
    // Near the start the pick is made at the start point, which forgives a slip off the edge.
    // Farther away the release point counts, so a long drag that ends on the same node is a tap
    // too.
    const bool isTap = target->tap && event.phase == TouchPhase::ended &&
                       stage_.pick(isNearStart ? event.start : event.position, nullptr) == target->node;
    if (isTap) {
        target->tap();
    } else if (target->touch) {
        target->touch(event);
    }
}

// With several fingers down, one of them can hide or cover what another still holds.
bool TouchRouter::isOutOfReach(const Node& target, Point position) const {
    // A node that was detached, or that has an ancestor which takes no touches, is out of reach
    // wherever the finger is.
    for (const Node* node = &target; node != &stage_; node = node->parent_) {
        if (!node || !node->takesTouches()) return true;
    }
    const Node* top = stage_.pick(position, nullptr);
    // A finger outside the target's bounds is not held to be covered, so a drag that leaves its
    // node still ends normally.
    if (!top || !target.boundsOnScreen().contains(position)) return false;
    while (top && top != &target) top = top->parent_;
    // Climbing from the topmost node without meeting the target means that another branch covers
    // it; a descendant of the target does not.
    return top == nullptr;
}

void TouchRouter::handOver(const TouchEvent& event, Node& newTarget) {
    const auto entry = touches_.find(event.id);
    if (entry == touches_.end()) return;
    entry->second.target = newTarget.listeners_;
    // The old target is told nothing. The new one gets a beginning at the previous position and
    // then the event itself, so it sees the latest movement in full.
    send(newTarget.listeners_, {event.id, TouchPhase::began, event.previous, event.previous, event.start});
    send(newTarget.listeners_, event);
}

void TouchRouter::send(const std::weak_ptr<Node::Listeners>& target, const TouchEvent& event) {
    const auto listeners = target.lock();
    if (listeners && listeners->touch) listeners->touch(event);
}

}  // namespace zuvelo::engine
