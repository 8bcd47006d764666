/*
 * Draws the frame rate, texture memory and heap use as a line of text on a background that also
 * serves as the on-off switch. While the meter is on, a timer calls update once per frame time,
 * which rewrites the text and refits the background. A tap switches both the timer and the
 * figures.
 */
#include "mod/performance.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace zuvelo::mod {

using engine::Millis;

PerformanceMeter::PerformanceMeter(engine::Runtime& runtime, bool isVisible, const MeterStyle& style)
    : runtime_(runtime),
      style_(style),
      background_(add<engine::Rect>(engine::Size{}, style.bgColor)),
      text_(add<engine::Text>("00 0.00 0000", engine::TextStyle{style.font ? *style.font : runtime.systemFont,
                                                                style.fontSize, style.fontColor})) {
    background_.setAnchor(style.anchor);
    background_.onTouch([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended) toggle();
    });
    fitBackground();
    showFigures(isVisible);
    if (isVisible) start();
}

void PerformanceMeter::start() {
    if (frameTimer_.isPending()) return;
    frameTimer_ = runtime_.timers.every(runtime_.options.frameTime, [this] { update(); });
}

void PerformanceMeter::update() {
    const Millis now = runtime_.ports.clock.now();
    // The interval counts as at least one millisecond, so two updates within the same one do not
    // divide by zero. An interval of 20 ms gives 50.
    const auto frameRate = Millis(1000) / std::max(now - lastUpdate_, Millis(1));
    lastUpdate_ = now;

    const engine::MemoryUse memory = runtime_.ports.system.memoryUse();
    // Hundredths of a megabyte, cut off and not rounded: 1,572,864 bytes give 150, shown as
    // "1.5MB".
    const std::uint64_t textureHundredths = std::uint64_t{memory.textureBytes} * 100 >> 20;
    text_.setText(fmt::format("{} {:g}MB {:.2f} KB", frameRate, static_cast<double>(textureHundredths) / 100,
                              static_cast<double>(memory.heapBytes) / 1024));
    fitBackground();
}

void PerformanceMeter::toggle() {
    // The timer and the figures each flip from their own state, so they stay in step only because
    // the constructor starts them alike.
    frameTimer_.isPending() ? stop() : start();
    showFigures(text_.alpha() == 0);
}

void PerformanceMeter::showFigures(bool isVisible) {
    text_.setVisible(isVisible);
    background_.setAlpha(isVisible ? 1 : 0.01);  // Hidden, it must still take the touch that brings it back.
}

// It only ever grows, so that it does not flicker with the figures.
void PerformanceMeter::fitBackground() {
    const engine::Size text = text_.size();
    // Only the width keeps its largest value; the height follows the text. With a padding of 5, a
    // width of 100 stays for a text of 80 and becomes 120 for one of 110.
    background_.setSize({std::max(background_.size().width, text.width + 2 * style_.paddingHorizontal),
                         text.height + 2 * style_.paddingVertical});
    // Taken after the resize, because the new size can move the centre relative to the anchor.
    const engine::Point center = background_.localBounds().center();
    text_.moveTo({center.x, center.y + style_.fontOffsetY});
}

}  // namespace zuvelo::mod
