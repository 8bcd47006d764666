#pragma once

#include "ui/elements.hpp"

namespace zuvelo::puzzle {

// What lies behind the board and the controls: the background and two bands, which stand at the left and
// the right edge in landscape.
class Scenery : public Group {
public:
    Scenery();

    void layOut(const DeviceMetrics& metrics);

private:
    ui::Backdrop& bg_;
    Image& bg_top_puzzle_;
    Image& bg_bottom_puzzle_;
};

}  // namespace zuvelo::puzzle
