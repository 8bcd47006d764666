#pragma once

#include <functional>

#include "engine/shapes.hpp"
#include "engine/text.hpp"

namespace zuvelo::engine {

// An alert drawn over the whole screen, for platforms that have none of their own.
class AlertView : public Group {
public:
    AlertView(const Alert& alert, const Font& font, const Font& boldFont);

    void layOut(Size screen);

private:
    void addButton(const Box& box, const std::string& label, const Font& font, std::function<void()> action);

    Rect& shade_;
    Group& panel_;
};

}  // namespace zuvelo::engine
