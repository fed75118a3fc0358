#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Resources;
struct Sprite;
}  // namespace engine

// The menus' pictures, drawn in code once per run: the item icons, the five loading pictures
// "Loading/1" to "Loading/5" (island scenes), the six wheel pictures, in the order of the
// rewards, and the character portraits.
void registerPictures(engine::Resources& resources);

// The character portraits "Characters/1" to "Characters/4" (male, female, then both in crafted
// clothes), which the menus preview and the inventory shows. Drawn once per run, however many
// scenes register them.
void registerPortraitPictures(engine::Resources& resources);
// The portrait of player model `model` (1 to 4).
std::string portraitPicturePath(int model);

// The loading picture at `path` ("Loading/1" to "Loading/5") drawn about `width` pixels wide
// (within what a screen needs) to its own shape and under the same name, or none for any other
// path. Each size is drawn once per run.
std::shared_ptr<const engine::Sprite> loadingPictureAtWidth(std::string_view path, int width);

// The island scene behind the menus' panels.
inline constexpr std::string_view kMenuBackdropPicture = "Loading/1";

// The wheel's picture for reward position `position` (0 to 5).
std::string wheelPicturePath(int position);
inline constexpr int kWheelPictureCount = 6;
