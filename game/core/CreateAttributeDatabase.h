#pragma once

#include "game/core/AuthoringHolder.h"
#include "game/core/ItemAttributeList.h"

// The content tools' handle on the attribute catalogue being authored.
struct CreateAttributeDatabase : AuthoringHolder<ItemAttributeList> {};
