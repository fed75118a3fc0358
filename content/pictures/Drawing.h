#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"

namespace engine {
class Resources;
}

namespace pictures {

class PictureCanvas;

// One picture's drawing, in a square of kIconUnits drawing units (icons, wheel rewards, hint
// cards) or across the canvas's own pixels (scenes).
using Drawing = void (*)(PictureCanvas&);
inline constexpr float kIconUnits = 64;

// A square picture of `side` pixels with the drawing scaled to fill it.
std::shared_ptr<engine::Sprite> iconPicture(std::string name, int side, Drawing drawing);
// The drawing on a plain rounded card, as the help dialog shows a resource.
std::shared_ptr<engine::Sprite> cardPicture(std::string name, int side, Drawing drawing);
// A picture whose drawing works in the canvas's pixels.
std::shared_ptr<engine::Sprite> fullPicture(std::string name, int width, int height,
                                            Drawing drawing);

// Drawn pictures, each named after the resource path it is registered at. The pictures never
// change, so each list is drawn once per run and shared by every engine (each test has its own).
using Pictures = std::vector<std::shared_ptr<const engine::Sprite>>;
void addPictures(engine::Resources& resources, const Pictures& pictures);

}  // namespace pictures
