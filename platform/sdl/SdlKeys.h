#pragma once

#include <SDL2/SDL_scancode.h>

#include "engine/ui/KeyCode.h"

namespace platform {

// The engine's key for a physical key, by its position on the keyboard (so W/A/S/D stay where
// the hand expects them on any layout); None for keys the game cannot read.
engine::KeyCode keyCodeForScancode(SDL_Scancode scancode);

}  // namespace platform
