#include "game/frontend/SceneLoading.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace {

// The engine reports at most this much until it activates the loaded scene.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

engine::Task followSceneLoad(engine::Engine& engine, std::string sceneName,
                             std::function<void(float)> onProgress) {
    const auto load = engine.loadSceneAsync(sceneName);
    while (!load->isDone()) {
        if (onProgress)
            onProgress(std::clamp(load->progress() / kBuiltProgress, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    if (load->failed()) {
        engine.log().error(
            "FRONTEND", "\"" + sceneName + "\" cannot be loaded; the player stays on this screen");
    }
}
