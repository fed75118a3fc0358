#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace render {

// The player's name (in the loaded language) of the item lying nearest the player within the
// pick-up button's reach, and the point in the world just over it where the name is shown; none
// when nothing is that near.
struct ItemLabel {
    std::string name;
    engine::Vec3 over;
};

std::optional<ItemLabel> itemInReach(const engine::Engine& engine);

}  // namespace render
