#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/services/localization/LocalizationManager.h"

// An engine with two small language files of the test's own and a manager brought up by a first
// scene, "Boot", the way the first-run screen brings one up for the whole run.
class LocalizationFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        engine::resetClassValues();
        engine.log().setEcho(false);
        engine.resources().addText("Localization/English", R"({"items": [
            {"key": "menu.newGame", "value": "New Game"},
            {"key": "english.only", "value": "Only in English"},
            {"key": "hint3", "value": "Hint three"}
        ]})");
        engine.resources().addText("Localization/Spanish", R"({"items": [
            {"key": "menu.newGame", "value": "Nueva partida"},
            {"key": "hint3", "value": "Consejo tres"}
        ]})");
        engine.registerScene("Boot", [](engine::Scene& scene) { addManager(scene); });
        engine.loadScene("Boot");
        engine.frame(kFrame);
        ASSERT_NE(LocalizationManager::instance.get(), nullptr);
    }

    static LocalizationManager& addManager(engine::Scene& scene) {
        return scene.createObject("LocalizationManager").add<LocalizationManager>();
    }
    LocalizationManager& manager() { return *LocalizationManager::instance; }

    engine::Engine engine;
};
