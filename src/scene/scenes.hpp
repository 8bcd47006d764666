#pragma once

#include <vector>

#include "mod/services.hpp"

// The app's puzzle types and screens, as start-up needs them.
namespace zuvelo::scene {

// In the order in which the start screen shows them.
std::vector<mod::PuzzleType> puzzleTypes();

// Makes every screen known to the scene manager by its name.
void addScenes(mod::Services& services);

}  // namespace zuvelo::scene
