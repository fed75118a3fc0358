#pragma once

#include <cstddef>
#include <string_view>

namespace engine {
class Engine;
class Image;
class Object;
}  // namespace engine

class GameController;
class Inventory;

// How the world behaviours reach the gameplay scene's shared pieces. Each lookup answers null
// when the scene lacks the piece, and the caller leaves its step undone.
namespace world {

inline constexpr std::string_view kWorldLog = "WORLD";

// The player's main inventory: the one the player's PlayerInventory names.
Inventory* mainInventory(engine::Engine& engine);
// The scene's gameplay controller, active or not.
GameController* gameController(engine::Engine& engine);
// The image on child 0 of child `overlay` of the fire control "Button-Fire": a tool's wear gauge.
engine::Image* fireControlGauge(engine::Engine& engine, std::size_t overlay);
// Sets a child's active flag; nothing for a missing parent or child.
void setChildActive(engine::Object* parent, std::size_t index, bool active);

}  // namespace world
