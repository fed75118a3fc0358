#pragma once

namespace engine {
class Engine;
}

// Registers the scenes the content builds, with the pictures and sounds they use. The run then
// starts with engine.loadScene(kFirstRunScene) (SceneNames.h).
void registerScenes(engine::Engine& engine);
