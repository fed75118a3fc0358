/*
 * Pins down how item records are built, copied and looked up. Lookups in ItemDataBaseList hand out
 * copies whose plain fields are independent, while the attribute list is held by pointer and
 * shared between the copy and the database record. Code that edits attributes on a looked-up item
 * therefore changes the database too.
 */
#include <gtest/gtest.h>

#include "game/core/Item.h"
#include "game/core/Item1.h"
#include "game/core/ItemDataBaseList.h"

namespace {

// Each call makes a new attribute list, so records share one only when a copy is made. itemValue
// is not a constructor argument and starts at 1.
std::shared_ptr<Item> record(std::string name, std::int32_t id) {
    return std::make_shared<Item>(std::move(name), id, "desc", nullptr, "Prefabs/World/X", 20,
                                  ItemType::None, makeItemAttributes());
}

}  // namespace

TEST(ItemTest, DefaultsOfANewRecord) {
    const Item item;
    EXPECT_EQ(item.itemValue, 1);
    EXPECT_EQ(item.maxStack, 1);
    EXPECT_EQ(item.indexItemInList, 999);
    EXPECT_EQ(item.itemID, 0);
    EXPECT_EQ(item.itemType, ItemType::None);
    ASSERT_NE(item.itemAttributes, nullptr);
    EXPECT_TRUE(item.itemAttributes->empty());
    // Each new record has a list of its own.
    EXPECT_NE(Item().itemAttributes, item.itemAttributes);
}

TEST(ItemTest, ConstructorTakesTheGivenAttributeListItself) {
    auto attributes = makeItemAttributes({{"Slots", 24}});
    auto icon = std::make_shared<engine::Sprite>();
    const Item item("Pack", 5, "A pack", icon, "Prefabs/World/Pack", 1, ItemType::Backpack,
                    attributes);
    // Compares pointers, not contents: the constructor keeps the caller's list instead of copying
    // it.
    EXPECT_EQ(item.itemAttributes, attributes);
    EXPECT_EQ(item.itemIcon, icon);
    EXPECT_EQ(item.itemModel, "Prefabs/World/Pack");
    EXPECT_EQ(item.itemValue, 1);
    EXPECT_EQ(item.indexItemInList, 999);

    // A null list is replaced by an empty one, so code may dereference itemAttributes on a newly
    // built item without a check.
    const Item withoutList("Pack", 5, "", nullptr, "", 1, ItemType::Backpack, nullptr);
    ASSERT_NE(withoutList.itemAttributes, nullptr);
    EXPECT_TRUE(withoutList.itemAttributes->empty());

    // Item1 follows the same sharing rule, and its getCopy passes the list on as well.
    const Item1 plain("Pack", 5, "A pack", icon, "Prefabs/World/Pack", 1, ItemType::Backpack,
                      attributes);
    EXPECT_EQ(plain.itemAttributes, attributes);
    EXPECT_EQ(plain.getCopy().itemAttributes, attributes);
    EXPECT_EQ(plain.maxStack, 1);
}

TEST(ItemTest, CopiesHaveTheirOwnFieldsButShareTheAttributeList) {
    ItemDataBaseList database;
    database.itemList.push_back(record("Wood", 45));
    auto copy = database.getItemByID(45);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, database.itemList[0]);

    // Writes to plain fields stay in the copy: the database still gives itemValue 1 and the name
    // Wood.
    copy->itemValue = 17;
    copy->itemName = "Changed";
    EXPECT_EQ(database.getItemByID(45)->itemValue, 1);
    EXPECT_EQ(database.itemList[0]->itemName, "Wood");

    // The list is shared, so the entry added through the copy appears in the database record.
    copy->itemAttributes->emplace_back("Slots", 6);
    ASSERT_EQ(database.itemList[0]->itemAttributes->size(), 1u);
    EXPECT_EQ(database.itemList[0]->itemAttributes->front().attributeName, "Slots");
}

TEST(ItemTest, LookupsFindTheFirstMatchingRecordByStoredValue) {
    ItemDataBaseList database;
    // The null entry checks that lookups step over empty slots. Two records have id 43, with Stone
    // first.
    database.itemList = {record("Stone", 43), nullptr, record("Apple", 36), record("Other", 43)};
    struct Case {
        std::int32_t id;
        const char* name;
    };
    // Ids are stored values: id 1 is not the record at position 1, and the first of two
    // records with the same id wins.
    for (const Case c : {Case{43, "Stone"}, Case{36, "Apple"}, Case{1, nullptr}, Case{0, nullptr},
                         Case{2, nullptr}}) {
        const auto found = database.getItemByID(c.id);
        if (!c.name) {
            EXPECT_EQ(found, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(found->itemName, c.name);
    }

    // Names match without regard to case but as a whole, so Appl finds nothing and neither does an
    // empty name.
    for (const char* name : {"apple", "APPLE", "Apple"}) {
        const auto found = database.getItemByName(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->itemID, 36);
    }
    EXPECT_EQ(database.getItemByName("Appl"), nullptr);
    EXPECT_EQ(database.getItemByName(""), nullptr);
    EXPECT_EQ(ItemDataBaseList{}.getItemByID(43), nullptr);
}
