#pragma once

#include <SDL_events.h>

#include "engine/runtime.hpp"

namespace zuvelo::desktop {

// Hands the event to the runtime if it is one of the mouse, a finger or a key. The mouse is one more
// finger while its left button is down; its positions count within `windowSize`.
void forwardInput(const SDL_Event& event, engine::Size windowSize, engine::Runtime& runtime);

}  // namespace zuvelo::desktop
