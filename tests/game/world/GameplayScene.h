#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/InventoryTemplates.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/ItemAssets.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GatheringWear.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/world/FireCampHandler.h"
#include "game/world/StoneCut.h"
#include "game/world/TanningRackHandler.h"
#include "game/world/TreeCut.h"
#include "tests/support/InventoryUnits.h"
#include "tests/support/ShippedAssets.h"

// The gameplay scene as the world behaviours meet it: the canvas (tagged "Canvas") with the main
// inventory panel as child 0 (item action buttons as its children 3 and 4), the controller with
// its notification dialog (eight notices, the last with its text) and task-done dialog, the
// player with its vitals and its PlayerInventory naming the main inventory, the gathering notices
// "WoodCut", the fire control "Button-Fire" with five overlays holding a gauge each, and the
// station buttons under "PickupButton". The real item database is used. `extra` adds the test's own
// objects.
struct GameplayScene : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;
    std::function<void(engine::Scene&)> extra;
    // Slots of the main inventory.
    std::int32_t inventoryWidth = 5, inventoryHeight = 5;

    void SetUp() override {
        resetRun();
        engine.log().setEcho(false);
        useShippedAssets(engine);
        registerItemAssets(engine);
        registerInventoryTemplates(engine.resources());
        engine.registerScene("GamePlay", [this](engine::Scene& s) { build(s); });
    }
    void TearDown() override { resetRun(); }

    // Starts a new run from an empty store, as if the game were installed afresh.
    void freshRun() {
        resetRun();
        engine.prefs().deleteAll();
    }
    // Builds the scene and lets the main inventory finish restoring its (empty) saved list.
    void load() {
        ASSERT_TRUE(engine.loadScene("GamePlay"));
        seconds(0.6);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    GameController& controller() { return *engine.findOfType<GameController>(true); }
    Inventory& inventory() { return *canvas().child(0)->get<Inventory>(); }
    engine::Object& canvas() { return *engine.findByTag("Canvas"); }
    FirstPersonPlayer& vitals() { return *engine.findByTag("Player")->get<FirstPersonPlayer>(); }
    engine::Object& notices() { return *controller().ItemCraftNotificationdlg; }
    bool noticeShown(std::size_t k) {
        return notices().activeSelf() && notices().child(k)->activeSelf();
    }
    std::string noticeText() { return controller().NotifcationText->text(); }
    bool taskDone() { return controller().TaskDoneDlg->activeSelf(); }
    engine::Object& gatheringNotice(std::size_t k) {
        return *engine.findByName("WoodCut")->child(k);
    }
    engine::Image& gauge(std::size_t overlay) {
        return *engine.findByName("Button-Fire")->child(overlay)->child(0)->get<engine::Image>();
    }
    engine::Object& stationButton(std::size_t k) {
        return *engine.findByTag("PickupButton")->child(k);
    }

    // Puts a stack into the first empty slot without saving; returns its item.
    std::shared_ptr<Item> give(std::int32_t id, std::int32_t amount) {
        engine::Object* icon = inventory().addItemToInventoryStorage(id, amount);
        inventory().updateItemList();
        return slot_icons::itemOf(icon);
    }
    // How many of the item the main inventory holds, over all its stacks.
    int count(const std::string& name) { return unitsIn(inventory(), name); }
    // Fills every free slot with single bread.
    void fillInventory() {
        while (inventory().ItemsInInventory.size() <
               static_cast<std::size_t>(inventoryWidth * inventoryHeight))
            give(17, 1);
    }

private:
    static void resetRun() { engine::resetClassValues(); }

    static engine::Object& hidden(engine::Object& o) {
        o.setActive(false);
        return o;
    }

    void build(engine::Scene& s) {
        engine::Object& canvasObject = engine::createCanvas(s, "Canvas", {1280, 720});
        canvasObject.setTag("Canvas");
        Inventory& main = buildInventoryPanel(canvasObject, {.name = "Inventory",
                                                             .tag = "MainInventory",
                                                             .width = inventoryWidth,
                                                             .height = inventoryHeight});
        engine::createRectChild(main.object(), "UseButton");
        engine::createRectChild(main.object(), "DeleteButton");
        for (const char* name : {"Storage", "CraftDlg", "Tabs"})
            engine::createRectChild(canvasObject, name);

        GameController& game = s.createObject("GameController").add<GameController>();
        engine::Object& dialog = hidden(engine::createRectChild(canvasObject, "Notification"));
        for (int k = 0; k < 8; ++k)
            hidden(engine::createRectChild(dialog, "Notice" + std::to_string(k)));
        game.ItemCraftNotificationdlg = dialog;
        game.NotifcationText =
            engine::createRectChild(*dialog.child(7), "Text").add<engine::Text>();
        game.TaskDoneDlg = hidden(engine::createRectChild(canvasObject, "TaskDoneDlg"));
        game.InvArrowTutorial = engine::createRectChild(canvasObject, "InvArrow");
        game.ConArrowTutorial = engine::createRectChild(canvasObject, "ConArrow");
        game.AudioBirdVoice = s.createObject("BirdVoice");
        game.RateUsDialoug = engine::createRectChild(canvasObject, "RateUs");

        engine::Object& player = s.createObject("Player");
        player.setTag("Player");
        player.add<FirstPersonPlayer>();
        player.add<PlayerInventory>().inventory = main.object();

        engine::Object& woodCut = engine::createRectChild(canvasObject, "WoodCut");
        for (const char* name : {"WoodNotice", "StoneNotice", "CoconutNotice"})
            hidden(engine::createRectChild(woodCut, name));
        engine::Object& fire = engine::createRectChild(canvasObject, "Button-Fire");
        for (int overlay = 0; overlay < 5; ++overlay) {
            engine::Object& o = engine::createRectChild(fire, "Overlay" + std::to_string(overlay));
            engine::createRectChild(o, "Gauge").add<engine::Image>();
        }
        engine::Object& buttons = engine::createRectChild(canvasObject, "StationButtons");
        buttons.setTag("PickupButton");
        for (const char* name : {"PickUp", "CampfireButton", "TanningButton"})
            hidden(engine::createRectChild(buttons, name));
        if (extra)
            extra(s);
    }
};
