/*
 * Checks how the main inventory changes size when a backpack is equipped or taken off, and which
 * items end up as pick-ups in the world. The normal grid is 4 by 3, and items in slots beyond a
 * smaller new grid are dropped. The tests trigger the resize by a press, a drag or a direct call,
 * then run a frame before counting.
 */
#include "engine/core/Engine.h"
#include "game/inventory/PickUpItem.h"
#include "game/inventory/PlayerInventory.h"
#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

std::size_t worldItems(const InteractionScene& scene) {
    return scene.engine.findAllOfType<PickUpItem>(true).size();
}

std::shared_ptr<Item> backpack(InteractionScene& scene, std::int32_t id) {
    return scene.panel(Panel::Main).itemDatabase->getItemByID(id);
}

TEST(Backpack, EquippingALargerOneOnAFullInventoryDropsNothing) {
    InteractionScene scene;
    for (std::size_t i = 0; i < 11; ++i)
        scene.put(Panel::Main, i, Stone, 1);
    // Eleven stones and the pack fill the 12 slots. The grid grows to 6 * 4 = 24, so no stone has
    // to go, and the pack itself moves to equipment slot 1.
    scene.press(scene.put(Panel::Main, 11, Pack24, 1), engine::PointerButton::Secondary);
    scene.frame();
    const Inventory& main = scene.panel(Panel::Main);
    EXPECT_EQ(main.width, 6);
    EXPECT_EQ(main.height, 4);
    EXPECT_EQ(main.object().child(1)->childCount(), 24u);
    EXPECT_EQ(worldItems(scene), 0u);
    EXPECT_EQ(scene.show(Panel::Equipment, 1), "Pack24:1");
}

TEST(Backpack, UnequippingDropsTheItemsBeyondTheNormalSize) {
    InteractionScene scene;
    scene.player->transform().setLocalPosition({3, 0, 4});
    scene.playerInventory->changeInventorySize(24);
    // Stones take slots 0 to 11 and wood 12 to 19, so the name of a dropped item tells which slots
    // were cut: 20 - 12 = 8 pieces of wood.
    for (std::size_t i = 0; i < 20; ++i)
        scene.put(Panel::Main, i, i < 12 ? Stone : Wood, 1);

    scene.playerInventory->UnEquipBackpack(backpack(scene, Pack24));
    scene.frame();

    const Inventory& main = scene.panel(Panel::Main);
    EXPECT_EQ(main.width, 4);
    EXPECT_EQ(main.height, 3);
    EXPECT_EQ(worldItems(scene), 8u);
    EXPECT_EQ(scene.showAll(Panel::Main).find("Wood"), std::string::npos);
    for (const PickUpItem* dropped : scene.engine.findAllOfType<PickUpItem>(true)) {
        EXPECT_EQ(dropped->item->itemName, "Wood");
        EXPECT_EQ(dropped->object().transform().position().x, 3);
        EXPECT_EQ(dropped->object().transform().position().z, 4);
    }
}

TEST(Backpack, EquippingASmallerOneFromTheLastSlotDropsTheRestButNotTheBackpack) {
    InteractionScene scene;
    for (std::size_t i = 0; i < 11; ++i)
        scene.put(Panel::Main, i, Stone, 1);
    // The pack sits in slot 11, which the new 3 by 1 grid no longer has, so it must leave the main
    // inventory before the cut. Then 11 - 3 = 8 stones drop and the pack is not among them.
    scene.press(scene.put(Panel::Main, 11, Pack3, 1), engine::PointerButton::Secondary);
    scene.frame();
    EXPECT_EQ(scene.show(Panel::Equipment, 1), "Pack3:1");
    EXPECT_EQ(scene.showAll(Panel::Main), "Stone:1 Stone:1 Stone:1");
    EXPECT_EQ(scene.panel(Panel::Main).object().child(1)->childCount(), 3u);
    EXPECT_EQ(worldItems(scene), 8u);
}

TEST(Backpack, DraggingTheEquippedOneBeyondTheNormalSizeDropsIt) {
    InteractionScene scene;
    scene.playerInventory->changeInventorySize(24);
    for (std::size_t i = 0; i < 15; ++i)
        scene.put(Panel::Main, i, Stone, 1);
    engine::Object& pack = scene.put(Panel::Equipment, 1, Pack24, 1);
    // Slot 20 exists only while the grid has 24 slots. Unequipping shrinks it to 12, which cuts
    // off the stones in slots 12 to 14 and the pack just dropped in 20.
    scene.drag(pack, &scene.slot(Panel::Main, 20));
    scene.frame();
    EXPECT_EQ(scene.events, std::vector<std::string>{"unequip Pack24"});
    EXPECT_EQ(scene.panel(Panel::Main).object().child(1)->childCount(), 12u);
    EXPECT_EQ(worldItems(scene), 4u) << "three stones and the backpack";
}

TEST(Backpack, ASizeTheTableDoesNotHoldIsRefusedBeforeDropping) {
    InteractionScene scene;
    for (std::size_t i = 0; i < 12; ++i)
        scene.put(Panel::Main, i, Stone, 1);
    // No grid is listed for 7 slots, so the lookup has to fail before the first item is dropped.
    scene.playerInventory->OnBackpack(backpack(scene, Pack7));
    scene.frame();
    EXPECT_EQ(scene.panel(Panel::Main).width * scene.panel(Panel::Main).height, 12);
    EXPECT_EQ(worldItems(scene), 0u);
    EXPECT_EQ(scene.panel(Panel::Main).ItemsInInventory.size(), 12u);
}

TEST(Backpack, SizeTable) {
    struct Case {
        std::int32_t slots, width, height;
    };
    for (const Case& c :
         {Case{3, 3, 1}, Case{6, 3, 2}, Case{12, 4, 3}, Case{16, 4, 4}, Case{24, 6, 4}}) {
        const auto size = backpackSizeFor(c.slots);
        ASSERT_TRUE(size.has_value()) << c.slots;
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
    EXPECT_FALSE(backpackSizeFor(7).has_value());
}

}  // namespace
}  // namespace interaction_test
