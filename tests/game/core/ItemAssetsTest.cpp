/*
 * Loads the item database, the recipes, the key bindings and the save lists through the engine's
 * resources and checks both the shipped files and deliberately broken ones. Recipes refer to items
 * by id, so loading them depends on the item database. Loaded assets are cached by path and
 * shared, and for that reason each set of replacement texts gets a fresh engine. Broken input
 * yields an empty or reduced asset and a log entry, not a null pointer.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "game/core/BlueprintDatabase.h"
#include "game/core/InputManager.h"
#include "game/core/ItemAssets.h"
#include "game/core/ItemDataBaseList.h"
#include "tests/support/ShippedAssets.h"

namespace {

// An engine with the item assets registered; the asset root is the repository's assets/ folder
// unless the test replaces the files with texts of its own.
class ItemAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        useShippedAssets(engine);
        engine.log().setEcho(false);
        registerItemAssets(engine);
    }

    std::shared_ptr<ItemDataBaseList> items() {
        return engine.resources().loadData<ItemDataBaseList>("ItemDatabase");
    }
    std::shared_ptr<BlueprintDatabase> recipes() {
        return engine.resources().loadData<BlueprintDatabase>("BlueprintDatabase");
    }
    // Searches the log's recent entries for any error, so it can tell about those the log still
    // holds and nothing older.
    bool loggedError() {
        for (const auto& entry : engine.log().recent()) {
            if (entry.level == engine::LogLevel::Error)
                return true;
        }
        return false;
    }

    engine::Engine engine;
};

}  // namespace

TEST_F(ItemAssetsTest, DatabaseHoldsEveryItemTheRulesNameWithItsExactName) {
    const auto database = items();
    ASSERT_NE(database, nullptr);
    struct Fixed {
        std::int32_t id;
        const char* name;
    };
    // These pairs tie fixed ids to exact names. Changing either one in the shipped file breaks
    // rules that name the item.
    const Fixed fixed[] = {
        {36, "Apple"},   {37, "Coconut"},   {38, "Fiber"}, {39, "Leather"},      {40, "Metal"},
        {41, "Rawhide"}, {42, "Rope"},      {43, "Stone"}, {44, "Thickclothes"}, {45, "Wood"},
        {46, "Meat"},    {47, "WoodBoard"}, {48, "Screw"}, {49, "CookedMeat"},
    };
    for (const auto& f : fixed) {
        const auto item = database->getItemByID(f.id);
        ASSERT_NE(item, nullptr) << f.id;
        EXPECT_EQ(item->itemName, f.name);
    }
    // Id 16 just has to exist; its name is left open.
    EXPECT_NE(database->getItemByID(16), nullptr);
    ASSERT_NE(database->getItemByName("Bread"), nullptr);
    EXPECT_EQ(database->getItemByName("Bread")->itemName, "Bread");
    // The mission goals need one stack of 20 apples, 5 leather and 5 screws.
    EXPECT_GE(database->getItemByID(36)->maxStack, 20);
    EXPECT_GE(database->getItemByID(39)->maxStack, 5);
    EXPECT_GE(database->getItemByID(48)->maxStack, 5);
    EXPECT_FALSE(loggedError());
}

TEST_F(ItemAssetsTest, DatabaseRecordsAreCompleteAndBackpacksCoverEverySize) {
    const auto database = items();
    std::set<std::int32_t> ids, backpackSlots;
    std::set<ItemType> kinds;
    for (const auto& item : database->itemList) {
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(ids.insert(item->itemID).second) << "id twice: " << item->itemID;
        EXPECT_FALSE(item->itemDesc.empty()) << item->itemName;
        // Icon and model paths are built from the item's name, so Apple needs Icons/Apple and
        // Prefabs/World/Apple. Renaming an item means renaming both.
        EXPECT_EQ(item->itemIconPath, "Icons/" + item->itemName);
        EXPECT_EQ(item->itemModel, "Prefabs/World/" + item->itemName);
        EXPECT_GE(item->maxStack, 1) << item->itemName;
        EXPECT_GE(item->rarity, 0) << item->itemName;
        EXPECT_LE(item->rarity, 99) << item->itemName;
        kinds.insert(item->itemType);
        if (item->itemType == ItemType::Backpack) {
            // A hard stop, because front() on an empty list would be undefined. A backpack carries
            // exactly one attribute, its slot count.
            ASSERT_EQ(item->itemAttributes->size(), 1u) << item->itemName;
            EXPECT_EQ(item->itemAttributes->front().attributeName, "Slots");
            backpackSlots.insert(item->itemAttributes->front().attributeValue);
        }
    }
    // The set drops repeats, so several backpacks may share a size, but each of these five sizes
    // must occur and no other may.
    EXPECT_EQ(backpackSlots, (std::set<std::int32_t>{3, 6, 12, 16, 24}));
    for (const auto kind : {ItemType::Head, ItemType::Chest, ItemType::Weapon, ItemType::KitWeapon,
                            ItemType::KitAmmo, ItemType::KitGrenade, ItemType::Consumable}) {
        // At least one record of each kind must exist; the message gives the kind as its number.
        EXPECT_TRUE(kinds.contains(kind)) << static_cast<int>(kind);
    }
}

TEST_F(ItemAssetsTest, RecipesUseDatabaseItemsAndBindingsAreRead) {
    const auto database = recipes();
    ASSERT_NE(database, nullptr);
    ASSERT_GE(database->blueprints.size(), 3u);
    // Ingredients and amounts are parallel lists: entry i of one belongs to entry i of the other,
    // so their lengths must agree. The ingredient ids must all be found in the item database.
    for (const auto& blueprint : database->blueprints) {
        ASSERT_NE(blueprint.finalItem, nullptr);
        EXPECT_EQ(blueprint.ingredients.size(), blueprint.amount.size());
        for (const auto id : blueprint.ingredients)
            EXPECT_NE(items()->getItemByID(id), nullptr) << id;
    }
    // Each recipe's result is an item of its own, not the database record.
    EXPECT_NE(database->blueprints[0].finalItem, items()->itemList[0]);

    const auto keys = engine.resources().loadData<InputManager>("InputManager");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->InventoryKeyCode, "I");
    EXPECT_EQ(keys->CharacterSystemKeyCode, "E");
    EXPECT_EQ(keys->CraftSystemKeyCode, "C");
    EXPECT_EQ(keys->SplitItem, "LeftShift");
    EXPECT_EQ(keys->reloadWeapon, "R");
    EXPECT_FALSE(loggedError());
}

TEST_F(ItemAssetsTest, SaveListsStartEmptyAndAreSharedPerPath) {
    const auto inventory = engine.resources().loadData<ItemDataBaseList>("InventoryStorage");
    const auto storage = engine.resources().loadData<ItemDataBaseList>("PlayerStorage");
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(storage, nullptr);
    // Both paths load the same type, yet each path has an object of its own, so the two lists
    // cannot mix.
    EXPECT_NE(inventory, storage);
    EXPECT_TRUE(inventory->itemList.empty());
    // The added item is seen by the next load of the same path, which proves that the load returns
    // the shared object and not a newly read one.
    inventory->itemList.push_back(std::make_shared<Item>());
    EXPECT_EQ(engine.resources().loadData<ItemDataBaseList>("InventoryStorage")->itemList.size(),
              1u);
}

TEST_F(ItemAssetsTest, MissingOrDamagedFilesGiveEmptyAssets) {
    // The texts are cut-off JSON, a list at the top level, an itemList that is an object, an empty
    // text and something that is no JSON at all.
    for (const char* text : {"{\"itemList\":[", "[]", "{\"itemList\":{}}", "", "nonsense"}) {
        engine::Engine fresh;
        fresh.log().setEcho(false);
        fresh.resources().addText("ItemDatabase", text);
        fresh.resources().addText("InputManager", text);
        registerItemAssets(fresh);
        EXPECT_TRUE(fresh.resources().loadData<ItemDataBaseList>("ItemDatabase")->itemList.empty())
            << text;
        // The bindings get the same text, and a member that could not be read keeps its default,
        // here G.
        EXPECT_EQ(fresh.resources().loadData<InputManager>("InputManager")->throwGrenade, "G");
        EXPECT_TRUE(fresh.log().contains(engine::LogLevel::Error, "ItemDatabase")) << text;
    }

    engine::Engine noFiles;
    noFiles.log().setEcho(false);
    registerItemAssets(noFiles);
    EXPECT_TRUE(
        noFiles.resources().loadData<BlueprintDatabase>("BlueprintDatabase")->blueprints.empty());
    // The test asks just for the recipes, yet the item database is reported too, because recipes
    // are resolved against it.
    EXPECT_TRUE(noFiles.log().contains(engine::LogLevel::Error, "no file for \"ItemDatabase\""));
    EXPECT_TRUE(
        noFiles.log().contains(engine::LogLevel::Error, "no file for \"BlueprintDatabase\""));
}

TEST_F(ItemAssetsTest, DamagedRecordsAreLeftOutAndTheRestLoads) {
    engine::Engine fresh;
    fresh.log().setEcho(false);
    // Three records survive: Wood, Stone and Second wood. The unknown kind, the absent id, the
    // stack that is text, the icon path that climbs out with two dots and the bare 7 each cost one
    // entry. An unknown member such as future does no harm, and 50.0 counts as the whole number
    // 50.
    fresh.resources().addText("ItemDatabase", R"({"itemList": [
        {"itemID": 45, "itemName": "Wood", "maxStack": 50.0},
        {"itemID": 1, "itemName": "Bad kind", "itemType": "Sword"},
        {"itemName": "No id"},
        {"itemID": 2, "itemName": "Bad stack", "maxStack": "lots"},
        {"itemID": 3, "itemName": "Bad icon", "itemIcon": "../secret"},
        7,
        {"itemID": 43, "itemName": "Stone", "itemType": "None", "future": {"x": 1}},
        {"itemID": 45, "itemName": "Second wood"}
    ]})");
    // The first recipe alone is valid. The others fail, in order, on lists of unequal length, an
    // unknown ingredient, an unknown result, a result amount of 0, the same ingredient listed
    // twice and an ingredient amount of 0.
    fresh.resources().addText("BlueprintDatabase", R"({"blueprints": [
        {"finalItem": 43, "amountOfFinalItem": 1, "ingredients": [45], "amount": [2]},
        {"finalItem": 43, "amountOfFinalItem": 1, "ingredients": [45, 43], "amount": [2]},
        {"finalItem": 43, "amountOfFinalItem": 1, "ingredients": [99], "amount": [1]},
        {"finalItem": 99, "amountOfFinalItem": 1, "ingredients": [45], "amount": [1]},
        {"finalItem": 43, "amountOfFinalItem": 0, "ingredients": [45], "amount": [1]},
        {"finalItem": 43, "amountOfFinalItem": 1, "ingredients": [45, 45], "amount": [1, 1]},
        {"finalItem": 43, "amountOfFinalItem": 1, "ingredients": [45], "amount": [0]}
    ]})");
    registerItemAssets(fresh);
    const auto database = fresh.resources().loadData<ItemDataBaseList>("ItemDatabase");
    ASSERT_EQ(database->itemList.size(), 3u);
    EXPECT_EQ(database->itemList[0]->maxStack, 50);
    EXPECT_EQ(database->itemList[1]->itemName, "Stone");
    // A repeated id is kept with a warning, but the lookup returns the earlier record, so Second
    // wood cannot be reached by id.
    EXPECT_EQ(database->getItemByID(45)->itemName, "Wood");
    EXPECT_TRUE(fresh.log().contains(engine::LogLevel::Warning, "appears twice"));

    const auto recipes = fresh.resources().loadData<BlueprintDatabase>("BlueprintDatabase");
    ASSERT_EQ(recipes->blueprints.size(), 1u);
    EXPECT_EQ(recipes->blueprints[0].amount, std::vector<std::int32_t>{2});
    EXPECT_EQ(recipes->blueprints[0].finalItem->itemName, "Stone");
}
