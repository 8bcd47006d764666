/*
 * Draws the logo on the runtime's overlay after a short delay and calls onTimeUp when its time is
 * over. Both timers count from start(), at 200 ms and 2 s, so the logo has about 1.8 s before the
 * callback.
 */
#include "scene/splash.hpp"

#include <chrono>
#include <utility>

#include "ui/elements.hpp"

namespace zuvelo::scene {

using namespace std::chrono_literals;

Splash::Splash(engine::Runtime& runtime, std::function<void()> onTimeUp)
    : runtime_(runtime), onTimeUp_(std::move(onTimeUp)), layer_(runtime.overlay.add<Group>()) {}

Splash::~Splash() {
    runtime_.overlay.remove(layer_);
}

void Splash::start() {
    showTimer_ = runtime_.timers.after(200ms, [this] {
        draw();
        // Listening starts after the first draw, so a resize before then cannot bring the logo up
        // early.
        resizeListener_ = runtime_.resizeEvents.listen([this] { draw(); });
    });
    splashTimer_ = runtime_.timers.after(2s, onTimeUp_);
    global_ = runtime_.globals.define("splashTimer", "timer");
}

void Splash::draw() {
    const engine::Viewport viewport = runtime_.viewport();
    layer_.clear();
    layer_.moveTo(viewport.box().center());
    layer_.add<Image>(ui::imagePath("launch_bg.jpg"), viewport.size);
    layer_.add<Image>(ui::imagePath("launch_logo.png"), Size{362, 104});
}

}  // namespace zuvelo::scene
