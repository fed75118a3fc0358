#pragma once

#include <string_view>

#include "engine/ui/KeyCode.h"

namespace platform {

// The engine's key for a browser key, by its position on the keyboard (KeyboardEvent.code, so
// W/A/S/D stay where the hand expects them on any layout); None for keys the game cannot read.
engine::KeyCode keyCodeForDomCode(std::string_view code);

}  // namespace platform
