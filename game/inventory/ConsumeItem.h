#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/Item.h"

// Using an item from its slot: equipping it or consuming one unit (the pointer and hotbar rules
// are added with the item interaction). The icon's ItemOnObject keeps `item` equal to its own.
class ConsumeItem : public engine::Behaviour {
public:
    std::shared_ptr<Item> item;
    // The twin icon of an item placed in the hotbar: a second icon in the main inventory showing
    // a separate copy with the same amount; empty when the icon has none.
    engine::Ref<engine::Object> duplication;
};
