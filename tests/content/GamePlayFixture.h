#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/RegisterScenes.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/SlotIcons.h"
#include "tests/support/InventoryUnits.h"
#include "tests/support/ShippedAssets.h"

// The real "GamePlay" scene over the real assets, driven like a player: taps go in as pointer
// events at the centre of a widget and through the event system.
struct GamePlayFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;

    void SetUp() override {
        engine::resetClassValues();
        engine.log().setEcho(false);
        useShippedAssets(engine);
        registerScenes(engine);
    }
    void TearDown() override { engine::resetClassValues(); }

    // Loads the scene and lets the main inventory finish restoring its saved list.
    void load() {
        ASSERT_TRUE(engine.loadScene(kGamePlayScene));
        seconds(0.6);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::PrefStore& prefs() { return engine.prefs(); }
    GameController& controller() { return *engine.findOfType<GameController>(true); }
    // The object of that name in the scene, shown or not.
    engine::Object& named(std::string_view name) {
        engine::Object* found = nullptr;
        engine.activeScene().visit([&](engine::Object& o) {
            found = o.name() == name ? &o : nullptr;
            return found != nullptr;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string textOf(std::string_view name) { return named(name).get<engine::Text>()->text(); }
    Inventory& inventory() { return *controller()._inventory; }

    // Down and up at the widget's centre, which must be the widget or lie inside it.
    void tap(std::string_view name) {
        engine::Object& target = named(name);
        auto* events = engine::EventSystem::find(engine);
        ASSERT_NE(events, nullptr);
        const auto screen = target.get<engine::RectTransform>()->screenRect();
        ASSERT_TRUE(screen) << name << " is not on a canvas";
        const engine::Vec2 centre = screen->center();
        const engine::Object* hit = events->raycast(centre);
        ASSERT_TRUE(hit && (hit == &target || hit->isDescendantOf(target)))
            << name << " is covered by " << (hit ? hit->path() : "nothing");
        events->input().pointerDown(engine::Input::kMouse, engine::PointerButton::Primary, centre);
        frames(1);
        events->input().pointerUp(engine::Input::kMouse, engine::PointerButton::Primary, centre);
        frames(1);
    }
    void pressKey(engine::KeyCode key) {
        auto& input = engine::EventSystem::find(engine)->input();
        input.keyDown(key);
        frames(1);
        input.keyUp(key);
        frames(1);
    }

    // Puts a stack into the first empty slot of the main inventory without saving.
    void give(std::int32_t id, std::int32_t amount) {
        inventory().addItemToInventoryStorage(id, amount);
        inventory().updateItemList();
    }
    // How many of the item the main inventory holds, over all its stacks.
    int count(const std::string& name) { return unitsIn(inventory(), name); }
};
