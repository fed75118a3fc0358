#pragma once

#include <cstdint>

// Uses of the current axe (trees and coconut trees felled) and pick-axe (rocks broken). The
// gathering behaviours raise them and load them from "AxeCount" and "PickAxeCount" when the scene
// starts; the controller's frame loop breaks a tool past its limit and puts its count back to 0.
// Class-level: they live for the whole run.
struct GatheringWear {
    inline static std::int32_t countaxe = 0;
    inline static std::int32_t pickaxecount = 0;
    static void resetClassValues() {
        countaxe = 0;
        pickaxecount = 0;
    }
};
