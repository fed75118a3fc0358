/*
 * Drives the crafting panel through the game controller and checks what a craft press does to the
 * inventory, saved keys, buildings, tool gauges, notices and missions. Tables hold the cases, and
 * a test that loops over one usually wipes the preferences, writes the mission, loads the scene
 * anew and then hands out items, so rows do not affect each other. That order matters, because
 * saved keys have to be in place before the load and items can only go into the loaded inventory.
 * Timed waits then separate what happens on the press from the crafted notice and the later
 * mission step.
 */
#include <array>
#include <set>

#include "game/inventory/JsonHelper.h"
#include "tests/game/gameplay/ControllerScene.h"

namespace {

// Fixture on top of ControllerScene. Crafting goes through craft(), which calls the controller
// directly, so a test can also press the button with a name that is no recipe, such as "Hammer".
struct CraftingTest : ControllerScene {
    // The fill amount of this image is the crafting progress bar: 1 once an item has been made.
    engine::Image& progress() { return *named("CraftItemButton").get<engine::Image>(); }
    // Its leading children are the recipe buttons, each with its highlight as child 0. The detail
    // pages sit under one further child, at index kRecipeDetailPages.
    engine::Object& recipeGroup() { return named("Recipes"); }
    // Opens the crafting panel and presses the craft button on the named recipe.
    void craft(const std::string& recipe) {
        // Open the panel before setting the name: after opening, "Axe" is the current recipe when
        // nothing else was chosen, so the name under test is written last, just before the press.
        controller().CraftPanelActive();
        controller().CraftItemName = recipe;
        controller().CraftingItems();
    }
};

// The result expected from one press. Except for Made, each value stands for one notice.
// LevelNotice is checked by its text too, because the same general notice also reports a full
// inventory.
enum class Outcome { Made, LevelNotice, MaterialsNotice, OwnedNotice, BuiltNotice, ClothesLater };

// One ingredient of a case. Unused places in the four-entry array are zero-initialised, so their
// item is null and the loops skip them.
struct Stock {
    const char* item;
    // Amount handed out before the press, and amount expected 1.2 s after it. A refused craft has
    // equal numbers; PickAxe with 4 wood ends at 1, since it costs 3.
    int given, left;
};

// One press with its starting state and expected result. Rows come in pairs around a limit: Rope
// is refused at mission 8 and made at mission 9, and at mission 9 two fiber are too few while
// seven leave four. Clothes are made twice, first writing "Clothes1" at mission 22, then "Clothes"
// at mission 23 with "Clothes1" already present.
struct CraftCase {
    const char* recipe;
    // Written to the saved mission key before the load. It is both the gate for the recipe and the
    // base for the completion check, which expects this number or one more.
    int mission;
    std::array<Stock, 4> stock;
    // A key present before the scene loads ("AxeHave" is written "Yes", others "Done").
    const char* keyBefore;
    // The fields after this one have defaults, so rows for refused crafts can end here.
    Outcome outcome;
    // When made: the key written (with its value), the building shown, the item added, the tool
    // gauge filled (0: none) and whether the mission completes 1.7 s later.
    const char* keyWritten = nullptr;
    // Keys and values are compared as exact strings, and the key may be spelled differently from
    // the recipe: "StorageBox" writes "Storagebox", and "TanningRack" writes "Tanningrack".
    const char* keyValue = nullptr;
    const char* building = nullptr;
    const char* product = nullptr;
    // Gauges are numbered from 1 to 4, which leaves 0 free to mean none. The rows use 1 for the
    // knife, 2 for the bow, 3 for the axe and 4 for the pickaxe.
    std::size_t gauge = 0;
    bool completes = false;
};

using O = Outcome;
// clang-format off
const CraftCase kCraftCases[] = {
    {"Axe", 5, {{{"Wood", 4, 4}, {"Stone", 3, 3}, {"Fiber", 2, 2}}}, nullptr, O::MaterialsNotice},
    {"Axe", 5, {{{"Wood", 5, 0}, {"Stone", 3, 0}, {"Fiber", 2, 0}}}, nullptr, O::Made,
     "AxeHave", "Yes", nullptr, nullptr, 3, false},
    {"Axe", 5, {{{"Wood", 5, 5}, {"Stone", 3, 3}, {"Fiber", 2, 2}}}, "AxeHave", O::OwnedNotice},
    {"PickAxe", 5, {{{"Wood", 3, 3}, {"Stone", 5, 5}, {"Fiber", 2, 2}}}, nullptr, O::LevelNotice},
    {"PickAxe", 6, {{{"Wood", 4, 1}, {"Stone", 6, 1}, {"Fiber", 2, 0}}}, nullptr, O::Made,
     "PickAxeHave", "Yes", nullptr, nullptr, 4, false},
    // The mission gate comes before the materials.
    {"Knife", 12, {{{"Wood", 1, 1}}}, nullptr, O::LevelNotice},
    {"Knife", 13, {{{"Wood", 2, 0}, {"Metal", 2, 0}, {"Fiber", 2, 0}}}, nullptr, O::Made,
     "KnifeHave", "Yes", nullptr, nullptr, 1, false},
    {"Bow", 16, {{{"Wood", 10, 10}, {"Rope", 5, 5}, {"Metal", 5, 5}}}, nullptr, O::LevelNotice},
    {"Bow", 17, {{{"Wood", 10, 0}, {"Rope", 5, 0}, {"Metal", 5, 0}}}, nullptr, O::Made,
     "BowHave", "Yes", nullptr, nullptr, 2, false},
    {"Rope", 8, {{{"Fiber", 3, 3}}}, nullptr, O::LevelNotice},
    {"Rope", 9, {{{"Fiber", 2, 2}}}, nullptr, O::MaterialsNotice},
    {"Rope", 9, {{{"Fiber", 7, 4}}}, nullptr, O::Made, nullptr, nullptr, nullptr, "Rope"},
    {"ThickClothes", 20, {{{"Leather", 3, 3}, {"Fiber", 2, 2}}}, nullptr, O::LevelNotice},
    {"ThickClothes", 21, {{{"Leather", 3, 0}, {"Fiber", 2, 0}}}, nullptr, O::Made, nullptr,
     nullptr, nullptr, "Thickclothes"},
    {"WoodBoard", 26, {{{"Wood", 5, 5}}}, nullptr, O::LevelNotice},
    {"WoodBoard", 27, {{{"Wood", 5, 0}}}, nullptr, O::Made, nullptr, nullptr, nullptr,
     "WoodBoard"},
    {"StorageBox", 11, {{{"Wood", 10, 0}, {"Rope", 5, 0}, {"Fiber", 5, 0}}}, nullptr, O::Made,
     "Storagebox", "Done", "StorageBox", nullptr, 0, true},
    // A building completes whatever mission is current.
    {"StorageBox", 13, {{{"Wood", 10, 0}, {"Rope", 5, 0}, {"Fiber", 5, 0}}}, nullptr, O::Made,
     "Storagebox", "Done", "StorageBox", nullptr, 0, true},
    {"StorageBox", 12, {{{"Wood", 10, 10}, {"Rope", 5, 5}, {"Fiber", 5, 5}}}, "Storagebox",
     O::BuiltNotice},
    {"Shelter", 13, {{{"Wood", 10, 10}, {"Rope", 10, 10}, {"Fiber", 10, 10}, {"Rawhide", 4, 4}}},
     nullptr, O::LevelNotice},
    {"Shelter", 14, {{{"Wood", 10, 10}, {"Rope", 10, 10}, {"Fiber", 10, 10}, {"Rawhide", 3, 3}}},
     nullptr, O::MaterialsNotice},
    {"Shelter", 14, {{{"Wood", 10, 0}, {"Rope", 10, 0}, {"Fiber", 10, 0}, {"Rawhide", 4, 0}}},
     nullptr, O::Made, "Shelter", "Done", "Shelter", nullptr, 0, true},
    {"Campfire", 12, {{{"Wood", 10, 0}, {"Rope", 3, 0}, {"Metal", 5, 0}, {"Stone", 10, 0}}},
     nullptr, O::Made, "Campfire", "Done", "Campfire", nullptr, 0, true},
    {"Campfire", 13, {{{"Wood", 10, 10}, {"Rope", 3, 3}, {"Metal", 5, 5}, {"Stone", 10, 10}}},
     "Campfire", O::BuiltNotice},
    {"TanningRack", 17, {{{"Wood", 3, 3}, {"Stone", 5, 5}, {"Fiber", 2, 2}}}, nullptr,
     O::LevelNotice},
    {"TanningRack", 18, {{{"Wood", 3, 0}, {"Stone", 5, 0}, {"Fiber", 2, 0}}}, nullptr, O::Made,
     "Tanningrack", "Done", "TanningRack", nullptr, 0, false},
    // Clothes check the materials, then whether both suits exist, and the mission last.
    {"Clothes", 20, {{{"Leather", 9, 9}, {"Fiber", 20, 20}, {"Thickclothes", 20, 20}}}, nullptr,
     O::MaterialsNotice},
    {"Clothes", 20, {{{"Leather", 10, 10}, {"Fiber", 20, 20}, {"Thickclothes", 20, 20}}},
     nullptr, O::ClothesLater},
    {"Clothes", 20, {{{"Leather", 10, 10}, {"Fiber", 20, 20}, {"Thickclothes", 20, 20}}},
     "Clothes", O::BuiltNotice},
    {"Clothes", 24, {{{"Leather", 9, 9}, {"Fiber", 20, 20}, {"Thickclothes", 20, 20}}},
     "Clothes", O::MaterialsNotice},
    {"Clothes", 22, {{{"Leather", 10, 0}, {"Fiber", 20, 0}, {"Thickclothes", 20, 0}}}, nullptr,
     O::Made, "Clothes1", "Done", nullptr, nullptr, 0, true},
    {"Clothes", 23, {{{"Leather", 10, 0}, {"Fiber", 20, 0}, {"Thickclothes", 20, 0}}},
     "Clothes1", O::Made, "Clothes", "Done", nullptr, nullptr, 0, true},
    {"Boat", 5,
     {{{"WoodBoard", 200, 0}, {"Rope", 100, 0}, {"Thickclothes", 30, 0}, {"Screw", 100, 0}}},
     nullptr, O::Made, "Boat", "Done", "Boat", nullptr, 0, false},
    {"Boat", 26,
     {{{"WoodBoard", 200, 200}, {"Rope", 100, 100}, {"Thickclothes", 30, 30}, {"Screw", 99, 99}}},
     nullptr, O::MaterialsNotice},
    {"Boat", 26,
     {{{"WoodBoard", 200, 200}, {"Rope", 100, 100}, {"Thickclothes", 30, 30}, {"Screw", 100, 100}}},
     "Boat", O::BuiltNotice},
};
// clang-format on

TEST_F(CraftingTest, EachRecipeChecksItsGatesAndMakesItsResult) {
    // Runs each row in a fresh scene and looks three times: right after the press for the refusal
    // notices, at 1.2 s for the goods and the crafted notice, and at 1.8 s for the mission.
    for (const CraftCase& c : kCraftCases) {
        SCOPED_TRACE(std::string(c.recipe) + " at mission " + std::to_string(c.mission) +
                     (c.keyBefore ? std::string(" with ") + c.keyBefore : std::string()));
        // All rows share one fixture, so keys written by the previous row, such as "AxeHave", must
        // go before this row's keys are set and the scene is loaded.
        prefs().deleteAll();
        saved_keys::write(prefs(), saved_keys::Mission, c.mission);
        if (c.keyBefore)
            prefs().setString(c.keyBefore, std::string(c.keyBefore) == "AxeHave" ? "Yes" : "Done");
        load();
        for (const Stock& s : c.stock) {
            if (s.item)
                giveMany(s.item, s.given);
        }
        // Five elements let gauge numbers 1 to 4 index the array directly; element 0 stays unused.
        std::array<float, 5> gaugesBefore{};
        for (std::size_t overlay = 1; overlay <= 4; ++overlay)
            gaugesBefore[overlay] = gauge(overlay).fillAmount();
        // Half full is neither the finished value nor an empty bar, so a refused press can be
        // shown to leave the bar alone.
        progress().setFillAmount(0.5f);
        // Buildings may already stand after the load. Remembering them lets the later check ask
        // only that this press adds the expected one and removes none.
        std::set<std::string> builtBefore;
        for (const char* building : {"StorageBox", "Campfire", "TanningRack", "Shelter", "Boat"}) {
            if (shown(building))
                builtBefore.insert(building);
        }
        craft(c.recipe);

        const bool made = c.outcome == O::Made;
        // Each notice is compared with the outcome in both directions, so a row fails if the right
        // notice is absent and also if a second one appears. For a made item, none of these five
        // may show.
        EXPECT_EQ(noticeShown(GameController::GeneralNotice), c.outcome == O::LevelNotice);
        if (c.outcome == O::LevelNotice) {
            EXPECT_EQ(noticeText(), "First Complete Level then craft ....!");
        }
        EXPECT_EQ(noticeShown(GameController::NotEnoughMaterials), c.outcome == O::MaterialsNotice);
        EXPECT_EQ(noticeShown(GameController::ToolAlreadyOwned), c.outcome == O::OwnedNotice);
        EXPECT_EQ(noticeShown(GameController::AlreadyBuilt), c.outcome == O::BuiltNotice);
        EXPECT_EQ(noticeShown(GameController::ClothesNotAvailable), c.outcome == O::ClothesLater);
        // Holds for made and refused crafts alike; only an unknown recipe leaves the notices
        // inactive.
        EXPECT_EQ(notices().activeSelf(), true);

        // Long enough for the bar to fill and the item to be delivered, yet short of the 1.7 s at
        // which a mission completes.
        seconds(1.2);
        for (const Stock& s : c.stock) {
            if (s.item) {
                EXPECT_EQ(count(s.item), s.left) << s.item;
            }
        }
        if (c.keyWritten) {
            EXPECT_EQ(prefs().getString(c.keyWritten), made ? c.keyValue : "");
        }
        for (const char* building : {"StorageBox", "Campfire", "TanningRack", "Shelter", "Boat"}) {
            const bool builtNow = made && c.building && std::string(c.building) == building;
            EXPECT_EQ(shown(building), builtNow || builtBefore.count(building) > 0) << building;
        }
        if (c.product) {
            // The scene starts without the product and the row does not hand it out, so one piece
            // means exactly one was made.
            EXPECT_EQ(count(c.product), 1);
        }
        // Making a tool fills its own gauge and must not touch the other three. For the axe, gauge
        // 3 reads 1 while 1, 2 and 4 keep their earlier values.
        for (std::size_t overlay = 1; overlay <= 4; ++overlay) {
            EXPECT_FLOAT_EQ(gauge(overlay).fillAmount(),
                            made && c.gauge == overlay ? 1 : gaugesBefore[overlay]);
        }
        // The progress bar runs to full and shows the crafted notice.
        EXPECT_FLOAT_EQ(progress().fillAmount(), made ? 1 : 0.5f);
        EXPECT_EQ(noticeShown(GameController::ItemCrafted), made);

        // Brings the total to 1.8 s after the press, just past the completion. StorageBox at
        // mission 11 then reads 12, while TanningRack stays at 18 because it completes nothing.
        seconds(0.6);
        EXPECT_EQ(mission(), c.mission + (c.completes ? 1 : 0));
        EXPECT_EQ(taskDone(), c.completes);
        // These ingredient counters on the controller must read zero again after both made and
        // refused crafts.
        EXPECT_EQ(controller().woodcount + controller().fibercount + controller().ropecount, 0);
    }
}

// A name that matches no recipe takes nothing and opens no notice. The mission stays at 5, the
// number a scene loaded without a saved mission has here.
TEST_F(CraftingTest, UnknownRecipeMakesAndShowsNothing) {
    load();
    giveMany("Wood", 10);
    craft("Hammer");
    EXPECT_FALSE(notices().activeSelf());
    seconds(2);
    EXPECT_EQ(count("Wood"), 10);
    EXPECT_EQ(mission(), 5);
}

// Ids 45, 43 and 38 are wood, stone and fiber, lying in slots 0 to 3 as wood 4, stone 3, wood 3,
// fiber 2. The axe needs 5 wood: slot 0 gives all 4 and becomes empty, slot 2 gives 1 and keeps 2.
// Stone and fiber are used up, so the saved list holds a single stack.
TEST_F(CraftingTest, IngredientsComeFromTheFirstStacksAndTheRestIsSaved) {
    load();
    give(45, 4);
    give(43, 3);
    give(45, 3);
    give(38, 2);
    craft("Axe");
    EXPECT_EQ(slot_icons::itemIn(*inventory().SlotContainer->child(0)), nullptr);
    EXPECT_EQ(slot_icons::itemIn(*inventory().SlotContainer->child(2))->itemValue, 2);
    seconds(1.1);
    const auto saved =
        JsonHelper::FromJson(saved_keys::read(prefs(), saved_keys::DataInventory), engine.log());
    // Assertions rather than expectations, because the lines below dereference the list and read
    // its first entry.
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ((*saved)[0]->itemName, "Wood");
    EXPECT_EQ((*saved)[0]->itemValue, 2);
    // A broken tool can be made again at once.
    saved_keys::write(prefs(), saved_keys::AxeHave, "No");
    // Ownership lives in the saved key and in this live flag, so both are cleared to stand for a
    // broken axe. The flag reading true further down then comes from the second press.
    controller().axeflag = false;
    giveMany("Wood", 5);
    giveMany("Stone", 3);
    giveMany("Fiber", 2);
    craft("Axe");
    EXPECT_TRUE(controller().axeflag);
    EXPECT_TRUE(weapon("Axe").owned);
}

// add() puts in three bandages as three separate stacks of one. The list has to be saved before
// ReturnInventoryData() reads it back and logs the item's description.
TEST_F(CraftingTest, SavedListIsLoggedAndAddGivesThreeBandages) {
    load();
    controller().addit = inventory();
    controller().add();
    EXPECT_EQ(count("Bandage"), 3);
    EXPECT_EQ(stacks(), 3);
    controller().UpdateInventoryUser();
    controller().ReturnInventoryData();
    const std::string description = inventory().itemDatabase->getItemByID(16)->itemDesc;
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Debug, "Got: " + description));
}

// A product with no room left is not made: its ingredients stay.
struct FullCase {
    // Shown in the trace to name the failing row.
    const char* title;
    int fiber;
    int ropesBefore;  // 0: the second slot holds bread instead
    // With 3 fiber the craft empties that slot and the rope moves in. With 4 fiber and 2 ropes,
    // one fiber stays and the ropes become 3. With 4 fiber and bread, both slots remain taken, so
    // nothing is made.
    bool made;
};

constexpr FullCase kFullCases[] = {
    {"the emptied fiber stack makes room", 3, 0, true},
    {"a rope stack with room takes it", 4, 2, true},
    {"no room", 4, 0, false},
};

// Uses a two-slot inventory, sized before the first load, at mission 9, where Rope is allowed.
// That leaves space as the only reason for a refusal, which must not cost any of the fiber.
TEST_F(CraftingTest, AFullInventoryKeepsTheIngredients) {
    inventoryWidth = 2;
    inventoryHeight = 1;
    for (const FullCase& c : kFullCases) {
        SCOPED_TRACE(c.title);
        prefs().deleteAll();
        saved_keys::write(prefs(), saved_keys::Mission, 9);
        load();
        give(38, c.fiber);
        if (c.ropesBefore)
            give(42, c.ropesBefore);
        else
            give(17, 1);
        craft("Rope");
        EXPECT_EQ(count("Fiber"), c.made ? c.fiber - 3 : c.fiber);
        EXPECT_EQ(count("Rope"), c.made ? c.ropesBefore + 1 : c.ropesBefore);
        EXPECT_EQ(noticeShown(GameController::GeneralNotice), !c.made);
        if (!c.made) {
            // The general notice also carries the level message, so only the text tells the two
            // refusals apart.
            EXPECT_EQ(noticeText(), "InventoryFull....!");
        }
    }
}

// The rope and thick-clothes missions complete on a craft press with one short of five, whatever
// the recipe; a second press before the completion does not complete the next mission too.
struct CountGoalCase {
    // The mission and the item must both fit: ten ropes at mission 10 complete nothing, nor do
    // four thick clothes at mission 9.
    int mission;
    const char* item;
    int held;
    bool completes;
};

constexpr CountGoalCase kCountGoalCases[] = {
    {9, "Rope", 4, true},           {9, "Rope", 3, false},   {21, "Thickclothes", 4, true},
    {21, "Thickclothes", 3, false}, {10, "Rope", 10, false}, {9, "Thickclothes", 4, false},
};

TEST_F(CraftingTest, RopeAndThickClothesGoalsOnTheCraftPress) {
    for (const CountGoalCase& c : kCountGoalCases) {
        SCOPED_TRACE(std::to_string(c.mission) + " " + c.item + " " + std::to_string(c.held));
        prefs().deleteAll();
        saved_keys::write(prefs(), saved_keys::Mission, c.mission);
        load();
        giveMany(c.item, c.held);
        craft("Hammer");
        seconds(1);
        craft("Axe");
        seconds(0.8);
        EXPECT_EQ(mission(), c.mission + (c.completes ? 1 : 0));
        EXPECT_EQ(taskDone(), c.completes);
        seconds(1);
        EXPECT_EQ(mission(), c.mission + (c.completes ? 1 : 0));
    }
}

// The labels show how much the player holds, not how much the recipe costs. A recipe with fewer
// than four ingredients leaves the remaining labels empty.
struct DisplayCase {
    const char* recipe;
    std::array<const char*, 4> labels;
};

// With 7 wood, 6 stone, 5 fiber, 4 metal, 3 rope, 2 rawhide, 9 leather, 8 thick clothes,
// 11 wood boards and 12 screws.
const DisplayCase kDisplayCases[] = {
    {"Axe", {"7", "6", "5", ""}},         {"PickAxe", {"7", "6", "5", ""}},
    {"Knife", {"7", "4", "5", ""}},       {"StorageBox", {"7", "3", "5", ""}},
    {"Shelter", {"7", "2", "5", "3"}},    {"Campfire", {"7", "4", "6", "3"}},
    {"Rope", {"5", "", "", ""}},          {"WoodBoard", {"7", "", "", ""}},
    {"Bow", {"7", "4", "3", ""}},         {"TanningRack", {"7", "6", "5", ""}},
    {"ThickClothes", {"5", "9", "", ""}}, {"Clothes", {"5", "8", "9", ""}},
    {"Boat", {"11", "3", "12", "8"}},
};

// The ten amounts all differ, so a label's number tells which item it counts: for Shelter, 7, 2, 5
// and 3 are wood, rawhide, fiber and rope.
TEST_F(CraftingTest, RecipeChoiceShowsItsPageAndCounts) {
    load();
    for (const auto& [item, amount] :
         std::initializer_list<std::pair<const char*, int>>{{"Wood", 7},
                                                            {"Stone", 6},
                                                            {"Fiber", 5},
                                                            {"Metal", 4},
                                                            {"Rope", 3},
                                                            {"Rawhide", 2},
                                                            {"Leather", 9},
                                                            {"Thickclothes", 8},
                                                            {"WoodBoard", 11},
                                                            {"Screw", 12}})
        giveMany(item, amount);
    controller().CraftPanelActive();
    // Before any choice the axe is shown.
    EXPECT_EQ(controller().ItemAvail[0]->text(), "7");
    EXPECT_EQ(controller().CraftItemName, "Axe");

    engine::Object& pages = *recipeGroup().child(kRecipeDetailPages);
    // The row number also picks the recipe button and the detail page, so the table must keep the
    // order of the buttons in the scene.
    for (std::size_t r = 0; r < std::size(kDisplayCases); ++r) {
        const DisplayCase& c = kDisplayCases[r];
        SCOPED_TRACE(c.recipe);
        select(*recipeGroup().child(r));
        controller().CraftItemDesicion(c.recipe);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(controller().ItemAvail[i]->text(), c.labels[i]) << "label " << i;
        }
        // Exactly one page and one highlight may be active, which also proves that the previous
        // choice was switched off.
        for (std::size_t p = 0; p < 13; ++p) {
            EXPECT_EQ(pages.child(p)->activeSelf(), p == r) << "page " << p;
            EXPECT_EQ(recipeGroup().child(p)->child(0)->activeSelf(), p == r) << "button " << p;
        }
        EXPECT_EQ(controller().woodcount + controller().screwcount, 0);
    }
    // A name outside the list hides every page and highlight and leaves the labels.
    select(*recipeGroup().child(0));
    controller().CraftItemDesicion("Hammer");
    // Left over from Boat, the last row, whose first label counts the 11 wood boards.
    EXPECT_EQ(controller().ItemAvail[0]->text(), "11");
    for (std::size_t p = 0; p < 13; ++p) {
        EXPECT_FALSE(pages.child(p)->activeSelf());
        EXPECT_FALSE(recipeGroup().child(p)->child(0)->activeSelf());
    }
}

}  // namespace

// Compares the saved text around a change. While isFetch is set, the added stone must not reach
// the saved list; once it is cleared, the same call stores it and the text differs.
TEST_F(CraftingTest, NothingIsSavedWhileTheMainInventoryIsStillRestoring) {
    load();
    give(45, 4);
    controller().UpdateInventoryUser();
    const std::string saved = saved_keys::read(prefs(), saved_keys::DataInventory);
    inventory().isFetch = true;  // as during the restore after creation
    give(43, 1);
    controller().UpdateInventoryUser();
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::DataInventory), saved);
    inventory().isFetch = false;
    controller().UpdateInventoryUser();
    EXPECT_NE(saved_keys::read(prefs(), saved_keys::DataInventory), saved);
}
