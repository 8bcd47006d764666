#pragma once

#include "ui/elements.hpp"

namespace zuvelo::puzzle {

// What lies behind the board and the controls: the background and two bands, which stand at the left and
// the right edge in landscape.
class Scenery : public Group {
public:
    Scenery();

    void layOut(const DeviceMetrics& metrics);
    // In landscape, the strip between the two bands, from the top of the screen to its bottom.
    Box landscapeRoom(const DeviceMetrics& metrics) const;

private:
    ui::Backdrop& bg_;
    Image& bg_top_puzzle_;
    Image& bg_bottom_puzzle_;
};

}  // namespace zuvelo::puzzle
