#pragma once

namespace engine {
class Resources;
}

// The gameplay scene's pictures, drawn in code: the inventory portraits
// "Characters/1" to "Characters/4" (one per player model) and the resource help pictures
// "Hints/" + resource name (the resource on a card).
void registerGamePlayPictures(engine::Resources& resources);
