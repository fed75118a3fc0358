/*
 * Tests moving item icons between inventory panels, out of them and onto other stacks, judged by
 * the saved lists, the world and the equipment events. Several tests use the scene's drag() with a
 * target object, or null for a drop outside the panels; one sends pointer input through the event
 * system instead. A move has to keep the icon's slot, its owning inventory and the saved lists in
 * step.
 */
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/JsonHelper.h"
#include "game/inventory/PickUpItem.h"
#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

// The names and amounts of a saved list, as "Name:amount" separated by blanks.
std::string savedList(InteractionScene& scene, const saved_keys::StringKey& key) {
    auto items =
        JsonHelper::FromJson(saved_keys::read(scene.engine.prefs(), key), scene.engine.log());
    // When parsing yields no list, value_or supplies an empty one, so the result is an empty
    // string just as for an empty inventory.
    std::string all;
    for (const auto& item : items.value_or(std::vector<std::shared_ptr<Item>>{}))
        all += (all.empty() ? "" : " ") + item->itemName + ":" + std::to_string(item->itemValue);
    return all;
}

TEST(Drag, MainInventoryToStorageSavesBothListsAtOnce) {
    InteractionScene scene;
    engine::Object& apples = scene.put(Panel::Main, 0, Apple, 3);
    scene.put(Panel::Main, 2, Stone, 4);
    scene.put(Panel::Storage, 0, Wood, 5);

    // No frame runs between the drag and the checks, so both lists must be written as part of the
    // drop itself.
    scene.drag(apples, &scene.slot(Panel::Storage, 1));

    EXPECT_EQ(savedList(scene, saved_keys::DataInventory), "Stone:4");
    EXPECT_EQ(savedList(scene, saved_keys::DataStorage), "Wood:5 Apple:3");
    EXPECT_EQ(apples.get<DragItem>()->inventory.get(), &scene.panel(Panel::Storage));

    // Slot 5 lies after the stone in slot 2, hence the order "Stone:4 Apple:3" in the saved list.
    scene.drag(apples, &scene.slot(Panel::Main, 5));

    EXPECT_EQ(savedList(scene, saved_keys::DataInventory), "Stone:4 Apple:3");
    EXPECT_EQ(savedList(scene, saved_keys::DataStorage), "Wood:5");
    EXPECT_EQ(apples.get<DragItem>()->inventory.get(), &scene.panel(Panel::Main));
}

TEST(Drag, DropOutsideEveryPanelThrowsTheItemBesideThePlayer) {
    InteractionScene scene;
    scene.player->transform().setLocalPosition({10, 1, 10});
    engine::Object& apples = scene.put(Panel::Main, 0, Apple, 3);
    scene.put(Panel::Main, 1, Stone, 2);

    // With the player at (10, 1, 10) the model appears at z = 10 - 2 = 8 with x and y unchanged,
    // and the stack of 3 stays whole.
    scene.drag(apples, nullptr);
    scene.frame();

    engine::Object* model = scene.engine.findByName("Apple model");
    ASSERT_NE(model, nullptr);
    const engine::Vec3 at = model->transform().position();
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(at.y, 1);
    EXPECT_EQ(at.z, 8);
    ASSERT_NE(model->get<PickUpItem>(), nullptr);
    EXPECT_EQ(model->get<PickUpItem>()->item->itemValue, 3);
    EXPECT_EQ(scene.showAll(Panel::Main), "Stone:2");
    EXPECT_EQ(savedList(scene, saved_keys::DataInventory), "Stone:2");
}

TEST(Drag, DropOutsideOfAnEquippedItemUnequipsIt) {
    InteractionScene scene;
    engine::Object& sword = scene.put(Panel::Equipment, 0, Sword, 1);
    scene.drag(sword, nullptr);
    EXPECT_EQ(scene.events, std::vector<std::string>{"unequip Sword"});
}

TEST(Drag, AHotbarIconKeepsItsTwinWhenMovedOrReturnedWithTheMainInventoryClosed) {
    for (const bool ontoSlot : {true, false}) {
        SCOPED_TRACE(ontoSlot ? "moved to another slot" : "returned");
        InteractionScene scene;
        // This drag leaves the apples in both panels: the hotbar icon and its twin in the main
        // inventory show the same stack.
        scene.drag(scene.put(Panel::Main, 0, Apple, 3), &scene.slot(Panel::Hotbar, 0));
        scene.frame();
        scene.panel(Panel::Main).object().setActive(false);
        engine::Object& hotbar = scene.panel(Panel::Hotbar).object();
        // A slot as target moves the icon, while the hotbar's child(2) is not a slot and sends it
        // back. Either way the twin must survive although its panel is inactive.
        scene.drag(*scene.iconAt(Panel::Hotbar, 0),
                   ontoSlot ? &scene.slot(Panel::Hotbar, 2) : hotbar.child(2));
        scene.frame();
        EXPECT_EQ(scene.showAll(Panel::Hotbar), "Apple:3");
        EXPECT_EQ(scene.showAll(Panel::Main), "Apple:3");
    }
}

TEST(Drag, APlayersDragThroughTheEventSystemStacksOntoTheStackBeneath) {
    InteractionScene scene;
    for (Panel hidden : {Panel::Storage, Panel::Equipment, Panel::Crafting, Panel::Hotbar})
        scene.panel(hidden).object().setActive(false);
    scene.put(Panel::Main, 0, Apple, 3);
    scene.put(Panel::Main, 1, Apple, 4);
    scene.frame();
    const auto centreOf = [&](std::size_t index) {
        return scene.slot(Panel::Main, index).get<engine::RectTransform>()->screenRect()->center();
    };
    const engine::Vec2 from = centreOf(0), to = centreOf(1);
    engine::Input& input = scene.eventSystem->input();

    // Frames separate press, moves and release so that the event system handles them one after
    // another, and the halfway point starts the drag before the target is reached. The stacks then
    // merge, 3 + 4 = 7, and slot 0 is left empty.
    input.pointerDown(engine::Input::kMouse, engine::PointerButton::Primary, from);
    scene.frame();
    input.pointerMove(engine::Input::kMouse, (from + to) * 0.5f);
    scene.frame();
    input.pointerMove(engine::Input::kMouse, to);
    scene.frame();
    input.pointerUp(engine::Input::kMouse, engine::PointerButton::Primary, to);
    scene.frame(2);

    EXPECT_EQ(scene.show(Panel::Main, 0), "-");
    EXPECT_EQ(scene.show(Panel::Main, 1), "Apple:7");
}

TEST(Drag, PressingInTheMainInventoryPicksTheItemAndItsButtons) {
    struct Case {
        std::int32_t id;
        bool useShown;
    };
    // Apples can be used and stones cannot, so child(3) is shown for apples alone while child(4)
    // appears for both.
    for (const Case& c : {Case{Apple, true}, Case{Stone, false}}) {
        InteractionScene scene;
        engine::Object& main = scene.panel(Panel::Main).object();
        engine::Object& icon = scene.put(Panel::Main, 0, c.id, 2);
        scene.press(icon, engine::PointerButton::Primary);
        EXPECT_EQ(DragItem::temp->itemID, c.id);
        EXPECT_EQ(main.child(3)->activeSelf(), c.useShown);
        EXPECT_TRUE(main.child(4)->activeSelf());
    }
}

}  // namespace
}  // namespace interaction_test
