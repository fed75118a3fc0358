/*
 * Follows items between a storage box, its panel and the saved DataStorage list. A press on
 * openstorage starts a wait, after which the box's storageItems fill the panel's slots; another
 * press or walking out of reach closes it, and what is left in the slots becomes the box's list
 * again. Time passes only through the frames a test runs, so each one controls exactly how far a
 * wait has got. Stacks are compared as "Name:amount" strings, which checks order, split and
 * amounts together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/inventory/JsonHelper.h"
#include "tests/game/inventory/InventoryScene.h"

namespace {

using namespace inventory_test;
using Stacks = std::vector<std::string>;

struct StorageInventoryTest : ::testing::Test {
    InventoryScene scene;

    // The box starts from a saved list of Wood 4, Stone 9 and Rope 12 (over Rope's limit of 10).
    void SetUp() override {
        const auto database = smallItemDatabase();
        std::vector<std::shared_ptr<Item>> stored;
        // The first entry spells out std::pair so that the list's element type can be deduced from
        // it; the others are converted to that type.
        for (auto [id, amount] : {std::pair{Wood, 4}, {Stone, 9}, {Rope, 12}}) {
            stored.push_back(database->getItemByID(id));
            stored.back()->itemValue = amount;
        }
        // The list has to be saved before the scene opens, because the box takes its items from it
        // while starting.
        scene.prefs().setString("DataStorage", JsonHelper::ToJson(stored));
        scene.open();
        scene.restore();
    }

    StorageInventory& box() { return *scene.box; }
    engine::Object& panel() { return scene.storage->object(); }
    Stacks shown() { return InventoryScene::stacksOf(*scene.storage); }
    static Stacks namesOf(const std::vector<std::shared_ptr<Item>>& items) {
        Stacks names;
        for (const auto& item : items)
            names.push_back(item->itemName + ":" + std::to_string(item->itemValue));
        return names;
    }
    // Counts units regardless of how they are split, so Rope:12 and Rope:10 with Rope:2 are equal
    // here.
    static std::int32_t unitsIn(const std::vector<std::shared_ptr<Item>>& items) {
        std::int32_t units = 0;
        for (const auto& item : items)
            units += item->itemValue;
        return units;
    }
    // The frame is part of the move: reach is checked against the new position only when the scene
    // runs.
    void walkTo(float x) {
        scene.player->transform().setPosition({x, 0, 0});
        scene.frame();
    }
    // Runs frames of 0.1 s for this many game seconds.
    void wait(double seconds) {
        // The small tolerance absorbs rounding. Nine steps of 0.1 add up to 0.8999999999999999, so
        // without it wait(0.9) would run a tenth frame and reach the moment the panel opens.
        for (double waited = 0; waited < seconds - 1e-9; waited += 0.1)
            scene.frame(0.1);
    }
};

TEST_F(StorageInventoryTest, TheButtonShowsWithinReach) {
    // The limit itself is within reach: 3 shows the button and 3.01 does not. -2.5 shows that the
    // distance counts and not the side.
    const struct {
        float x;
        bool shown;
    } rows[] = {{1, true}, {3, true}, {3.01f, false}, {10, false}, {-2.5f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        walkTo(row.x);
        EXPECT_EQ(scene.storageButton->activeSelf(), row.shown);
    }
}

TEST_F(StorageInventoryTest, APressOpensThePanelAfterTheWaitWithTheBoxsItems) {
    // Loading leaves the Rope stack of 12 whole. It is split only when the panel is filled.
    EXPECT_EQ(namesOf(box().storageItems), (Stacks{"Wood:4", "Stone:9", "Rope:12"}));
    box().openstorage();
    wait(0.9);
    EXPECT_FALSE(panel().activeSelf());
    wait(0.2);
    ASSERT_TRUE(panel().activeSelf());
    // A stack over the item's limit comes out as a full stack and the rest.
    EXPECT_EQ(shown(), (Stacks{"Wood:4", "Stone:9", "Rope:10", "Rope:2"}));
    EXPECT_EQ(scene.storage->ItemsInInventory.size(), 4u);
    EXPECT_TRUE(StorageInventory::storageflag);
    // Filling the panel saves nothing.
    EXPECT_FALSE(scene.prefs().hasKey("DataInventory"));

    box().openstorage();
    EXPECT_FALSE(panel().activeSelf());
    // Closing takes the list back from the slots, so the split made by the panel stays: Rope:12
    // has become two stacks. This holds right after the press, whereas the slots are checked as
    // empty only after a frame.
    EXPECT_EQ(namesOf(box().storageItems), (Stacks{"Wood:4", "Stone:9", "Rope:10", "Rope:2"}));
    scene.frame();
    EXPECT_EQ(shown(), Stacks{});
}

TEST_F(StorageInventoryTest, ASecondPressDuringTheWaitKeepsTheBoxClosed) {
    box().openstorage();
    wait(0.5);
    box().openstorage();
    wait(2);
    EXPECT_FALSE(panel().activeSelf());
    // Rope:12 is still one stack, which shows that the panel was never filled and read back.
    EXPECT_EQ(namesOf(box().storageItems), (Stacks{"Wood:4", "Stone:9", "Rope:12"}));
}

// The presses ask for open, closed and open again, so the first and the last wait both end while
// the box should be open. A second filling would show up as doubled stacks.
TEST_F(StorageInventoryTest, TwoWaitsThatBothEndOpenFillThePanelOnce) {
    box().openstorage();
    wait(0.3);
    box().openstorage();
    box().openstorage();
    wait(2);
    ASSERT_TRUE(panel().activeSelf());
    EXPECT_EQ(shown(), (Stacks{"Wood:4", "Stone:9", "Rope:10", "Rope:2"}));
}

TEST_F(StorageInventoryTest, WalkingAwayClosesThePanelAndTheBoxKeepsWhatIsLeft) {
    box().openstorage();
    wait(1.1);
    ASSERT_TRUE(panel().activeSelf());
    scene.main->openInventory();
    // Two stacks dragged into the main inventory.
    for (std::size_t slot : {0u, 2u}) {
        engine::Object* icon = scene.storage->SlotContainer->child(slot)->child(0);
        // Giving the icon a new parent is the whole move. Both inventories are then judged by what
        // their slots hold.
        icon->setParent(scene.main->SlotContainer->child(slot));
    }
    walkTo(5);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(box().showStorage);
    EXPECT_FALSE(scene.storageButton->activeSelf());
    EXPECT_EQ(namesOf(box().storageItems), (Stacks{"Stone:9", "Rope:2"}));
    EXPECT_EQ(InventoryScene::stacksOf(*scene.main), (Stacks{"Wood:4", "Rope:10"}));
    EXPECT_EQ(shown(), Stacks{});
}

// The frame inside walkTo sees the player out of reach while the wait is still running, and the
// later two seconds must not open the panel.
TEST_F(StorageInventoryTest, WalkingAwayDuringTheWaitCancelsTheOpening) {
    box().openstorage();
    walkTo(5);
    wait(2);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(namesOf(box().storageItems), (Stacks{"Wood:4", "Stone:9", "Rope:12"}));
}

// Four Axes join the three saved stacks, and Rope splits in two, so eight stacks meet six slots.
// After closing, the box holds the six that were shown.
TEST_F(StorageInventoryTest, MoreStoredStacksThanSlotsDropTheExtraOnesWhenTakenBack) {
    for (int i = 0; i < 4; ++i)
        box().storageItems.push_back(scene.main->itemDatabase->getItemByID(Axe));
    box().openstorage();
    wait(1.1);
    EXPECT_EQ(shown().size(), 6u);
    box().openstorage();
    EXPECT_EQ(box().storageItems.size(), 6u);
}

// 25 units come out as 10, 10 and 5. With 70 units the six slots take 60, and the remaining 10 are
// named in a warning and stay in the box.
TEST_F(StorageInventoryTest, StoredStacksOverTheLimitComeOutInFullStacks) {
    // Rope's limit is 10; the panel has 6 slots.
    const struct {
        std::int32_t amount;
        Stacks shown;
        bool told;
    } rows[] = {
        {10, {"Rope:10"}, false},
        {11, {"Rope:10", "Rope:1"}, false},
        {25, {"Rope:10", "Rope:10", "Rope:5"}, false},
        {70, Stacks(6, "Rope:10"), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.amount);
        auto rope = scene.main->itemDatabase->getItemByID(Rope);
        rope->itemValue = row.amount;
        box().storageItems = {rope};
        // Closing and opening again loses no unit: those without a slot stay in the box.
        for (int opening = 0; opening < 2; ++opening) {
            box().openstorage();
            wait(1.1);
            EXPECT_EQ(shown(), row.shown);
            // The log is not cleared between rows, so the row that warns has to stay last.
            EXPECT_EQ(scene.engine.log().contains(engine::LogLevel::Warning, "10 saved units"),
                      row.told);
            box().openstorage();
            wait(0.1);
            EXPECT_EQ(unitsIn(box().storageItems), row.amount);
            // The saved text must hold the same total as the box, including units that found no
            // slot.
            EXPECT_EQ(unitsIn(*JsonHelper::FromJson(scene.prefs().getString("DataStorage"),
                                                    scene.engine.log())),
                      row.amount);
        }
    }
}

TEST_F(StorageInventoryTest, EveryBoxStartsFromTheSavedList) {
    engine::Object& other = scene.engine.activeScene().createObject("SecondBox");
    // Kept inactive while it is set up, so the component starts only after its panel has been
    // assigned.
    other.setActive(false);
    StorageInventory& second = other.add<StorageInventory>();
    second.storageItems.push_back(scene.main->itemDatabase->getItemByID(Axe));
    second.inventory = &panel();
    other.setActive(true);
    // The Axe added before the start is gone: the saved list replaces what the box held and is not
    // added to it.
    EXPECT_EQ(namesOf(second.storageItems), namesOf(box().storageItems));
}

TEST_F(StorageInventoryTest, ADirectDepositIsSavedAsGiven) {
    box().addItemToStorage(Axe, 5);
    EXPECT_EQ(namesOf(box().storageItems), (Stacks{"Wood:4", "Stone:9", "Rope:12", "Axe:5"}));
    const auto saved = nlohmann::json::parse(scene.prefs().getString("DataStorage"));
    ASSERT_EQ(saved["Items"].size(), 4u);
    EXPECT_EQ(saved["Items"][3]["itemValue"], 5);

    // No item has this ID, so the deposit adds no entry and the list stays at four.
    box().addItemToStorage(777, 1);
    EXPECT_EQ(box().storageItems.size(), 4u);
}

// The order matters: once the key has been written it stays, so the add that must not be saved
// comes first. The flag is static and shared by all boxes, and ending on true leaves it in its
// usual state for the tests that follow.
TEST_F(StorageInventoryTest, NoAddIsSavedWhileABoxFillsItsPanel) {
    StorageInventory::storageflag = false;
    scene.main->addItemToInventory(Wood, 1);
    EXPECT_FALSE(scene.prefs().hasKey("DataInventory"));
    StorageInventory::storageflag = true;
    scene.main->addItemToInventory(Wood, 1);
    EXPECT_TRUE(scene.prefs().hasKey("DataInventory"));
}

}  // namespace
