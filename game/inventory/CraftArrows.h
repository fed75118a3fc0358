#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class CraftResultSlot;
class CraftSystem;

// What the crafting panel's two arrow buttons work on, found on their first press: the parent
// panel's CraftSystem and the CraftResultSlot of its child 3.
struct CraftArrowTargets {
    engine::Ref<CraftResultSlot> resultScript;
    engine::Ref<CraftSystem> craftSystem;

    // Finds what is still missing from the button's parent; false while either is missing.
    bool find(const engine::Object& button);
    // The number of possible results.
    int resultCount() const;
};
