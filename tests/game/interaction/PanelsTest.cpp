/*
 * Plays presses, drags and keys into a small item scene and compares what the panels then show as
 * text. GoogleTest builds the fixture anew for each test, so stacks, held keys and recorded events
 * do not carry over. Input goes either straight to an icon's handlers or through the event system,
 * which needs a frame to pass it on.
 */
#include "game/inventory/CraftSystem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/SplitItem.h"
#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

using engine::KeyCode;
using engine::PointerButton;

struct Panels : ::testing::Test {
    InteractionScene scene;
    // The key is not released again, so every press after this call in the same test counts as a
    // split.
    void holdSplitKey() {
        scene.eventSystem->input().keyDown(KeyCode::LeftShift);
        scene.frame();
    }
};

TEST_F(Panels, SplittingKeepsTheSmallerHalfAndPutsTheLargerIntoAFreeSlot) {
    engine::Object& apples = scene.put(Panel::Main, 2, Apple, 7);
    scene.put(Panel::Main, 3, Apple, 1);
    scene.press(apples, PointerButton::Primary);
    EXPECT_EQ(scene.showAll(Panel::Main), "Apple:7 Apple:1") << "split key not held";

    // From here 7 apples become 3 that stay in slot 2 and 4 that go to slot 0, the first free one.
    // The lone apple in slot 3 cannot be halved.
    holdSplitKey();
    scene.press(apples, PointerButton::Primary);
    scene.press(*scene.iconAt(Panel::Main, 3), PointerButton::Primary);
    EXPECT_EQ(scene.show(Panel::Main, 0), "Apple:4");
    EXPECT_EQ(scene.show(Panel::Main, 2), "Apple:3");
    EXPECT_EQ(scene.show(Panel::Main, 3), "Apple:1") << "a single unit stays";
}

TEST_F(Panels, SplittingATwinHalvesItsHotbarPartnerToo) {
    // Dragging to the hotbar leaves the stack in the main inventory and links the two, so both
    // show 7 apples.
    scene.drag(scene.put(Panel::Main, 0, Apple, 7), &scene.slot(Panel::Hotbar, 0));
    scene.frame();
    holdSplitKey();
    scene.press(*scene.iconAt(Panel::Hotbar, 0), PointerButton::Primary);
    EXPECT_EQ(scene.show(Panel::Hotbar, 0), "Apple:7") << "no splitting in the hotbar";

    // Splitting the main stack leaves 3 in place and puts 4 into the next slot; the linked hotbar
    // stack must follow to 3.
    scene.press(*scene.iconAt(Panel::Main, 0), PointerButton::Primary);
    EXPECT_EQ(scene.showAll(Panel::Main), "Apple:3 Apple:4");
    EXPECT_EQ(scene.show(Panel::Hotbar, 0), "Apple:3");
}

TEST_F(Panels, HotbarKeysUseTheirSlotButNotAmmo) {
    auto& hotbar = *scene.panel(Panel::Hotbar).object().get<Hotbar>();
    hotbar.slotsInTotal = 9;
    hotbar.keyCodesForSlots[0] = KeyCode::Alpha1;
    hotbar.keyCodesForSlots[1] = KeyCode::Alpha2;
    hotbar.keyCodesForSlots[2] = KeyCode::Alpha3;
    scene.put(Panel::Hotbar, 0, Apple, 2);
    scene.put(Panel::Hotbar, 1, Ammo, 5);
    scene.put(Panel::Hotbar, 2, Sword, 1);
    // Each key's effect is in place when pressKey returns, so the keys act one after the other:
    // one apple is eaten, the ammunition stays at 5 and the sword moves to the weapon slot.
    for (KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3})
        scene.pressKey(key);
    EXPECT_EQ(scene.showAll(Panel::Hotbar), "Apple:1 Ammo:5");
    EXPECT_EQ(scene.show(Panel::Equipment, 0), "Sword:1");
    EXPECT_EQ(scene.events, std::vector<std::string>{"equip Sword"});
}

TEST_F(Panels, PanelKeysToggleThePanelsAndTheCraftingKeyReturnsItsItems) {
    engine::Object& main = scene.panel(Panel::Main).object();
    // The panels start open, so the first press closes and the second opens.
    scene.pressKey(KeyCode::I);
    EXPECT_FALSE(main.activeSelf());
    scene.pressKey(KeyCode::I);
    EXPECT_TRUE(main.activeSelf());

    scene.put(Panel::Crafting, 0, Wood, 3);
    scene.pressKey(KeyCode::B);
    EXPECT_FALSE(scene.panel(Panel::Crafting).object().activeSelf());
    EXPECT_EQ(scene.showAll(Panel::Main), "Wood:3");
    EXPECT_EQ(scene.showAll(Panel::Crafting), "");
}

}  // namespace
}  // namespace interaction_test
