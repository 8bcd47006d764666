#pragma once

#include "support/player.hpp"

namespace zuvelo::test {

// Opens the solution view of the open puzzle, through a rewarded video where the build shows one.
inline void showSolution(Player& player) {
    player.tapLabel("BTN_SHOWSOLUTION");
    player.settle();
    if (!player.seesLabel("BTN_HIDESOLUTION")) {
        player.app().adRewarded();
        player.wait(500ms);
    }
}

}  // namespace zuvelo::test
