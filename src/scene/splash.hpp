#pragma once

#include <functional>

#include "engine/runtime.hpp"

namespace zuvelo::scene {

// The logo that start-up shows before the first screen. It goes when this object does.
class Splash {
public:
    Splash(engine::Runtime& runtime, std::function<void()> onTimeUp);
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;
    ~Splash();

    // Its time counts from here.
    void start();

private:
    void draw();

    engine::Runtime& runtime_;
    std::function<void()> onTimeUp_;
    engine::Group& layer_;
    engine::Timer showTimer_;
    engine::Timer splashTimer_;
    engine::Handle global_;
    engine::Handle resizeListener_;
};

}  // namespace zuvelo::scene
