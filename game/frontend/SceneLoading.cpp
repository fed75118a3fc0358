#include "game/frontend/SceneLoading.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/LoadingPace.h"

namespace {

// The engine reports at most this much until it activates the loaded scene.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

engine::Task followSceneLoad(engine::Engine& engine, std::string sceneName,
                             std::function<void(float)> onProgress) {
    const auto load = engine.loadSceneAsync(sceneName);
    // With a bar to show, the new scene waits until the bar has filled.
    LoadingPace pace;
    if (onProgress)
        load->allowActivation = false;
    while (!load->isDone()) {
        if (onProgress) {
            const float done = std::clamp(load->progress() / kBuiltProgress, 0.0f, 1.0f);
            const float shown = pace.shown(done, engine.time().unscaledDeltaTime());
            onProgress(shown);
            if (shown >= 1.0f)
                load->allowActivation = true;
        }
        co_await engine::nextFrame();
    }
    if (load->failed()) {
        engine.log().error(
            "FRONTEND", "\"" + sceneName + "\" cannot be loaded; the player stays on this screen");
    }
}
