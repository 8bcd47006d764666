#pragma once

#include <functional>
#include <vector>

#include "ui/control.hpp"

namespace zuvelo::scene {

// A row of buttons on the list's band, one for each difficulty or each grid size, centred on its position.
class SelectorRow : public Group {
public:
    enum class Kind { difficulties, sizes };

    SelectorRow(Services& services, Kind kind, const std::vector<int>& values,
                const std::function<void(int value)>& onChoose);

    // Marks the button of this value. A value that is not offered marks none.
    void select(double value);

private:
    struct Button {
        int value;
        ui::Control& control;
        Rect& overlay;  // Takes the touches on the selected button, which need do nothing.
    };

    Kind kind_;
    std::vector<Button> buttons_;
};

}  // namespace zuvelo::scene
