/*
 * Plays whole interactions on an InteractionScene (drags, presses, key strokes) and reads the
 * outcome back as text such as "Apple:3", with "-" for an empty slot. The first tests cover using,
 * equipping and saving items, the Crafting fixture the path from ingredients to a crafted result.
 * Input takes full effect over the following frames, so most checks come after scene.frame(), and
 * a step moved across such a call tests something else.
 */
#include "game/core/SavedKeys.h"
#include "game/inventory/CraftResultSlot.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/SlotIcons.h"
#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

using engine::PointerButton;

TEST(UseItem, TwinFollowsStackingAndConsuming) {
    InteractionScene scene;
    auto& hotbar = *scene.panel(Panel::Hotbar).object().get<Hotbar>();
    hotbar.slotsInTotal = 9;
    hotbar.keyCodesForSlots[1] = engine::KeyCode::Alpha2;
    // The hotbar is the target, yet main slot 0 still shows the apple afterwards: that icon is the
    // twin, and its amount must match the hotbar's from here on.
    scene.drag(scene.put(Panel::Main, 0, Apple, 1), &scene.slot(Panel::Hotbar, 1));
    scene.frame();
    ASSERT_EQ(scene.show(Panel::Main, 0), "Apple:1") << "the twin";

    // Dropping on a child of the hotbar icon stacks the units: 1 + 2 = 3. The twin takes the new
    // amount and slot 5 ends up empty, so the main panel lists a single stack.
    scene.drag(scene.put(Panel::Main, 5, Apple, 2), scene.iconAt(Panel::Hotbar, 1)->child(2));
    scene.frame();
    EXPECT_EQ(scene.show(Panel::Hotbar, 1), "Apple:3");
    EXPECT_EQ(scene.showAll(Panel::Main), "Apple:3");

    scene.pressKey(engine::KeyCode::Alpha2);
    EXPECT_EQ(scene.show(Panel::Hotbar, 1), "Apple:2");
    EXPECT_EQ(scene.showAll(Panel::Main), "Apple:2");
    // The first key press left 2 units, so these two use up the last ones, and both the hotbar
    // icon and its twin must go.
    scene.pressKey(engine::KeyCode::Alpha2);
    scene.pressKey(engine::KeyCode::Alpha2);
    EXPECT_EQ(scene.show(Panel::Hotbar, 1), "-");
    EXPECT_EQ(scene.showAll(Panel::Main), "");
}

TEST(UseItem, EquipRaisesTheEventsInTheOrderOfTheKind) {
    struct Case {
        const char* what;
        std::int32_t worn;
        std::int32_t pressed;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"weapon into an empty slot", 0, Sword, {"equip Sword"}},
        {"weapon over a weapon", Sword, Spear, {"unequip Sword", "equip Spear"}},
        {"backpack over a backpack", Pack24, Pack16, {"equip Pack16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InteractionScene scene;
        // Backpacks are worn in equipment slot 1, the weapons of these cases in slot 0.
        const std::size_t slot = c.pressed == Pack16 ? 1 : 0;
        // A worn value of 0 stands for an empty equipment slot.
        if (c.worn)
            scene.put(Panel::Equipment, slot, c.worn, 1);
        scene.press(scene.put(Panel::Main, 2, c.pressed, 1), PointerButton::Secondary);
        scene.frame();
        EXPECT_EQ(scene.events, c.events);
        EXPECT_EQ(slot_icons::itemIn(scene.slot(Panel::Equipment, slot))->itemID, c.pressed);
    }
}

TEST(UseItem, SecondaryPressConsumesOneUnitButNotAmmo) {
    InteractionScene scene;
    engine::Object& apples = scene.put(Panel::Main, 0, Apple, 2);
    scene.put(Panel::Main, 1, Ammo, 5);
    scene.press(apples, PointerButton::Secondary);
    scene.press(*scene.iconAt(Panel::Main, 1), PointerButton::Secondary);
    // The primary press must use nothing: the secondary press alone takes the apples from 2 to 1.
    scene.press(apples, PointerButton::Primary);
    scene.frame();
    EXPECT_EQ(scene.showAll(Panel::Main), "Apple:1 Ammo:5");
}

TEST(UseItem, ConsumingSavesTheListsHalfASecondLater) {
    InteractionScene scene;
    scene.press(scene.put(Panel::Main, 0, Apple, 2), PointerButton::Secondary);
    // After 20 frames the delayed save must still be pending; after 40 in all it must have been
    // written.
    scene.frame(20);
    EXPECT_FALSE(saved_keys::has(scene.engine.prefs(), saved_keys::DataInventory));
    scene.frame(20);
    EXPECT_NE(saved_keys::read(scene.engine.prefs(), saved_keys::DataInventory)
                  .find(R"("itemName":"Apple")"),
              std::string::npos);
}

// Reaches the crafting panel's parts by child position: child 3 is the result slot with the result
// icon as its first child, and children 4 and 5 are the left and right arrows.
struct Crafting : ::testing::Test {
    InteractionScene scene;
    engine::Object& resultIcon() {
        return *scene.panel(Panel::Crafting).object().child(3)->child(0);
    }
    CraftSystem& craft() { return *scene.panel(Panel::Crafting).object().get<CraftSystem>(); }
    // Index into possibleItems of the result on offer, returned by reference so that a test can
    // choose a result without pressing the arrows.
    int& shown() {
        return scene.panel(Panel::Crafting).object().child(3)->get<CraftResultSlot>()->temp;
    }
};

TEST_F(Crafting, BlueprintIsOfferedAndCrafted) {
    scene.put(Panel::Crafting, 0, Wood, 4);
    scene.put(Panel::Crafting, 1, Stone, 1);
    scene.put(Panel::Main, 0, Plank, 3);
    scene.frame();
    ASSERT_EQ(craft().possibleItems.size(), 3u);
    EXPECT_EQ(craft().possibleItems[0]->itemName, "Axe");
    EXPECT_TRUE(resultIcon().activeSelf());

    shown() = 1;
    scene.frame();
    ASSERT_EQ(slot_icons::itemOf(&resultIcon())->itemName, "Plank");
    // Crafting the plank takes 1 wood (4 to 3) and adds 2 planks to the stack of 3. The choice
    // then returns to index 0, the axe.
    scene.press(resultIcon(), PointerButton::Secondary);
    scene.frame(2);
    EXPECT_EQ(scene.showAll(Panel::Main), "Plank:5") << "topped up";
    EXPECT_EQ(scene.showAll(Panel::Crafting), "Wood:3 Stone:1");
    EXPECT_EQ(shown(), 0);

    // The axe takes 2 wood and the only stone, and having no stack to join it gets a slot of its
    // own.
    scene.press(resultIcon(), PointerButton::Secondary);
    scene.frame(2);
    EXPECT_EQ(scene.showAll(Panel::Main), "Plank:5 Axe:1");
    EXPECT_EQ(scene.showAll(Panel::Crafting), "Wood:1");
}

TEST_F(Crafting, FullMainInventoryRefusesTheResultAndKeepsTheIngredients) {
    // Twelve swords fill the main panel, so the axe has nowhere to go and crafting must stop
    // before any ingredient is taken.
    for (std::size_t i = 0; i < 12; ++i)
        scene.put(Panel::Main, i, Sword, 1);
    scene.put(Panel::Crafting, 0, Wood, 3);
    scene.put(Panel::Crafting, 1, Stone, 1);
    scene.frame();
    scene.press(resultIcon(), PointerButton::Secondary);
    scene.frame();
    EXPECT_EQ(scene.showAll(Panel::Crafting), "Wood:3 Stone:1");
    EXPECT_EQ(scene.showAll(Panel::Main).find("Axe"), std::string::npos);
}

TEST_F(Crafting, ArrowsWrapAndAShrunkenListFallsBackToTheFirst) {
    scene.put(Panel::Crafting, 0, Wood, 3);
    engine::Object& stone = scene.put(Panel::Crafting, 1, Stone, 1);
    scene.frame();
    engine::Object& panel = scene.panel(Panel::Crafting).object();
    scene.press(*panel.child(4), PointerButton::Primary);
    EXPECT_EQ(shown(), 2) << "left of the first";
    scene.press(*panel.child(5), PointerButton::Primary);
    EXPECT_EQ(shown(), 0) << "right of the last";
    // With three results index 2 is valid; without the stone the list is shorter, so the index
    // must return to 0, where the plank now stands.
    shown() = 2;
    scene.engine.destroy(stone);
    scene.frame(2);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(slot_icons::itemOf(&resultIcon())->itemName, "Plank");
}

TEST_F(Crafting, ItemsGoBackToTheMainInventoryOrBesideThePlayer) {
    // Slot 11 is the only one left free: the wood takes it, and the stone has to appear in the
    // world as a model.
    for (std::size_t i = 0; i < 11; ++i)
        scene.put(Panel::Main, i, Sword, 1);
    scene.put(Panel::Crafting, 0, Wood, 3);
    scene.put(Panel::Crafting, 1, Stone, 2);
    scene.frame();
    craft().backToInventory();
    scene.frame();
    EXPECT_EQ(scene.showAll(Panel::Crafting), "");
    EXPECT_EQ(scene.show(Panel::Main, 11), "Wood:3");
    EXPECT_NE(scene.engine.findByName("Stone model"), nullptr);
}

}  // namespace
}  // namespace interaction_test
