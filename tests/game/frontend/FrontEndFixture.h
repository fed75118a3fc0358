#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/notifications/HeadlessNotifications.h"
#include "engine/notifications/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/frontend/DailyRewardClock.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/PrivcyController.h"
#include "game/frontend/TimeCounter.h"
#include "game/services/localization/Languages.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/sound/SynthClips.h"

namespace frontend_test {

// 13:20 on 23 December 2026.
constexpr engine::LocalDateTime kToday{2026, 12, 23, 13, 20, 0};

// The one text every test language file holds, so a lookup shows which file is loaded.
constexpr std::string_view kProbeKey = "NewGameButton";
inline std::string probeTextOf(std::string_view language) {
    return "new game in " + std::string(language);
}

// The three scenes of the front end, built small: the first-run screen ("FirstRun"), the main
// menu and an empty "GamePlay". Each holds an event system and the sound and localization
// managers, as the real scenes get them from the first one.
struct FrontEnd {
    FrontEnd() {
        SoundManager::resetStatics();
        LocalizationManager::resetStatics();
        DailyRewardClock::resetClassValues();
        registerSynthClips(engine.resources());
        for (std::string_view language : kLanguageFiles) {
            engine.resources().addText(std::string(kLocalizationFolder) + std::string(language),
                                       R"({"items":[{"key":")" + std::string(kProbeKey) +
                                           R"(","value":")" + probeTextOf(language) + R"("}]})");
        }
        for (int i = 1; i <= 5; ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = "loading " + std::to_string(i);
            engine.resources().addSprite("Loading/" + std::to_string(i), sprite);
        }
        for (int i = 0; i < 6; ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = "wheel " + std::to_string(i);
            wheel[static_cast<std::size_t>(i)] = sprite;
        }
        engine.app().clock().set(kToday);
        engine.registerScene("MainMenu", [this](engine::Scene& s) { buildMainMenu(s); });
        engine.registerScene("FirstRun", [this](engine::Scene& s) { buildFirstRun(s); });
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
    std::array<std::shared_ptr<const engine::Sprite>, 6> wheel;

    // ---- Main menu ----
    engine::Ref<MainMenuController> menu;
    engine::Ref<TimeCounter> countdown;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Object> malePreview, femalePreview;

    // ---- First-run screen ----
    engine::Ref<PrivcyController> privacy;
    engine::Ref<engine::Dropdown> languageList;

private:
    static engine::Slider& switchSlider(engine::Object& parent, std::string name) {
        auto& slider = engine::createRectChild(parent, std::move(name)).add<engine::Slider>();
        slider.setWholeNumbers(true);
        return slider;
    }
    static engine::Object& hidden(engine::Object& object) {
        object.setActive(false);
        return object;
    }

    void addManagers(engine::Scene& scene) {
        engine::Object& managers = scene.createObject("Managers");
        managers.add<LocalizationManager>();
        managers.add<engine::AudioSource>();
        assignSynthClips(managers.add<SoundManager>(), engine.resources());
        scene.createObject("EventSystem").add<engine::EventSystem>();
    }

    void buildMainMenu(engine::Scene& scene) {
        addManagers(scene);
        engine::Object& canvas = engine::createCanvas(scene, "Canvas", {800, 600});
        engine::Object& holder = scene.createObject("MainMenuController");
        MainMenuController& m = holder.add<MainMenuController>();
        TimeCounter& t = holder.add<TimeCounter>();
        scene.createObject("DailyReward").add<DailyRewardClock>();

        engine::Object& panel = engine::createRectChild(canvas, "CloseThings");
        m.CloseThings = panel;
        malePreview = engine::createRectChild(panel, "Male");
        femalePreview = engine::createRectChild(panel, "Female");
        m.DailyRewardButton =
            engine::createRectChild(panel, "DailyRewardButton").add<engine::Button>();
        m.SoundHandler = switchSlider(panel, "SoundHandler");
        m.ControlHandler = switchSlider(panel, "ControlHandler");
        m.PickItemHandler = switchSlider(panel, "PickItemHandler");
        m.Genderslider = switchSlider(panel, "Genderslider");
        m.Volumeslider = engine::createRectChild(panel, "Volumeslider").add<engine::Slider>();
        auto& languages =
            engine::createRectChild(panel, "LanguageDropDown").add<engine::Dropdown>();
        languages.setOptions(
            {"English", "Español", "中文", "Português", "Русский", "Français", "Tiếng Việt"});
        languages.onValueChanged().add([&m](int) { m.languageControl(); });
        m.LanguageDropDown = languages;

        m.ExitDlg = hidden(engine::createRectChild(canvas, "ExitDlg"));
        engine::Object& graphics = hidden(engine::createRectChild(canvas, "Graphicdlg"));
        m.Graphicdlg = graphics;
        auto& quality = engine::createRectChild(graphics, "Quality").add<engine::Dropdown>();
        quality.setOptions({"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"});
        quality.onValueChanged().add([&m](int) { m.OnGraphicSetting(); });
        m.dropdwn = quality;

        engine::Object& spin = hidden(engine::createRectChild(canvas, "SpinDlg"));
        m.SpinDlg = spin;
        m.SpinChangeImage = engine::createRectChild(spin, "Wheel").add<engine::Image>();
        m.ModelDaily = hidden(engine::createRectChild(spin, "ModelDaily"));
        m.ModelDaily1 = hidden(engine::createRectChild(spin, "ModelDaily1"));
        m.SpinSprites.assign(wheel.begin(), wheel.end());

        engine::Object& loading = hidden(engine::createRectChild(canvas, "LoadingImage"));
        m.LoadingImage = loading.add<engine::Image>();
        m.LoadingFill = engine::createRectChild(loading, "LoadingFill").add<engine::Image>();
        m.HintTextLoading = engine::createRectChild(loading, "HintTextLoading").add<engine::Text>();
        m.BirdSound = scene.createObject("BirdSound");

        t.TimerText = engine::createRectChild(panel, "TimerText").add<engine::Text>();
        menu = m;
        countdown = t;
        timerText = t.TimerText;
    }

    void buildFirstRun(engine::Scene& scene) {
        addManagers(scene);
        engine::Object& canvas = engine::createCanvas(scene, "Canvas", {800, 600});
        PrivcyController& p = scene.createObject("PrivcyController").add<PrivcyController>();
        engine::Object& dialog = hidden(engine::createRectChild(canvas, "PrivcyDlg"));
        p.PrivcyDlg = dialog;
        p.Gender = switchSlider(dialog, "Gender");
        auto& languages = engine::createRectChild(dialog, "Languages").add<engine::Dropdown>();
        languages.setOptions({"ENGLISH", "SPANISH", "CHINESE", "PROTEGUES", "RUSSIAN", "FRENCH",
                              "VIETNAMESE", "KLINGON"});
        languages.onValueChanged().add([&p](int) { p.languageControl(); });
        engine::Object& loading = hidden(engine::createRectChild(canvas, "Loading"));
        loading.add<engine::Image>();
        p.Loading = loading;
        privacy = p;
        languageList = languages;
    }
};

struct FrontEndTest : ::testing::Test, FrontEnd {};

}  // namespace frontend_test
