#pragma once

#include <string_view>

namespace engine {
class Scene;
}

inline constexpr std::string_view kGamePlayScene = "GamePlay";

// Builds the gameplay scene: the island's world, the gameplay controller and the canvas (panels,
// heads-up display, dialogs, touch controls and the loading screen) wired into both. Registers
// the item assets, the inventory templates and the scene's pictures it needs on the way.
void buildGamePlay(engine::Scene& scene);
