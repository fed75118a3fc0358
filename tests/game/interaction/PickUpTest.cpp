/*
 * Places tagged objects in the world, moves the player along z and runs frames to see when items
 * are picked up, and does the same for a work station's panel. A second fixture adds terrain and a
 * box template, on which the random loot spawners work. Results are read from the main inventory,
 * the saved pick-up mode and the objects left in the scene. Destroyed objects show up as empty
 * references, so the tests hold items by engine::Ref across frames.
 */
#include "engine/core/Engine.h"
#include "engine/physics/Terrain.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/PickUpItem.h"
#include "game/inventory/RandomChestLootSystem.h"
#include "game/inventory/RandomLootSystem.h"
#include "game/inventory/StorageInventory.h"
#include "game/inventory/WorkingStation.h"
#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

// Distances are plain differences in z, as the player and the items stay at x = 0 and y = 0.
struct PickUp : ::testing::Test {
    InteractionScene scene;

    // A world object with the tag, `distance` in front of the player (who stands at the origin).
    engine::Object& lying(const std::string& tag, float distance) {
        // The tag decides which item is picked up; the object's name plays no part in the checks.
        engine::Object& made = scene.engine.activeScene().createObject(tag + " on the ground");
        made.setTag(tag);
        made.transform().setLocalPosition({0, 0, distance});
        made.add<PickUpItem>();
        return made;
    }
    void walkTo(float z) { scene.player->transform().setLocalPosition({0, 0, z}); }
    bool buttonShown() { return scene.pickupButton->activeSelf(); }
    void setMode(std::string_view mode) {
        saved_keys::write(scene.engine.prefs(), saved_keys::PickItemMode, mode);
    }
};

// No mode is saved here, so this is also the behaviour without a setting. With the apple at z = 2
// the player's positions 0, -1.5 and -5 give the distances 2, 3.5 and 7: button shown, hidden, and
// left as it was.
TEST_F(PickUp, ManualModeShowsTheButtonInReachAndTakesTheItemOnRequest) {
    engine::Ref<engine::Object> apple = &lying("Apple", 2);
    scene.frame();
    EXPECT_TRUE(buttonShown());
    walkTo(-1.5f);
    scene.frame();
    EXPECT_FALSE(buttonShown()) << "between 2.5 and 4";
    walkTo(0);
    scene.frame();
    walkTo(-5);
    scene.frame();
    EXPECT_TRUE(buttonShown()) << "beyond 4 the button keeps its state";

    walkTo(0);
    // The flag belongs to the class, not to one controller, and stands for the player's request.
    // Taking the item must clear it, or the next item in reach would be taken unasked.
    GameController::pickupitemflag = true;
    scene.frame(2);
    EXPECT_FALSE(apple);
    EXPECT_FALSE(GameController::pickupitemflag);
    EXPECT_EQ(scene.showAll(Panel::Main), "Apple:1");
}

TEST_F(PickUp, AutomaticModeTakesTheItemInTheSameFrame) {
    setMode("Auto");
    scene.put(Panel::Main, 0, Wood, 2);
    engine::Ref<engine::Object> wood = &lying("Wood", 1);
    // This item carries an amount but no id or name, so the pick-up has to find wood by the tag.
    // The result is 2 + 1 = 3, not 2 + 5 = 7.
    wood->get<PickUpItem>()->item = std::make_shared<Item>();
    wood->get<PickUpItem>()->item->itemValue = 5;
    scene.frame();
    EXPECT_FALSE(wood);
    EXPECT_EQ(scene.showAll(Panel::Main), "Wood:3") << "the database's wood, not the 5 thrown out";
}

TEST_F(PickUp, AFullInventoryLeavesTheItemAndEndsAutomaticMode) {
    setMode("Auto");
    // Twelve swords fill all 4 × 3 slots, and an apple cannot join a stack of swords.
    for (std::size_t i = 0; i < 12; ++i)
        scene.put(Panel::Main, i, Sword, 1);
    engine::Ref<engine::Object> apple = &lying("Apple", 1);
    scene.frame(2);
    EXPECT_TRUE(apple);
    EXPECT_FALSE(GameController::pickupitemflag);
    // The stored text is spelled "Mannual"; a changed spelling would no longer match what is
    // saved.
    EXPECT_EQ(saved_keys::read(scene.engine.prefs(), saved_keys::PickItemMode), "Mannual");
}

TEST_F(PickUp, DirectPickUpTakesOnlyWithinReach) {
    engine::Ref<engine::Object> apple = &lying("Apple", 5);
    scene.frame();
    apple->get<PickUpItem>()->PickupItem();
    scene.frame();
    EXPECT_TRUE(apple) << "out of reach, the item stays";
    // The apple lies at z = 5, so the distance drops from 5 to 2. The frame after the call lets
    // the destruction take effect before the reference is checked.
    walkTo(3);
    apple->get<PickUpItem>()->PickupItem();
    scene.frame();
    EXPECT_FALSE(apple);
    EXPECT_EQ(scene.showAll(Panel::Main), "Apple:1");
}

TEST_F(PickUp, WalkingAwayFromAWorkStationClosesItsPanel) {
    engine::Object& crafting = scene.panel(Panel::Crafting).object();
    // The scene opens every panel, so it is closed first to let the key open it.
    crafting.setActive(false);
    auto& station = scene.engine.activeScene().createObject("Bench").add<WorkingStation>();
    station.openInventory = engine::KeyCode::K;
    station.craftSystem = &crafting;
    scene.frame();
    scene.pressKey(engine::KeyCode::K);
    EXPECT_TRUE(crafting.activeSelf());

    scene.put(Panel::Crafting, 0, Stone, 2);
    // Leaving must also hand the two stones back to the main inventory, as nothing else empties
    // the crafting grid here.
    walkTo(10);
    scene.frame();
    EXPECT_FALSE(crafting.activeSelf());
    EXPECT_EQ(scene.showAll(Panel::Main), "Stone:2");
    walkTo(0);
    scene.pressKey(engine::KeyCode::K);
    EXPECT_TRUE(crafting.activeSelf());
}

// The base fixture's scene already exists when this constructor runs, so terrain and template are
// ready before a test adds a spawner.
struct Loot : PickUp {
    Loot() {
        auto& terrain = scene.engine.activeScene().createObject("Terrain").add<engine::Terrain>();
        terrain.setSize(100, 100);
        scene.engine.resources().addTemplate(
            "Prefabs/Box", [](engine::Scene& s, engine::Object*) -> engine::Object& {
                engine::Object& box = s.createObject("Box");
                box.add<StorageInventory>();
                return box;
            });
    }
    // This is the database the scene itself uses, so changes to its records reach the spawners.
    ItemDataBaseList& database() { return *scene.panel(Panel::Main).itemDatabase; }
};

TEST_F(Loot, SpawnerScattersItemsWithAWorldModelOverTheTerrain) {
    scene.engine.activeScene().createObject("Loot").add<RandomLootSystem>();
    scene.frame();
    const auto placed = scene.engine.findAllOfType<PickUpItem>();
    // Ten is the spawner's own default, as the test sets no amount. ASSERT ends the test here on a
    // wrong count.
    ASSERT_EQ(placed.size(), 10u);
    for (const PickUpItem* item : placed) {
        const engine::Vec3 at = item->object().transform().position();
        // On terrain 100 wide, the bounds 5 and 95 keep a margin of 5 at either edge.
        EXPECT_GE(at.x, 5);
        EXPECT_LE(at.x, 95);
        EXPECT_NE(item->item->itemName, "Nothing") << "the first record is never drawn";
    }
}

TEST_F(Loot, ChestsHoldDrawnItemsWithinTheirStackLimits) {
    auto& chests = scene.engine.activeScene().createObject("Chests").add<RandomChestLootSystem>();
    chests.storageBox = "Prefabs/Box";
    chests.amountOfChest = 3;
    scene.frame();
    const auto boxes = scene.engine.findAllOfType<StorageInventory>();
    ASSERT_EQ(boxes.size(), 3u);
    for (const StorageInventory* box : boxes) {
        // A chest gets 2 to 9 stacks.
        EXPECT_GE(box->storageItems.size(), 2u);
        EXPECT_LT(box->storageItems.size(), 10u);
        for (const auto& item : box->storageItems) {
            EXPECT_GE(item->itemValue, 1);
            // A record whose stack limit is below 1 still allows one unit, hence the max with 1.
            EXPECT_LE(item->itemValue, std::max(item->maxStack, 1));
        }
    }
}

TEST_F(Loot, ADatabaseWithNothingDrawableEndsTheDraws) {
    // The list holds pointers, so the records themselves change despite the const reference. With
    // no model and zero rarity left, neither spawner has anything to draw.
    for (const auto& item : database().itemList) {
        item->itemModel.clear();
        item->rarity = 0;
    }
    scene.engine.activeScene().createObject("Loot").add<RandomLootSystem>();
    auto& chests = scene.engine.activeScene().createObject("Chests").add<RandomChestLootSystem>();
    chests.storageBox = "Prefabs/Box";
    chests.amountOfChest = 2;
    // The frame must come back at all: draws that repeated until they found an item would never
    // end here.
    scene.frame();
    EXPECT_TRUE(scene.engine.findAllOfType<PickUpItem>().empty());
    for (const StorageInventory* box : scene.engine.findAllOfType<StorageInventory>())
        EXPECT_TRUE(box->storageItems.empty());
}

}  // namespace
}  // namespace interaction_test
