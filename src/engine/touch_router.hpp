#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/node.hpp"

namespace zuvelo::engine {

// Follows each finger from its press to its release, tells the node that it belongs to, and makes taps.
class TouchRouter {
public:
    TouchRouter(Stage& stage, const Clock& clock) : stage_(stage), clock_(clock) {}

    // Without it, a finger that comes down beside another is ignored.
    void activateMultitouch() { isMultitouch_ = true; }

    void route(int id, TouchPhase phase, Point position);
    // Gives a moving touch to another node, for which it begins where the finger was just before.
    void handOver(const TouchEvent& event, Node& newTarget);

private:
    struct Sample {
        Millis time;
        Point position;
    };

    struct Touch {
        std::weak_ptr<Node::Listeners> target;
        Point start;
        std::deque<Sample> trail;  // Its last moments; never empty.
    };

    void begin(int id, Point position);
    void finish(const Touch& touch, TouchEvent event);
    TouchEvent follow(Touch& touch, int id, TouchPhase phase, Point position) const;
    bool isOutOfReach(const Node& target, Point position) const;
    static void send(const std::weak_ptr<Node::Listeners>& target, const TouchEvent& event);

    Stage& stage_;
    const Clock& clock_;
    bool isMultitouch_ = false;
    std::map<int, Touch> touches_;
};

}  // namespace zuvelo::engine
