#pragma once

#include "engine/runtime.hpp"
#include "engine/text.hpp"

namespace zuvelo::mod {

struct MeterStyle {
    double paddingHorizontal = 20;
    double paddingVertical = 10;
    engine::Color fontColor = engine::kWhite;
    engine::Color bgColor = engine::kBlack;
    double fontSize = 24;
    double fontOffsetY = 0;
    engine::Point anchor = engine::anchor::kCenter;
    const engine::Font* font = nullptr;  // The system font, if none.
};

// A debug tool that shows the frame rate, the texture memory and the heap. A touch hides it or brings it
// back. It runs from when it is made, unless it is made hidden, until its group removes it.
class PerformanceMeter : public engine::Group {
public:
    explicit PerformanceMeter(engine::Runtime& runtime, bool isVisible = true, const MeterStyle& style = {});

    // Neither changes whether it is visible.
    void start();
    void stop() { frameTimer_ = {}; }

private:
    void update();
    void toggle();
    void showFigures(bool isVisible);
    void fitBackground();

    engine::Runtime& runtime_;
    MeterStyle style_;
    engine::Rect& background_;
    engine::Text& text_;
    engine::Millis lastUpdate_{0};
    engine::Timer frameTimer_;
};

}  // namespace zuvelo::mod
