#pragma once

#include <string>

namespace engine {
class Resources;
}

// The menus' pictures, drawn in code once per run: the item icons, the five loading pictures
// "Loading/1" to "Loading/5" (island scenes) and the six wheel pictures, in the order of the
// rewards.
void registerPictures(engine::Resources& resources);

// The wheel's picture for reward position `position` (0 to 5).
std::string wheelPicturePath(int position);
inline constexpr int kWheelPictureCount = 6;
