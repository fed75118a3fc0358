#include "platform/sdl/SdlKeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdl/SdlInput.h"

namespace {

// The physical key the desktop sends for an engine key, or SDL_SCANCODE_UNKNOWN.
SDL_Scancode scancodeFor(engine::KeyCode code) {
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
        if (platform::keyCodeForScancode(static_cast<SDL_Scancode>(s)) == code)
            return static_cast<SDL_Scancode>(s);
    }
    return SDL_SCANCODE_UNKNOWN;
}

// Every key the game reads by name, the panel keys of the shipped bindings included, is pressed
// on the desktop keyboard and reaches the engine as that key.
TEST(SdlKeys, EveryKeyTheGameReadsReachesTheEngine) {
    std::vector<std::string> names = {"W",         "A",         "S",          "D",     "UpArrow",
                                      "DownArrow", "LeftArrow", "RightArrow", "Space", "F",
                                      "Q",         "Alpha1",    "Alpha5"};
    std::ifstream file(TIDEWILD_ASSET_DIR "/InputManager.json");
    ASSERT_TRUE(file) << "the key bindings asset is missing";
    for (const nlohmann::json& binding : nlohmann::json::parse(file)) {
        if (!binding.get<std::string>().empty())
            names.push_back(binding.get<std::string>());
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::KeyCode code = engine::keyCodeFromName(name);
        ASSERT_NE(code, engine::KeyCode::None) << "the engine has no key of that name";
        const SDL_Scancode scancode = scancodeFor(code);
        ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN) << "no desktop key sends it";

        engine::Input input;
        platform::SdlInput translator;
        SDL_Event e{};
        e.key.type = SDL_KEYDOWN;
        e.key.keysym.scancode = scancode;
        translator.feed(e, input, {});
        input.beginFrame();
        EXPECT_TRUE(input.keyWentDown(code));
    }
}

}  // namespace
