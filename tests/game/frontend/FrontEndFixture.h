#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "content/scenes/FirstRunScreen.h"
#include "content/scenes/MainMenuScreen.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/notifications/HeadlessNotifications.h"
#include "engine/notifications/Notifications.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingHints.h"
#include "game/frontend/DailyRewardClock.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/PrivcyController.h"
#include "game/frontend/TimeCounter.h"
#include "game/services/localization/Languages.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/sound/SoundManager.h"

namespace frontend_test {

// 13:20 on 23 December 2026.
constexpr engine::LocalDateTime kToday{2026, 12, 23, 13, 20, 0};

// The one text every test language file holds, so a lookup shows which file is loaded.
constexpr std::string_view kProbeKey = "NewGameButton";
inline std::string probeTextOf(std::string_view language) {
    return "new game in " + std::string(language);
}

// The front end's scenes as the game builds them (the first-run screen "FirstRun" and the main
// menu), over test data: one probe text and the loading hints in each language file, pictures of
// our own, a fixed clock, an extra entry "KLINGON" in the first-run language list and an empty
// "GamePlay".
struct FrontEnd {
    FrontEnd() {
        engine::resetClassValues();
        registerScenes(engine);
        for (std::string_view language : kLanguageFiles)
            engine.resources().addText(std::string(kLocalizationFolder) + std::string(language),
                                       languageFile(language));
        for (int i = 1; i <= 5; ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = "loading " + std::to_string(i);
            engine.resources().addSprite("Loading/" + std::to_string(i), sprite);
        }
        for (int i = 0; i < kWheelPictureCount; ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = "wheel " + std::to_string(i);
            wheel[static_cast<std::size_t>(i)] = sprite;
            engine.resources().addSprite(wheelPicturePath(i), sprite);
        }
        engine.app().clock().set(kToday);
        engine.registerScene(std::string(kMainMenuScene), [this](engine::Scene& s) {
            const MainMenuScreen built = buildMainMenu(s);
            menu = built.menu;
            countdown = built.countdown;
            timerText = built.timerText;
            malePreview = built.malePreview;
            femalePreview = built.femalePreview;
        });
        engine.registerScene(std::string(kFirstRunScene), [this](engine::Scene& s) {
            const FirstRunScreen built = buildFirstRun(s);
            privacy = built.controller;
            languageList = built.languages;
            languageList->addOption("KLINGON");
        });
        engine.registerScene("GamePlay", [](engine::Scene& s) { s.createObject("Island"); });
    }

    // Loads a scene at once and runs the frame of its start steps.
    void open(std::string_view scene) {
        engine.loadScene(scene);
        frame();
    }
    void frame(double seconds = 1.0 / 60.0) { engine.frame(seconds); }
    std::string activeScene() { return engine.activeScene().name(); }

    engine::PrefStore& prefs() { return engine.prefs(); }
    engine::AudioSource& audio() { return *SoundManager::Instance->audio_source; }
    std::string probeText() { return LocalizationManager::instance->GetLocalizedValue(kProbeKey); }
    const engine::HeadlessNotifications& notifications() {
        return dynamic_cast<const engine::HeadlessNotifications&>(
            engine::Notifications::of(engine));
    }
    // Opens a drop-down list and picks an entry as the player does.
    static void pick(engine::Dropdown& list, int index) {
        list.show();
        list.choose(index);
    }

    engine::Engine engine;
    std::array<std::shared_ptr<const engine::Sprite>, kWheelPictureCount> wheel;

    // ---- Main menu ----
    engine::Ref<MainMenuController> menu;
    engine::Ref<TimeCounter> countdown;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Object> malePreview, femalePreview;

    // ---- First-run screen ----
    engine::Ref<PrivcyController> privacy;
    engine::Ref<engine::Dropdown> languageList;

private:
    static std::string entry(std::string_view key, std::string_view value) {
        return R"({"key":")" + std::string(key) + R"(","value":")" + std::string(value) + R"("})";
    }
    // The probe text, and the hints as the menu shows them, so the loading hint label reads the
    // same from the file as from the menu.
    static std::string languageFile(std::string_view language) {
        std::string items = entry(kProbeKey, probeTextOf(language));
        for (std::size_t i = 0; i < kLoadingHints.size(); ++i)
            items += "," + entry("hint" + std::to_string(i + 1), kLoadingHints[i]);
        return R"({"items":[)" + items + "]}";
    }
};

struct FrontEndTest : ::testing::Test, FrontEnd {};

}  // namespace frontend_test
