#pragma once

#include <vector>

#include "game/core/ItemAttribute.h"

// The catalogue of attribute names for the content tools; the running game reads none of it.
struct ItemAttributeList {
    std::vector<ItemAttribute> itemAttributeList;
};
