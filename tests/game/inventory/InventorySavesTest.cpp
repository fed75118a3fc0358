/*
 * Checks that the main inventory and the storage box survive being written to the settings store
 * as JSON and read back, and that saving also advances certain missions. A save turns the panel's
 * icons into an item list and then into text; a restore runs shortly after the scene opens and
 * fills the slots from that text. Until the restore is over, a flag holds back saving, so tests
 * call open and then restore before they expect a write. A restart is played by a second scene
 * that receives nothing but the saved text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/inventory/InventoryScene.h"

namespace {

using namespace inventory_test;
using Stacks = std::vector<std::string>;

// Writes just the two members that a restore needs, so savedStack(Wood, 3) gives
// {"itemID":45,"itemValue":3}. The name is left out on purpose of the format: ids decide what
// comes back.
std::string savedStack(ItemId id, std::int32_t amount) {
    return R"({"itemID":)" + std::to_string(id) + R"(,"itemValue":)" + std::to_string(amount) + "}";
}

// Adds up the amounts over all stacks, however they are split. The text must be valid JSON with an
// Items array whose elements each have an itemValue; parsing throws otherwise. It is therefore
// used on texts the inventory has saved, not on the damaged inputs.
std::int32_t unitsIn(const std::string& saved) {
    const auto json = nlohmann::json::parse(saved);
    std::int32_t units = 0;
    for (const auto& item : json["Items"])
        units += item["itemValue"].get<std::int32_t>();
    return units;
}

// The scene is not opened here, because some tests must put a saved text in the store before the
// scene loads.
struct InventorySavesTest : ::testing::Test {
    InventoryScene scene;
    Inventory& main() { return *scene.main; }
    std::string saved() { return scene.prefs().getString("DataInventory"); }
    // A scene that starts from this saved inventory text, restored.
    static void restoreInto(InventoryScene& fresh, const std::string& text) {
        // The text goes in before the scene opens, so that it is there when the delayed restore
        // reads it.
        fresh.prefs().setString("DataInventory", text);
        fresh.open();
        fresh.restore();
    }
};

// Slots 0 and 3 are filled, and the stacks come back in slots 0 and 1: the save keeps the order of
// the stacks but not their slot numbers.
TEST_F(InventorySavesTest, SavedStacksComeBackInOrderWithGapsClosed) {
    scene.open();
    scene.restore();
    scene.place(main(), 0, Wood, 3);
    scene.place(main(), 3, Stone, 12);
    main().updateDataBaseStroage();

    const auto json = nlohmann::json::parse(saved());
    ASSERT_EQ(json["Items"].size(), 2u);
    EXPECT_EQ(json["Items"][0]["itemName"], "Wood");
    EXPECT_EQ(json["Items"][1]["itemValue"], 12);
    // The text is compact, without spaces between its members.
    EXPECT_EQ(saved().find(' '), std::string::npos);
    // The save list is the panel's very items, shared with every panel by its path.
    const auto list = scene.engine.resources().loadData<ItemDataBaseList>("InventoryStorage");
    EXPECT_EQ(list, scene.storage->inventStroage);
    ASSERT_EQ(list->itemList.size(), 2u);
    // Both pointers must be the same object, so a change to an item in the panel is visible
    // through the shared list as well.
    EXPECT_EQ(list->itemList[1], InventoryScene::itemAt(main(), 3));

    // This scene has its own engine and settings store; the text passed in is the sole link to the
    // first one.
    InventoryScene restarted;
    restoreInto(restarted, saved());
    EXPECT_EQ(InventoryScene::stacksOf(*restarted.main), (Stacks{"Wood:3", "Stone:12"}));
    EXPECT_EQ(InventoryScene::itemAt(*restarted.main, 1)->itemName, "Stone");
}

// An empty inventory saves as an empty list. Saving twice without a change gives identical text,
// which shows that the shared list is rebuilt for each save and not appended to.
TEST_F(InventorySavesTest, SavesReplaceTheWholeTextAndRepeatThemselves) {
    scene.open();
    scene.restore();
    main().updateDataBaseStroage();
    EXPECT_EQ(saved(), R"({"Items":[]})");
    scene.place(main(), 2, Rope, 4);
    main().updateDataBaseStroage();
    const std::string once = saved();
    main().updateDataBaseStroage();
    EXPECT_EQ(saved(), once);
    EXPECT_EQ(nlohmann::json::parse(once)["Items"].size(), 1u);
}

// Each row gives a saved text, the stacks it must restore to, and the units the next save must
// hold. Amounts over an item's limit are split, so 35 Rope with a limit of 10 becomes 10, 10, 10
// and 5. Amounts of zero or below come back as 1, unknown ids and elements that are not items are
// skipped, and unreadable texts restore nothing.
TEST_F(InventorySavesTest, RestoreTakesIdsAndAmountsFromWhateverWroteTheText) {
    // 26 stacks for 25 slots: the last one is dropped.
    std::string tooMany = R"({"Items":[)";
    Stacks firstTwentyFive;
    // Stone and Wood alternate, and entry i holds i + 1 units, so a lost or swapped stack changes
    // the result. The first 25 entries add up to 1 + 2 + ... + 25 = 325 units, and the 26th is
    // left out of the expected stacks.
    for (int i = 0; i < 26; ++i) {
        const bool wood = i % 2 == 1;
        tooMany += (i ? "," : "") + savedStack(wood ? Wood : Stone, i + 1);
        if (i < 25)
            firstTwentyFive.push_back((wood ? "Wood:" : "Stone:") + std::to_string(i + 1));
    }
    tooMany += "]}";
    // 24 stacks and 25 units of Rope (limit 10): one full stack finds the last slot.
    std::string almostFull = R"({"Items":[)";
    Stacks fullAfter;
    for (int i = 0; i < 24; ++i) {
        almostFull += (i ? "," : "") + savedStack(Wood, 1);
        fullAfter.push_back("Wood:1");
    }
    fullAfter.push_back("Rope:10");
    // In the row without room, 24 Wood and 10 Rope are visible, yet 49 units are expected in the
    // next save: the 15 Rope that found no slot are still written.
    const struct {
        std::string label;
        std::string text;
        Stacks restored;
        // In the next save: the units restored, those that found no slot included.
        std::int32_t units;
    } rows[] = {
        {"another writer: pretty-printed, members reordered and missing",
         "{\n  \"Items\": [\n    {\n      \"itemValue\": 9,\n      \"rarity\": 3,\n      "
         "\"itemID\": "
         "45,\n      \"itemName\": \"Log\"\n    },\n    {\"extra\": [1, 2], \"itemID\": 43}\n  "
         "]\n}\n",
         {"Wood:9", "Stone:1"},
         10},
        {"within the stack limit",
         "{\"Items\":[" + savedStack(Leather, 17) + "]}",
         {"Leather:17"},
         17},
        {"exactly the stack limit", "{\"Items\":[" + savedStack(Rope, 10) + "]}", {"Rope:10"}, 10},
        {"one over the stack limit: a full stack and the rest",
         "{\"Items\":[" + savedStack(Leather, 21) + "," + savedStack(Axe, 2) + "]}",
         {"Leather:20", "Leather:1", "Axe:1", "Axe:1"},
         23},
        {"several stacks' worth, order kept",
         "{\"Items\":[" + savedStack(Rope, 35) + "," + savedStack(Wood, 2) + "]}",
         {"Rope:10", "Rope:10", "Rope:10", "Rope:5", "Wood:2"},
         37},
        {"no room for the rest", almostFull + "," + savedStack(Rope, 25) + "]}", fullAfter, 49},
        {"no units",
         "{\"Items\":[" + savedStack(Wood, 0) + "," + savedStack(Stone, -4) + "]}",
         {"Wood:1", "Stone:1"},
         2},
        {"an id the database does not hold",
         "{\"Items\":[" + savedStack(Wood, 2) + "," + savedStack(ItemId{777}, 5) + "," +
             savedStack(Rope, 3) + "]}",
         {"Wood:2", "Rope:3"},
         5},
        {"elements that are not items",
         R"({"Items":[7,"x",null,{"itemID":48,"itemValue":5}]})",
         {"Screw:5"},
         5},
        {"more stacks than slots", tooMany, firstTwentyFive, 325},
        {"no Items", R"({"Things":[]})", {}, 0},
        {"not a text of this format", "[1,2,3]", {}, 0},
        {"damaged", R"({"Items":[{"itemID":45,"itemValue":3},)", {}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // A new scene for each row keeps slots, lists and settings of one case out of the next.
        InventoryScene fresh;
        restoreInto(fresh, row.text);
        EXPECT_EQ(InventoryScene::stacksOf(*fresh.main), row.restored);
        // The restore itself never writes: a damaged text stays until the next real save.
        EXPECT_EQ(fresh.prefs().getString("DataInventory"), row.text);
        // The restore has to end even on a damaged text; if the flag stayed set, the save below
        // would be held back.
        EXPECT_FALSE(fresh.main->isFetch);
        // A save and a reload lose no unit.
        fresh.main->updateDataBaseStroage();
        const std::string resaved = fresh.prefs().getString("DataInventory");
        EXPECT_EQ(unitsIn(resaved), row.units);
        // The second round restores from the inventory's own output, so splitting, raising to 1
        // and carrying units without a slot must all settle after one pass and not change the
        // totals again.
        InventoryScene reloaded;
        restoreInto(reloaded, resaved);
        EXPECT_EQ(InventoryScene::stacksOf(*reloaded.main), row.restored);
        reloaded.main->updateDataBaseStroage();
        EXPECT_EQ(unitsIn(reloaded.prefs().getString("DataInventory")), row.units);
    }
}

TEST_F(InventorySavesTest, AnUnknownIdAndADamagedTextAreLogged) {
    {
        InventoryScene fresh;
        restoreInto(fresh, "{\"Items\":[" + savedStack(ItemId{777}, 5) + "]}");
        EXPECT_TRUE(fresh.engine.log().contains(engine::LogLevel::Warning, "no item 777"));
    }
    {
        // Units over the limit that find no slot are told of, never dropped in silence.
        InventoryScene fresh;
        std::string text = R"({"Items":[)";
        for (int i = 0; i < 24; ++i)
            text += savedStack(Wood, 1) + ",";
        // The 24 Wood stacks leave a single slot. Of the 25 Rope, 10 fill it and 15 are left over,
        // which is the number the warning must name.
        restoreInto(fresh, text + savedStack(Rope, 25) + "]}");
        EXPECT_TRUE(fresh.engine.log().contains(engine::LogLevel::Warning, "15 saved units"));
    }
    InventoryScene fresh;
    restoreInto(fresh, R"({"Items":[)");
    EXPECT_TRUE(fresh.engine.log().contains(engine::LogLevel::Error, "damaged"));
}

// Saving during the wait would replace the stored text with an inventory that lacks the stacks
// still to be restored, and they would be lost.
TEST_F(InventorySavesTest, NothingIsSavedWhileTheRestoreRuns) {
    const std::string before =
        "{\"Items\":[" + savedStack(Wood, 5) + "," + savedStack(Stone, 2) + "]}";
    scene.prefs().setString("DataInventory", before);
    scene.open();
    ASSERT_TRUE(main().isFetch);
    // A producer during the wait: its units stay, but the half-restored inventory is not saved.
    EXPECT_TRUE(main().addProducedItem(Rope, 2));
    // The second addition joins the first, so the panel holds one stack, Rope:3.
    EXPECT_TRUE(main().addProducedItem(Rope, 1));
    main().updateDataBaseStroage();
    EXPECT_EQ(saved(), before);

    scene.restore();
    EXPECT_FALSE(main().isFetch);
    // The units produced during the wait keep their slot, and the restored stacks follow after
    // them.
    EXPECT_EQ(InventoryScene::stacksOf(main()), (Stacks{"Rope:3", "Wood:5", "Stone:2"}));
    EXPECT_EQ(saved(), before);
    // With the restore over, addProducedItem saves by itself. The new Wood joins the stack of 5,
    // so there are still three stacks.
    main().addProducedItem(Wood, 1);
    EXPECT_EQ(nlohmann::json::parse(saved())["Items"].size(), 3u);
}

// Each save looks for one stack that reaches the current mission's goal: 20 apples at mission 7, 5
// leather at 18, 5 screws at 25. Larger stacks count too, but 15 and 12 apples do not, since
// stacks are judged one by one. A met goal raises the mission by one and shows the dialog.
TEST_F(InventorySavesTest, OneStackAtTheThresholdMeetsTheMissionGoal) {
    const struct {
        std::string label;
        std::int32_t mission;
        std::vector<std::pair<ItemId, std::int32_t>> stacks;
        bool met;
    } rows[] = {
        {"20 apples", 7, {{Apple, 20}}, true},
        {"stacks are not added together", 7, {{Apple, 15}, {Apple, 12}}, false},
        {"19 apples then 1", 7, {{Apple, 19}, {Wood, 3}, {Apple, 1}}, false},
        {"apples after other stacks", 7, {{Wood, 3}, {Apple, 25}}, true},
        {"5 leather", 18, {{Leather, 5}}, true},
        {"4 leather", 18, {{Leather, 4}}, false},
        {"5 screws", 25, {{Screw, 5}}, true},
        {"apples at a mission without that goal", 8, {{Apple, 30}}, false},
        {"the wrong item", 18, {{Screw, 9}}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        InventoryScene fresh;
        fresh.open();
        fresh.restore();
        // The scene starts at mission 5, so the row's mission has to be stored before the save
        // that checks it.
        saved_keys::write(fresh.prefs(), saved_keys::Mission, row.mission);
        std::size_t slot = 0;
        for (const auto& [id, amount] : row.stacks)
            fresh.place(*fresh.main, slot++, id, amount);
        fresh.main->updateDataBaseStroage();
        EXPECT_EQ(saved_keys::read(fresh.prefs(), saved_keys::Mission),
                  row.met ? row.mission + 1 : row.mission);
        EXPECT_EQ(fresh.taskDone->activeSelf(), row.met);
        // The nested object in the dialog is shown for mission 25 alone.
        EXPECT_EQ(fresh.taskDone->child(0)->child(0)->activeSelf(), row.met && row.mission == 25);
        // Meeting a goal uses up nothing: all the stacks are still in the saved text.
        EXPECT_EQ(nlohmann::json::parse(fresh.prefs().getString("DataInventory"))["Items"].size(),
                  row.stacks.size());
    }
}

// The 20 apples that met mission 7 must not linger in any count. If they did, the single Leather
// at mission 18 would pass the threshold of 5 and the mission would move to 19.
TEST_F(InventorySavesTest, AMetGoalDoesNotCountTowardsTheNextOne) {
    scene.open();
    scene.restore();
    saved_keys::write(scene.prefs(), saved_keys::Mission, 7);
    scene.place(main(), 0, Apple, 20);
    main().updateDataBaseStroage();
    ASSERT_EQ(saved_keys::read(scene.prefs(), saved_keys::Mission), 8);

    main().deleteAllItems();
    scene.frame();
    saved_keys::write(scene.prefs(), saved_keys::Mission, 18);
    scene.place(main(), 0, Leather, 1);
    main().updateDataBaseStroage();
    EXPECT_EQ(saved_keys::read(scene.prefs(), saved_keys::Mission), 18);
}

// The storage list only while its panel shows the box; the main inventory's icons stay while it is
// closed (the hotbar's twins live there), so its list is saved either way.
TEST_F(InventorySavesTest, OpenPanelsRebuildAndSaveTheirLists) {
    scene.open();
    scene.restore();
    scene.place(*scene.storage, 1, Stone, 6);
    scene.place(main(), 0, Wood, 2);
    // Storage is open and the main inventory closed in this first half; the second half reverses
    // that.
    scene.storage->openInventory();
    main().PlayerStorageUpdateList();
    EXPECT_TRUE(scene.engine.log().contains(engine::LogLevel::Debug, "Update Storage Data"));
    EXPECT_EQ(nlohmann::json::parse(saved())["Items"][0]["itemName"], "Wood");
    const auto storage = nlohmann::json::parse(scene.prefs().getString("DataStorage"));
    ASSERT_EQ(storage["Items"].size(), 1u);
    EXPECT_EQ(storage["Items"][0]["itemName"], "Stone");

    scene.storage->closeInventory();
    main().openInventory();
    scene.place(*scene.storage, 0, Rope, 1);
    scene.place(main(), 1, Stone, 1);
    main().PlayerStorageUpdateList();
    EXPECT_EQ(nlohmann::json::parse(saved())["Items"].size(), 2u);
    // The Rope placed after closing is not picked up: the storage text still holds the one Stone
    // stack from the earlier save, where a rebuild would have given two.
    EXPECT_EQ(nlohmann::json::parse(scene.prefs().getString("DataStorage"))["Items"].size(), 1u);
}

TEST_F(InventorySavesTest, TheStorageListReadsBackWithADebugLinePerItem) {
    scene.open();
    scene.restore();
    // The storage list is filled directly through its shared resource, without icons in the panel,
    // so this test covers writing and reading the list apart from rebuilding it.
    auto& list = *scene.engine.resources().loadData<ItemDataBaseList>("PlayerStorage");
    list.itemList = {main().itemDatabase->getItemByID(Wood)};
    list.itemList[0]->itemValue = 3;
    main().SaveStorageData();
    // Reading goes into LoadStorageList, a separate list from the shared one that was saved.
    scene.storage->ReturnStorageData();
    ASSERT_EQ(scene.storage->LoadStorageList.size(), 1u);
    EXPECT_EQ(scene.storage->LoadStorageList[0]->itemID, Wood);
    EXPECT_TRUE(scene.engine.log().contains(engine::LogLevel::Debug, "Got: Wood 3"));

    // Without the key the earlier list stays.
    scene.prefs().deleteKey("DataStorage");
    scene.storage->ReturnStorageData();
    // A missing key means there is nothing to read, and the list from the previous read must not
    // be emptied.
    EXPECT_EQ(scene.storage->LoadStorageList.size(), 1u);
}

}  // namespace
