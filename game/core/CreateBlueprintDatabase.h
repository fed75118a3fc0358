#pragma once

#include "game/core/AuthoringHolder.h"
#include "game/core/BlueprintDatabase.h"

// The content tools' handle on the recipe list being authored.
struct CreateBlueprintDatabase : AuthoringHolder<BlueprintDatabase> {};
