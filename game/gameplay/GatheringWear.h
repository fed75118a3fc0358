#pragma once

#include <cstdint>

#include "engine/core/ClassValue.h"

// Uses of the current axe (trees and coconut trees felled) and pick-axe (rocks broken). The
// gathering behaviours raise them and load them from "AxeCount" and "PickAxeCount" when the scene
// starts; the controller's frame loop breaks a tool past its limit and puts its count back to 0.
// Class-level: they live for the whole run.
struct GatheringWear {
    inline static engine::ClassValue<std::int32_t> countaxe = 0;
    inline static engine::ClassValue<std::int32_t> pickaxecount = 0;
};
