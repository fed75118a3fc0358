#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/InventoryTemplates.h"
#include "content/scenes/island/Island.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/ItemAssets.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"
#include "tests/support/ShippedAssets.h"

// The island alone, with no gameplay controller: around it only what its behaviours look up in
// the canvas (the main inventory panel the player's PlayerInventory names, the gathering notices
// "WoodCut" and the fire control "Button-Fire" with its five gauges). The real item database is
// used.
struct IslandScene : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;
    Island island;

    void SetUp() override {
        engine::resetClassValues();
        engine.log().setEcho(false);
        useShippedAssets(engine);
        registerItemAssets(engine);
        registerInventoryTemplates(engine.resources());
        engine.registerScene("GamePlay", [this](engine::Scene& s) { build(s); });
        ASSERT_TRUE(engine.loadScene("GamePlay"));
        seconds(0.6);
    }
    void TearDown() override { engine::resetClassValues(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // Every object of the scene, shown or hidden, that passes the test.
    template <class Test>
    std::vector<engine::Object*> all(Test test) {
        std::vector<engine::Object*> found;
        engine.activeScene().visit([&](engine::Object& o) {
            if (test(o))
                found.push_back(&o);
            return false;
        });
        return found;
    }
    engine::Object& named(std::string_view name) {
        const auto found = all([&](engine::Object& o) { return o.name() == name; });
        EXPECT_FALSE(found.empty()) << name;
        return *found.front();
    }
    // How many of the item the main inventory holds, over all its stacks.
    int count(std::string_view name) {
        int total = 0;
        const engine::Object* slots = PlayerInventory::mainInventoryOf(engine)->SlotContainer.get();
        for (std::size_t i = 0; i < slots->childCount(); ++i) {
            if (const auto item = slot_icons::itemIn(*slots->child(i));
                item && item->itemName == name)
                total += item->itemValue;
        }
        return total;
    }

private:
    void build(engine::Scene& s) {
        island = buildIsland(s);
        engine::Object& canvas = engine::createCanvas(s, "Canvas", {1280, 720});
        canvas.setTag("Canvas");
        Inventory& main = buildInventoryPanel(
            canvas, {.name = "Inventory", .tag = "MainInventory", .width = 5, .height = 5});
        island.player->get<PlayerInventory>()->inventory = main.object();
        engine::Object& notices = engine::createRectChild(canvas, "WoodCut");
        for (const char* name : {"WoodNotice", "StoneNotice", "CoconutNotice"})
            engine::createRectChild(notices, name).setActive(false);
        engine::Object& fire = engine::createRectChild(canvas, "Button-Fire");
        for (int overlay = 0; overlay < 5; ++overlay) {
            engine::Object& o = engine::createRectChild(fire, "Overlay" + std::to_string(overlay));
            engine::createRectChild(o, "Gauge").add<engine::Image>().setFillAmount(1);
        }
    }
};
