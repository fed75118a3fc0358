#pragma once

#include <string>

namespace engine {
class Resources;
}

// The menus' pictures are our own, made in code as small plain-coloured sprites: the five loading
// pictures "Loading/1" to "Loading/5" and the six wheel pictures, in the order of the rewards.
void registerPictures(engine::Resources& resources);

// The wheel's picture for reward position `position` (0 to 5).
std::string wheelPicturePath(int position);
inline constexpr int kWheelPictureCount = 6;
