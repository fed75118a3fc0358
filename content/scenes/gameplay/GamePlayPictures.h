#pragma once

#include <string_view>

namespace engine {
class Resources;
}

// Where the tutorial's pointing arrow is registered.
inline constexpr std::string_view kTutorialArrowPicture = "Tutorial/Arrow";

// The gameplay scene's pictures, drawn in code: the inventory portraits
// "Characters/1" to "Characters/4" (one per player model), the resource help pictures
// "Hints/" + resource name (the resource on a card) and the tutorial's arrow.
void registerGamePlayPictures(engine::Resources& resources);
