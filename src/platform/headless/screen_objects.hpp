#pragma once

#include <string>
#include <vector>

#include "engine/runtime.hpp"

namespace zuvelo::headless {

// One thing that is drawn.
struct ScreenObject {
    enum class Kind { rect, image, text };

    Kind kind;
    engine::Box box;
    double alpha;
    engine::Color fill;
    std::string content;  // An image's path, or the text.
    engine::Box ink;      // What a text's lines take of its box, or stand out of it; else the box.
};

// What is on the screen, bottom to top.
std::vector<ScreenObject> screenObjects(engine::Runtime& runtime);

}  // namespace zuvelo::headless
