#pragma once

#include <string_view>

#include "content/pictures/Drawing.h"

namespace engine {
class Resources;
}

// The icon of every item the item database holds, at "Icons/" + the item's name, drawn in code
// at kItemIconSide pixels. Registered before the database is first read, which is when the
// items take their icons.
void registerItemIconPictures(engine::Resources& resources);
inline constexpr int kItemIconSide = 64;

// The drawing of an item's icon, for pictures that show the same thing larger; nullptr for a
// name no icon is drawn for.
pictures::Drawing itemIconDrawing(std::string_view itemName);
