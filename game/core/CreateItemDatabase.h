#pragma once

#include "game/core/AuthoringHolder.h"
#include "game/core/ItemDataBaseList.h"

// The content tools' handle on the item database being authored.
struct CreateItemDatabase : AuthoringHolder<ItemDataBaseList> {};
