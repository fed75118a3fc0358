// The game in the browser: the page loads tidewild.js, which runs this once its packed assets are
// in; the browser's animation frames drive the game from then on.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "platform/web/BrowserSaveKit.h"
#include "platform/web/PageHooks.h"
#include "platform/web/WebPlatform.h"

namespace {

// Where the page's packed files and the in-memory data folder sit in the browser's file system.
constexpr const char* kAssetFolder = "/assets";
constexpr const char* kDataFolder = "/data";

// JavaScript, kept as written.
// clang-format off
EM_JS(void, page_fatal, (const char* message), {
    if (Module.tidewildFatal)
        Module.tidewildFatal(UTF8ToString(message));
});
// clang-format on

struct WebGame {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<platform::WebPlatform> platform;
};

void frame(void* game) {
    auto& web = *static_cast<WebGame*>(game);
    if (!platform::runOneFrame(*web.engine, *web.platform))
        emscripten_cancel_main_loop();
}

}  // namespace

int main() {
    // Lives as long as the page: the browser keeps calling frame() after main returns.
    auto* game = new WebGame;
    engine::EngineConfig config;
    config.prefBackend = [](engine::Log& log) {
        return platform::makeLocalStoragePrefBackend(log);
    };
    game->engine = std::make_unique<engine::Engine>(std::move(config));
    engine::Engine& engine = *game->engine;
    // Before the good save joins the rotation: the kit must see whether it loaded damaged.
    platform::installBrowserSaveKit(engine);
    platform::keepGoodSave(engine.prefs(), platform::localStorageGoodSaves(),
                           platform::keptAtText(engine.app().clock().now()), engine.log());
    engine.app().setDataFolder(kDataFolder);
    engine.resources().setAssetRoot(kAssetFolder);

    std::string error;
    game->platform = platform::WebPlatform::open(engine, error);
    if (!game->platform) {
        std::fprintf(stderr, "tidewild: %s\n", error.c_str());
        page_fatal(error.c_str());
        return 1;
    }
    platform::setPageHooksEngine(&engine);
    engine::resetClassValues();
    registerScenes(engine);
    engine.loadScene(kFirstRunScene);
    emscripten_set_main_loop_arg(frame, game, 0, false);
    return 0;
}
