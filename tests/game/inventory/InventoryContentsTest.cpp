/*
 * Exercises an Inventory panel through its own methods: adding, topping up, sorting, removing,
 * labelling, opening and closing. An inventory keeps its contents twice, as icons in the slots and
 * as the ItemsInInventory list, and some calls change just one of the two, so the tests state
 * which side they read. Slots are compared as text such as "Wood:5", with "-" for an empty one.
 * The events are static members of Inventory, shared by the main, storage and hotbar panels of the
 * scene.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/game/inventory/InventoryScene.h"

namespace {

using namespace inventory_test;
using Slots = std::vector<std::string>;

// Starts each test with the main panel restored and already open; it has 25 slots, a number the
// tests that fill it rely on.
struct InventoryContentsTest : ::testing::Test {
    InventoryScene scene;
    void SetUp() override {
        scene.open();
        scene.restore();
        scene.main->openInventory();
    }
    Inventory& main() { return *scene.main; }
    Slots slots() { return InventoryScene::slotsOf(main()); }
    // Takes the list by value and cuts the copy, so the caller's list stays whole. A count above
    // the slot number would add empty strings, which are not the "-" of an empty slot.
    static Slots firstSlots(Slots all, std::size_t count) {
        all.resize(count);
        return all;
    }
};

TEST_F(InventoryContentsTest, TopUpTakesTheWholeAmountIntoTheFirstStackWithRoom) {
    // A rope stack holds 10. Adding 2 to 8 just fits; adding 3 would give 11, so all 3 go to the
    // later stack, 4 + 3 = 7; 7 fits neither. With INT32_MAX a plain 8 + amount would overflow a
    // signed 32-bit integer, and the expected answer is still a refusal.
    const struct {
        std::string label;
        std::int32_t amount;
        bool toppedUp;
        Slots after;
    } rows[] = {
        {"fills the first stack", 2, true, {"Rope:10", "Wood:1", "Rope:4"}},
        {"never split: goes to the later stack", 3, true, {"Rope:8", "Wood:1", "Rope:7"}},
        {"no stack has room", 7, false, {"Rope:8", "Wood:1", "Rope:4"}},
        {"an amount past any limit", INT32_MAX, false, {"Rope:8", "Wood:1", "Rope:4"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        main().deleteAllItems();
        scene.frame();
        scene.place(main(), 0, Rope, 8);
        scene.place(main(), 1, Wood, 1);
        scene.place(main(), 2, Rope, 4);
        EXPECT_EQ(main().checkIfItemAllreadyExist(Rope, row.amount), row.toppedUp);
        EXPECT_EQ(firstSlots(slots(), 3), row.after);
    }
}

TEST_F(InventoryContentsTest, TopUpAlsoSetsTheTwinIconsAmount) {
    scene.place(main(), 0, Rope, 2);
    scene.place(*scene.hotbar, 0, Rope, 2);
    engine::Object* icon = main().SlotContainer->child(0)->child(0);
    // Links the main icon to the hotbar icon by hand, and in this direction only. The top-up must
    // follow the link and write the new total, 2 + 5 = 7, to the other panel's item.
    icon->get<::ConsumeItem>()->duplication = scene.hotbar->SlotContainer->child(0)->child(0);
    ASSERT_TRUE(main().checkIfItemAllreadyExist(Rope, 5));
    EXPECT_EQ(InventoryScene::itemAt(*scene.hotbar, 0)->itemValue, 7);
}

TEST_F(InventoryContentsTest, ProducedUnitsTopUpThenFillTheFirstEmptySlotThenAreRefused) {
    scene.place(main(), 1, Wood, 48);
    EXPECT_TRUE(main().addProducedItem(Wood, 2));
    // The wood stack is at its limit of 50 after the first call, so these 5 start a new stack in
    // slot 0, the first empty slot, ahead of the old one.
    EXPECT_TRUE(main().addProducedItem(Wood, 5));
    EXPECT_EQ(firstSlots(slots(), 3), (Slots{"Wood:5", "Wood:50", "-"}));
    EXPECT_TRUE(main().addProducedItem(Stone, 3));
    EXPECT_EQ(firstSlots(slots(), 3), (Slots{"Wood:5", "Wood:50", "Stone:3"}));
    // The index given on adding is provisional: it reads 1 here and becomes 2, the stone's place
    // in slot order, only after a frame. Code that uses it within the same frame sees the earlier
    // value.
    EXPECT_EQ(InventoryScene::itemAt(main(), 2)->indexItemInList, 1);
    scene.frame();
    EXPECT_EQ(InventoryScene::itemAt(main(), 2)->indexItemInList, 2);

    for (std::size_t slot = 3; slot < 25; ++slot)
        scene.place(main(), slot, Axe, 1);
    // A stack with room still takes the units of a full panel; new stacks are refused.
    EXPECT_TRUE(main().addProducedItem(Stone, 1));
    // The refusal returns false, leaves the list at 25 entries and shows the player the
    // full-inventory notice.
    EXPECT_FALSE(main().addProducedItem(Rope, 1));
    EXPECT_EQ(InventoryScene::itemAt(main(), 2)->itemValue, 4);
    EXPECT_EQ(main().ItemsInInventory.size(), 25u);
    EXPECT_TRUE(scene.controller->ItemCraftNotificationdlg->activeSelf());
    EXPECT_EQ(scene.controller->NotifcationText->text(), "InventoryFull....!");
}

TEST_F(InventoryContentsTest, NewStacksTakeTheAmountOnlyWhenItFitsTheStackLimit) {
    // Leather stacks to 20, an axe does not stack. An amount outside the limit is not cut down to
    // it but replaced by 1: 21 leather gives 1, not 20, and so does 0.
    const struct {
        ItemId id;
        std::int32_t value;
        std::int32_t expected;
    } rows[] = {
        {Axe, 5, 1}, {Leather, 5, 5}, {Leather, 20, 20}, {Leather, 21, 1}, {Leather, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + " x" + std::to_string(row.value));
        // The unary plus turns each lambda into a plain function pointer; without it the two would
        // have different types and could not share one braced list. Nothing is cleared between the
        // rows, but 5 rows with 2 adds each need at most 10 of the 25 slots.
        for (auto* add : {+[](Inventory&i, std::int32_t id, std::int32_t v) {
                              return i.addItemToInventory(id, v);
                          },
                          +[](Inventory&i, std::int32_t id, std::int32_t v) {
                              return i.addItemToInventoryStorage(id, v);
                          }}) {
            const auto item = slot_icons::itemOf(add(main(), row.id, row.value));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->itemValue, row.expected);
        }
    }
}

TEST_F(InventoryContentsTest, TheUnsavedFormsSkipASlotAndAddNothingWhenFull) {
    // With 0 as its first argument this form passes over slot 0 although it is empty, and the wood
    // lands in slot 1. The item keeps 999 as its list index, and nothing is saved.
    EXPECT_NE(main().addItemToInventory(0, Wood, 3), nullptr);
    EXPECT_EQ(firstSlots(slots(), 2), (Slots{"-", "Wood:3"}));
    EXPECT_EQ(InventoryScene::itemAt(main(), 1)->indexItemInList, 999);
    EXPECT_FALSE(scene.prefs().hasKey("DataInventory"));

    for (std::size_t slot = 0; slot < 25; ++slot) {
        // Slot 1 already holds the wood, so only the empty slots are filled.
        if (!InventoryScene::itemAt(main(), slot))
            scene.place(main(), slot, Stone, 1);
    }
    // On a full panel each form returns null and leaves the list as it was, so callers have to
    // check the returned icon before they use it.
    EXPECT_EQ(main().addItemToInventoryStorage(Wood, 1), nullptr);
    EXPECT_EQ(main().addItemToInventory(Wood), nullptr);
    EXPECT_EQ(main().ItemsInInventory.size(), 25u);
    EXPECT_EQ(main().addItemToInventory(Wood, 1), nullptr);
}

TEST_F(InventoryContentsTest, AnUnknownIdPlacesNothing) {
    // An id that the database does not know gives null and a logged warning, and the slot stays
    // empty.
    EXPECT_EQ(main().addItemToInventory(777, 1), nullptr);
    EXPECT_EQ(main().addItemToInventory(777), nullptr);
    EXPECT_EQ(slots()[0], "-");
    EXPECT_TRUE(scene.engine.log().contains(engine::LogLevel::Warning, "no item 777"));
}

TEST_F(InventoryContentsTest, OnlyTheMainInventorySavesItsAdds) {
    scene.storage->addItemToInventory(Wood, 3);
    scene.hotbar->addItemToInventory(Stone, 2);
    EXPECT_FALSE(scene.prefs().hasKey("DataInventory"));
    // The save happens within the call: no frame runs before the stored text is read.
    main().addItemToInventory(Wood, 4);
    EXPECT_NE(scene.prefs().getString("DataInventory").find("\"itemValue\":4"), std::string::npos);
}

TEST_F(InventoryContentsTest, SortMovesIconsToTheFrontKeepingTheirOrder) {
    const struct {
        // In the second row only slot 1 is empty, so the stone, rope and axe each move one slot
        // forward, from 2, 3 and 4 to 1, 2 and 3. The third row is already in order and must not
        // change.
        std::vector<std::pair<std::size_t, ItemId>> placed;
        Slots sorted;
    } rows[] = {
        {{{1, Wood}, {3, Stone}}, {"Wood:1", "Stone:1", "-", "-", "-"}},
        {{{0, Wood}, {2, Stone}, {3, Rope}, {4, Axe}},
         {"Wood:1", "Stone:1", "Rope:1", "Axe:1", "-"}},
        {{{0, Wood}, {1, Stone}}, {"Wood:1", "Stone:1", "-", "-", "-"}},
        {{{4, Axe}}, {"Axe:1", "-", "-", "-", "-"}},
    };
    for (const auto& row : rows) {
        main().deleteAllItems();
        scene.frame();
        for (const auto& [slot, id] : row.placed)
            scene.place(main(), slot, id, 1);
        main().sortItems();
        EXPECT_EQ(firstSlots(slots(), 5), row.sorted);
    }
}

TEST_F(InventoryContentsTest, ListedItemsGetIconsShowingThemselvesWhileSlotsLast) {
    scene.place(*scene.storage, 1, Axe, 1);
    Inventory& storage = *scene.storage;
    const auto wood = storage.itemDatabase->getItemByID(Wood);
    wood->itemValue = 6;
    // Seven items are listed for a storage panel of 6 slots, one of which holds an axe. The wood
    // takes slot 0, four stones take slots 2 to 5, and the last two stones get no icon.
    std::vector<std::shared_ptr<Item>> listed = {wood};
    for (int i = 0; i < 6; ++i)
        listed.push_back(storage.itemDatabase->getItemByID(Stone));
    storage.ItemsInInventory = listed;
    storage.addAllItemsToInventory();
    // Compares pointers: the icon must show the listed item itself, so that a later change to the
    // item is seen in both places.
    EXPECT_EQ(InventoryScene::itemAt(storage, 0), wood);
    EXPECT_EQ(InventoryScene::slotsOf(storage),
              (Slots{"Wood:6", "Axe:1", "Stone:1", "Stone:1", "Stone:1", "Stone:1"}));
}

TEST_F(InventoryContentsTest, RemovingTakesItemsOutOfTheListOrTheSlots) {
    scene.place(main(), 0, Wood, 1);
    scene.place(main(), 1, Stone, 1);
    scene.place(main(), 2, Rope, 1);
    // The list is rebuilt from the slots first and the indices are set afterwards, since they
    // number the entries of that list.
    main().updateItemList();
    main().updateItemIndex();
    // These shared pointers keep the items alive after they leave the list, which the later calls
    // that take them by reference need.
    const auto wood = main().ItemsInInventory[0];
    const auto rope = main().ItemsInInventory[2];

    EXPECT_EQ(main().getItemGameObjectByName(*rope), main().getItemGameObject(*rope));
    EXPECT_EQ(main().getPositionOfItem(*rope), 2);
    // deleteItem works on the list alone, so the wood's icon stays in slot 0.
    main().deleteItem(*wood);
    EXPECT_EQ(main().ItemsInInventory.size(), 2u);
    EXPECT_EQ(slots()[0], "Wood:1");

    // An item whose index points past the list still takes out its own entry.
    const auto stone = main().ItemsInInventory[0];
    stone->indexItemInList = 999;
    main().deleteItem(*stone);
    EXPECT_EQ(main().ItemsInInventory, (std::vector<std::shared_ptr<Item>>{rope}));
    // Puts the stone back in front of the rope, so that the next removal has to pick the right one
    // of two entries.
    main().ItemsInInventory.insert(main().ItemsInInventory.begin(), stone);

    // Unlike deleteItem, this takes away both the list entry and the icon; afterwards the item's
    // position is reported as -1.
    main().deleteItemFromInventoryWithGameObject(*rope);
    EXPECT_EQ(main().ItemsInInventory.size(), 1u);
    EXPECT_EQ(firstSlots(slots(), 3), (Slots{"Wood:1", "Stone:1", "-"}));
    EXPECT_EQ(main().getPositionOfItem(*rope), -1);
}

TEST_F(InventoryContentsTest, AmountLabelsShowOnlyForStackingItemsOfAStackablePanel) {
    scene.place(main(), 0, Wood, 7);
    scene.place(main(), 1, Axe, 1);
    // The amount label is the second child of the icon, which is itself the first child of the
    // slot.
    const auto label = [this](std::size_t slot) {
        return main().SlotContainer->child(slot)->child(0)->child(1);
    };
    // A label needs both conditions: the panel is stackable and the item stacks. The axe fails the
    // second, so its label stays hidden here.
    main().stackable = true;
    main().stackableSettings();
    EXPECT_TRUE(label(0)->activeSelf());
    EXPECT_EQ(label(0)->get<engine::Text>()->text(), "7");
    // In the bottom-right corner of the 50-unit slot, 2 units in.
    EXPECT_EQ(label(0)->get<engine::RectTransform>()->localPosition(), (engine::Vec2{23, -23}));
    EXPECT_FALSE(label(1)->activeSelf());

    main().stackable = false;
    main().stackableSettings();
    EXPECT_FALSE(label(0)->activeSelf());

    // Switched on by hand, so that the next call would be caught if it touched the axe's label.
    label(1)->setActive(true);
    // The flag passed in decides here, as the panel's own stackable is false at this point, and
    // the given position replaces the corner.
    main().stackableSettings(true, {3, 4, 0});
    EXPECT_TRUE(label(0)->activeSelf());
    EXPECT_EQ(label(0)->get<engine::RectTransform>()->localPosition(), (engine::Vec2{3, 4}));
    // Items that do not stack are left as they are.
    EXPECT_TRUE(label(1)->activeSelf());
}

TEST_F(InventoryContentsTest, AllClosedIsRaisedOnlyWhenNoPanelKindIsOpen) {
    int raised = 0;
    Inventory::AllInventoriesClosed.subscribe([&raised] { ++raised; });
    const struct {
        std::string tag;
        bool holdsBack;
    } rows[] = {
        {"MainInventory", true}, {"Panel", true},    {"EquipmentSystem", true},
        {"CraftSystem", true},   {"Storage", false}, {"Untagged", false},
    };
    engine::Object& other = *scene.canvas->child(2);
    // The main panel would hold the event back by itself, so it is hidden and the retagged panel
    // alone decides the result.
    main().object().setActive(false);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        other.setTag(row.tag);
        other.setActive(true);
        // Reset after the panel is shown, so that just the explicit check below is counted.
        raised = 0;
        main().checkIfAllInventoryClosed();
        EXPECT_EQ(raised, row.holdsBack ? 0 : 1);
    }
    other.setActive(false);
    raised = 0;
    main().checkIfAllInventoryClosed();
    EXPECT_EQ(raised, 1);
}

TEST_F(InventoryContentsTest, ClosingHidesThePanelTabsAndActionButtonsAndTellsWhenAllAreClosed) {
    int opened = 0, closed = 0;
    Inventory::InventoryOpen.subscribe([&opened] { ++opened; });
    Inventory::AllInventoriesClosed.subscribe([&closed] { ++closed; });
    scene.storage->openInventory();
    // SetUp opened the main panel before this subscription, so the count of 1 belongs to the
    // storage panel.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(scene.storage->object().activeSelf());

    main().closeInventory();
    EXPECT_FALSE(main().object().activeSelf());
    EXPECT_FALSE(scene.canvas->child(3)->activeSelf());
    EXPECT_FALSE(main().object().child(3)->activeSelf());
    EXPECT_FALSE(main().object().child(4)->activeSelf());
    // The storage panel ("Storage") and the hotbar do not count as open panels.
    EXPECT_EQ(closed, 1);
}

TEST_F(InventoryContentsTest, ItemEventsReachTheirSubscribersInOrder) {
    std::vector<std::string> heard;
    // Keeps its own copy of the word, because the parameter is gone once listen returns; the list
    // of heard events is shared by reference.
    const auto listen = [&heard](std::string what) {
        return [&heard, what](std::shared_ptr<Item> item) {
            heard.push_back(what + " " + item->itemName);
        };
    };
    Inventory::ItemConsumed.subscribe(listen("ate"));
    const auto second = Inventory::ItemConsumed.subscribe(listen("also ate"));
    Inventory::ItemEquip.subscribe(listen("wore"));
    Inventory::UnEquipItem.subscribe(listen("took off"));
    const auto apple = main().itemDatabase->getItemByID(Apple);
    // Both subscribers hear this one, in the order they subscribed. After the unsubscribe below
    // only the first is left, which is why "also ate" appears once.
    main().ConsumeItem(apple);
    Inventory::ItemConsumed.unsubscribe(second);
    // ConsumeItemFunction takes no argument and uses the item held in DragItem::temp, so that must
    // be set before the call.
    DragItem::temp = apple;
    main().ConsumeItemFunction();
    main().EquiptItem(apple);
    main().UnEquipItem1(apple);
    EXPECT_EQ(heard, (std::vector<std::string>{"ate Apple", "also ate Apple", "ate Apple",
                                               "wore Apple", "took off Apple"}));
}

TEST_F(InventoryContentsTest, SetAsMainTagsThePanel) {
    scene.storage->setAsMain();
    EXPECT_TRUE(scene.storage->object().hasTag("MainInventory"));
    // The flag turns the call round: with mainInventory true the panel loses its main tag and
    // becomes "Untagged".
    scene.storage->mainInventory = true;
    scene.storage->setAsMain();
    EXPECT_TRUE(scene.storage->object().hasTag("Untagged"));
}

}  // namespace
