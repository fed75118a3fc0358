/*
 * Checks how inventory panels take their sizes, build their slots and keep their stacks when the
 * slot count changes. Some tests work on the panels of the opened scene, others create a fresh
 * panel from the template or a bare object, so that setup steps can be called one at a time. The
 * usual path is defaults into the panel's public fields, then an adjust or update call that
 * carries those fields to the grid, the slots and the icons. The saved inventory's delayed restore
 * is not awaited here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Hotbar.h"
#include "tests/game/inventory/InventoryScene.h"

namespace {

using namespace inventory_test;

struct InventoryLayoutTest : ::testing::Test {
    InventoryScene scene;
    void SetUp() override { scene.open(); }

    // The object must carry a RectTransform, since the result of the lookup is dereferenced
    // unchecked.
    static engine::Vec2 sizeOf(const engine::Object* object) {
        return object->get<engine::RectTransform>()->sizeDelta();
    }
};

TEST_F(InventoryLayoutTest, EveryPanelButTheHotbarStartsClosed) {
    EXPECT_FALSE(scene.main->object().activeSelf());
    EXPECT_FALSE(scene.storage->object().activeSelf());
    EXPECT_TRUE(scene.hotbar->object().activeSelf());
    EXPECT_EQ(scene.main->InventoryPannel.get(), &scene.main->object());
    EXPECT_EQ(scene.hotbar->StoragePannel.get(), &scene.storage->object());
}

// A panel's behaviours choose its defaults. Hotbar beats crafting, and both beat equipment,
// whatever else is attached. The equipment flag is independent of that choice: a panel with
// equipment and hotbar gets the 9 by 1 hotbar layout and still reports itself as a character
// system.
TEST_F(InventoryLayoutTest, DefaultsFollowThePanelKindWithHotbarThenCraftingWinning) {
    struct Expected {
        // One number, sides, serves for both left and right padding, which are equal in every kind
        // of panel. The icon size is left out because it is 100 throughout.
        std::int32_t width, height, slotSize, betweenX, betweenY, sides, top, bottom;
    };
    constexpr Expected ordinary{5, 5, 50, 5, 5, 10, 35, 10};
    constexpr Expected hotbar{9, 1, 50, 5, 5, 10, 10, 10};
    constexpr Expected crafting{3, 3, 55, 5, 5, 25, 35, 95};
    constexpr Expected equipment{2, 4, 50, 100, 20, 10, 35, 10};
    using Adder = std::function<void(engine::Object&)>;
    const Adder addHotbar = [](engine::Object& o) { o.add<Hotbar>(); };
    const Adder addCraft = [](engine::Object& o) { o.add<CraftSystem>(); };
    const Adder addEquipment = [](engine::Object& o) { o.add<EquipmentSystem>(); };
    const struct {
        std::string label;
        std::vector<Adder> behaviours;
        Expected expected;
        bool equipmentPanel;
    } rows[] = {
        {"none", {}, ordinary, false},
        {"hotbar", {addHotbar}, hotbar, false},
        {"crafting", {addCraft}, crafting, false},
        {"equipment", {addEquipment}, equipment, true},
        {"hotbar and crafting", {addCraft, addHotbar}, hotbar, false},
        {"hotbar and equipment", {addEquipment, addHotbar}, hotbar, true},
        {"crafting and equipment", {addEquipment, addCraft}, crafting, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Inactive, so none of the behaviours runs; only the defaults are read.
        engine::Object& panel = scene.canvas->createChild("Panel " + row.label);
        panel.setActive(false);
        Inventory& inventory = panel.add<Inventory>();
        for (const Adder& add : row.behaviours)
            add(panel);
        // The defaults are read after the behaviours are attached, because the attached behaviours
        // decide which set applies.
        inventory.setDefaultSettings();
        const Expected& e = row.expected;
        EXPECT_EQ(inventory.width, e.width);
        EXPECT_EQ(inventory.height, e.height);
        EXPECT_EQ(inventory.slotSize, e.slotSize);
        EXPECT_EQ(inventory.iconSize, 100);
        EXPECT_EQ(inventory.paddingBetweenX, e.betweenX);
        EXPECT_EQ(inventory.paddingBetweenY, e.betweenY);
        EXPECT_EQ(inventory.paddingLeft, e.sides);
        EXPECT_EQ(inventory.paddingRight, e.sides);
        EXPECT_EQ(inventory.paddingTop, e.top);
        EXPECT_EQ(inventory.paddingBottom, e.bottom);
        EXPECT_EQ(inventory.characterSystem(), row.equipmentPanel);
    }
}

TEST_F(InventoryLayoutTest, GridWidthAndPaddingComeFromThePanelsFields) {
    Inventory& hotbar = *scene.hotbar;
    hotbar.setDefaultSettings();
    hotbar.adjustInventorySize();
    // Nine slots of 50, eight gaps of 5 and side paddings of 10 each make 450 + 40 + 20 = 510.
    EXPECT_EQ(sizeOf(hotbar.SlotContainer.get()), (engine::Vec2{510, 0}));

    hotbar.paddingBetweenX = 7;
    hotbar.paddingBetweenY = 8;
    hotbar.paddingLeft = 1;
    hotbar.paddingRight = 2;
    hotbar.paddingTop = 3;
    hotbar.paddingBottom = 4;
    // The grid must end up with the values of the six fields set above, all different so that a
    // swapped side would show. The arguments 1, 1 do not appear as spacing.
    hotbar.updatePadding(1, 1);
    const engine::GridLayout& grid = *hotbar.SlotGridLayout;
    EXPECT_EQ(grid.spacing(), (engine::Vec2{7, 8}));
    EXPECT_EQ(grid.paddingLeft(), 1);
    EXPECT_EQ(grid.paddingRight(), 2);
    EXPECT_EQ(grid.paddingTop(), 3);
    EXPECT_EQ(grid.paddingBottom(), 4);
}

TEST_F(InventoryLayoutTest, SlotsAreMadeInOrderAndNamedFromOne) {
    engine::Object& panel = *scene.engine.resources().instantiate(
        "Prefabs/Panel - Inventory", scene.canvas->scene(), scene.canvas);
    Inventory& inventory = *panel.get<Inventory>();
    // This call finds the slot container but makes no slots, so the count checked next is zero and
    // the 25 slots below come from updateSlotAmount alone.
    inventory.setImportantVariables();
    ASSERT_EQ(inventory.SlotContainer->childCount(), 0u);
    inventory.updateSlotAmount(5, 5);
    const engine::Object& container = *inventory.SlotContainer;
    ASSERT_EQ(container.childCount(), 25u);
    for (std::size_t i = 0; i < 25; ++i) {
        // Child indices count from 0 and names from 1, so child 0 is "1" and child 24 is "25".
        EXPECT_EQ(container.child(i)->name(), std::to_string(i + 1));
        EXPECT_TRUE(container.child(i)->hasTag("Slot"));
    }
}

TEST_F(InventoryLayoutTest, APanelSetsItselfUpFromItsTemplatesAndDefaults) {
    engine::Object& panel = *scene.engine.resources().instantiate(
        "Prefabs/Panel - Inventory", scene.canvas->scene(), scene.canvas);
    Inventory& inventory = *panel.get<Inventory>();
    // This single call runs the whole setup: it sets the item template's path and the database,
    // finds the slot container as the panel's second child, and fills in the default sizes and
    // slots.
    inventory.getPrefabs();
    EXPECT_EQ(inventory.prefabItem, "Prefabs/Item");
    ASSERT_NE(inventory.itemDatabase, nullptr);
    ASSERT_EQ(inventory.SlotContainer.get(), panel.child(1));
    EXPECT_EQ(panel.child(1)->childCount(), 25u);
    // Five slots of 50, four gaps of 5 and side paddings of 10 each make 250 + 20 + 20 = 290.
    EXPECT_EQ(sizeOf(panel.child(1)), (engine::Vec2{290, 0}));
    EXPECT_EQ(inventory.SlotGridLayout->cellSize(), (engine::Vec2{50, 50}));
    EXPECT_EQ(inventory.SlotGridLayout->paddingTop(), 35);
}

TEST_F(InventoryLayoutTest, ShrinkingBringsDisplacedStacksBackWithTheirOwnAmounts) {
    Inventory& main = *scene.main;
    scene.place(main, 9, Wood, 17);
    scene.place(main, 23, Stone, 4);
    // Placing a stack only creates its icon in the slot, so the panel's own item list has to be
    // rebuilt before the resize.
    main.updateItemList();
    // Holding this pointer keeps the old item alive, so the later inequality really means a
    // different object and not a reused address.
    const auto wood = InventoryScene::itemAt(main, 9);

    // A 3 by 3 panel keeps slots 0 to 8, so the stacks in slots 9 and 23 both lose their place.
    main.updateSlotAmount(3, 3);

    ASSERT_EQ(main.SlotContainer->childCount(), 9u);
    // Removed from the end: the later slot's stack is displaced first and comes back first.
    EXPECT_EQ(InventoryScene::slotsOf(main),
              (std::vector<std::string>{"Stone:4", "Wood:17", "-", "-", "-", "-", "-", "-", "-"}));
    // The displaced stack returns as a new item object; a pointer taken before the resize no
    // longer refers to what the panel shows.
    EXPECT_NE(InventoryScene::itemAt(main, 1), wood);
    EXPECT_EQ(InventoryScene::stacksOf(main).size(), main.ItemsInInventory.size());
}

// Four slots remain and each already holds a Stone, so the Wood from slot 8 has nowhere to go. It
// must be dropped with a warning and must not overwrite a kept stack.
TEST_F(InventoryLayoutTest, ShrinkingAFullPanelDropsWhatFindsNoRoom) {
    Inventory& main = *scene.main;
    for (std::size_t slot = 0; slot < 4; ++slot)
        scene.place(main, slot, Stone, 1);
    scene.place(main, 8, Wood, 3);
    main.updateItemList();

    main.updateSlotAmount(2, 2);

    EXPECT_EQ(InventoryScene::slotsOf(main),
              (std::vector<std::string>{"Stone:1", "Stone:1", "Stone:1", "Stone:1"}));
    EXPECT_TRUE(scene.engine.log().contains(engine::LogLevel::Warning, "found no room"));
}

TEST_F(InventoryLayoutTest, IconsFollowSlotSizeAndPicturesIconSize) {
    Inventory& main = *scene.main;
    scene.place(main, 0, Wood, 1);
    const engine::Object* icon = main.SlotContainer->child(0)->child(0);
    main.slotSize = 60;
    main.iconSize = 40;
    main.updateIconSize();
    EXPECT_EQ(sizeOf(icon), (engine::Vec2{60, 60}));
    // Inside an icon, child 2 follows the slot size like the icon itself, while child 0 is the
    // picture and takes the icon size.
    EXPECT_EQ(sizeOf(icon->child(2)), (engine::Vec2{60, 60}));
    EXPECT_EQ(sizeOf(icon->child(0)), (engine::Vec2{40, 40}));

    // The cells change; the icons keep slotSize.
    main.updateSlotSize(70);
    EXPECT_EQ(main.SlotGridLayout->cellSize(), (engine::Vec2{70, 70}));
    EXPECT_EQ(sizeOf(icon), (engine::Vec2{60, 60}));
}

TEST_F(InventoryLayoutTest, RestyleCopiesTheLookOntoTheBackgroundPicture) {
    engine::Object& source = scene.canvas->createChild("Look");
    engine::Image& look = source.add<engine::Image>();
    look.setMaterial("Wood grain");
    look.setType(engine::ImageType::Sliced);
    scene.main->changeInventoryPanelDesign(look);
    // The background picture sits two levels down, as the first child of the panel's first child.
    const auto* background = scene.main->object().child(0)->child(0)->get<engine::Image>();
    EXPECT_EQ(background->material(), "Wood grain");
    EXPECT_EQ(background->type(), engine::ImageType::Sliced);
}

}  // namespace
