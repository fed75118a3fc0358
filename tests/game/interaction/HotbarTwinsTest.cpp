/*
 * Checks that moving, using up or dropping items neither creates nor loses units, and that a
 * hotbar stack and its twin in the main inventory stay in step. The helper `units` counts what the
 * player owns without counting a twinned hotbar stack a second time, and `expectTwinsHold` follows
 * the links from both panels. The table test takes a count after the setup, drags one icon, runs a
 * frame and compares count, links and panel contents. The other tests cover a full main inventory,
 * units used up through a twin, a shrinking inventory and the buttons after a swap.
 */
#include <map>

#include "game/inventory/ItemIcons.h"
#include "game/inventory/PickUpItem.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"
#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

using Units = std::map<std::string, int>;

// Every unit the player has: the main inventory (a hotbar stack's twin among them), the storage
// panel, the equipment, the items lying in the world, and hotbar stacks only without a twin.
Units units(const InteractionScene& scene) {
    Units all;
    // Crafting slots are not counted, so a case that moves a stack into or out of that panel would
    // appear to change the total.
    for (Panel p : {Panel::Main, Panel::Storage, Panel::Hotbar, Panel::Equipment}) {
        const engine::Object& container = *scene.panel(p).object().child(1);
        for (std::size_t i = 0; i < container.childCount(); ++i) {
            engine::Object* icon = slot_icons::iconIn(*container.child(i));
            // A hotbar stack with a twin is skipped because its units are already counted in the
            // main inventory: 3 apples in the hotbar and their twin of 3 are 3 apples, not 6.
            if (!icon || (p == Panel::Hotbar && item_icons::twinOf(*icon)))
                continue;
            const auto item = slot_icons::itemOf(icon);
            // A new name starts at 0 and stacks of the same item add up, so splitting 12 apples
            // into 10 and 2 leaves the entry at 12.
            all[item->itemName] += item->itemValue;
        }
    }
    for (const PickUpItem* lying : scene.engine.findAllOfType<PickUpItem>(true))
        all[lying->item->itemName] += lying->item->itemValue;
    return all;
}

// Each hotbar stack has one twin in the main inventory with its amount, linked both ways, and no
// main stack is linked to anything else.
void expectTwinsHold(const InteractionScene& scene) {
    const engine::Object& hotbar = *scene.panel(Panel::Hotbar).object().child(1);
    for (std::size_t i = 0; i < hotbar.childCount(); ++i) {
        engine::Object* icon = slot_icons::iconIn(*hotbar.child(i));
        if (!icon)
            continue;
        engine::Object* twin = item_icons::twinOf(*icon);
        // The lines below dereference the twin. A failing ASSERT leaves just this helper; the
        // calling test goes on with its own checks.
        ASSERT_NE(twin, nullptr) << "hotbar slot " << i << " has no twin";
        EXPECT_EQ(item_icons::inventoryOf(*twin), &scene.panel(Panel::Main));
        // The link back must lead to this very icon; a twin still tied to a stack that moved away
        // or was replaced fails here.
        EXPECT_EQ(item_icons::twinOf(*twin), icon);
        EXPECT_EQ(slot_icons::itemOf(twin)->itemValue, slot_icons::itemOf(icon)->itemValue);
    }
    // The second pass starts from the main inventory, as the first cannot see a main stack that is
    // still linked to an icon which has left the hotbar, for example into storage.
    const engine::Object& main = *scene.panel(Panel::Main).object().child(1);
    for (std::size_t i = 0; i < main.childCount(); ++i) {
        engine::Object* icon = slot_icons::iconIn(*main.child(i));
        // Null both for an empty slot and for a plain stack without a twin; neither is an error.
        engine::Object* partner = icon ? item_icons::twinOf(*icon) : nullptr;
        if (partner) {
            EXPECT_EQ(item_icons::inventoryOf(*partner), &scene.panel(Panel::Hotbar))
                << "main slot " << i << " is linked outside the hotbar";
        }
    }
}

// A stack in the hotbar with its twin in the main inventory, as a drop into the hotbar makes it.
engine::Object& hotbarStack(InteractionScene& scene, std::size_t slot, std::int32_t id,
                            std::int32_t amount) {
    // The stack is put first, since settleTwin works from the icon in its slot. With two hotbar
    // stacks the order of the calls shows in the main inventory: the twin of the first one comes
    // first.
    engine::Object& icon = scene.put(Panel::Hotbar, slot, id, amount);
    item_icons::settleTwin(icon);
    return icon;
}

// Unlike a plain id and amount, this names panel and slot too, so that a case can start from the
// hotbar, storage or equipment as well as the main inventory.
struct Stack {
    Panel panel;
    std::size_t slot;
    std::int32_t id, amount;
};

// Filled by position like the rows themselves, so the field order is part of the table's format.
struct HotbarCase {
    const char* row;
    // The dragged stack is the first; stacks in the hotbar get their twins.
    std::vector<Stack> stacks;
    Panel to;
    // With Icon the slot must hold one of the stacks above, because the frame is taken from the
    // icon in it. With Title the slot plays no part.
    std::size_t toSlot;
    // Onto the target slot's icon (its frame), or onto the slot itself, or the panel's title.
    enum { Icon, Slot, Title } onto;
    // Applies to the panel of the first stack, where the drag begins.
    bool stackable;
    // The text of showAll: filled slots in slot order, empty ones left out. It fixes the order of
    // the stacks but not their slot numbers.
    const char* mainAfter;
    const char* hotbarAfter;
};

// Runs each kind of drop that touches the hotbar, as source, as target or as both, with the twins
// already in place.
TEST(HotbarTwins, EveryRowKeepsTheTwinsAndTheUnits) {
    using enum Panel;
    // Where both stacks are in the hotbar, the twins keep their main slots while the hotbar stacks
    // trade places. In "2.2 hotbar onto hotbar" the dragged 7 become 10 and move to slot 1, the
    // other stack keeps 2 and moves to slot 0; the main inventory therefore reads 10 then 2 and
    // the hotbar 2 then 10.
    const HotbarCase cases[] = {
        {"2.1 merge",
         {{Main, 0, Apple, 3}, {Hotbar, 1, Apple, 4}},
         Hotbar,
         1,
         HotbarCase::Icon,
         true,
         "Apple:7",
         "Apple:7"},
        // The 7 apples onto 5: 12 apples, not 14.
        {"2.2 main onto hotbar",
         {{Main, 0, Apple, 7}, {Hotbar, 1, Apple, 5}},
         Hotbar,
         1,
         HotbarCase::Icon,
         true,
         "Apple:2 Apple:10",
         "Apple:10"},
        {"2.2 hotbar onto hotbar",
         {{Hotbar, 0, Apple, 7}, {Hotbar, 1, Apple, 5}},
         Hotbar,
         1,
         HotbarCase::Icon,
         true,
         "Apple:10 Apple:2",
         "Apple:2 Apple:10"},
        {"2.3 main onto hotbar",
         {{Main, 0, Apple, 10}, {Hotbar, 1, Apple, 4}},
         Hotbar,
         1,
         HotbarCase::Icon,
         false,
         "Apple:10 Apple:4",
         "Apple:4"},
        // The twin of the target followed its new amount.
        {"2.3 hotbar onto hotbar",
         {{Hotbar, 0, Apple, 10}, {Hotbar, 1, Apple, 4}},
         Hotbar,
         1,
         HotbarCase::Icon,
         false,
         "Apple:4 Apple:10",
         "Apple:10 Apple:4"},
        {"2.4 out of equipment",
         {{Equipment, 0, Sword, 1}, {Hotbar, 1, Spear, 1}},
         Hotbar,
         1,
         HotbarCase::Icon,
         true,
         "Spear:1",
         "Spear:1"},
        {"2.5 main onto hotbar",
         {{Main, 0, Stone, 3}, {Hotbar, 1, Sword, 1}},
         Hotbar,
         1,
         HotbarCase::Icon,
         true,
         "Sword:1 Stone:3",
         "Stone:3"},
        {"2.5 storage onto hotbar",
         {{Storage, 0, Stone, 3}, {Hotbar, 1, Sword, 1}},
         Hotbar,
         1,
         HotbarCase::Icon,
         true,
         "Stone:3",
         "Stone:3"},
        {"2.5 hotbar onto hotbar",
         {{Hotbar, 0, Stone, 3}, {Hotbar, 1, Sword, 1}},
         Hotbar,
         1,
         HotbarCase::Icon,
         true,
         "Stone:3 Sword:1",
         "Sword:1 Stone:3"},
        {"2.6 back",
         {{Hotbar, 0, Apple, 3}},
         Hotbar,
         1,
         HotbarCase::Title,
         true,
         "Apple:3",
         "Apple:3"},
        {"2.7 hotbar to an empty slot",
         {{Hotbar, 0, Apple, 3}},
         Hotbar,
         1,
         HotbarCase::Slot,
         true,
         "Apple:3",
         "Apple:3"},
        {"2.7 out of equipment",
         {{Equipment, 0, Sword, 1}},
         Hotbar,
         1,
         HotbarCase::Slot,
         true,
         "Sword:1",
         "Sword:1"},
        // Source in the hotbar, target in the main inventory: what lands in the hotbar gets a
        // twin, the hotbar stack that left loses its own.
        {"1.3 hotbar onto main",
         {{Hotbar, 0, Apple, 7}, {Main, 1, Apple, 5}},
         Main,
         1,
         HotbarCase::Icon,
         true,
         "Apple:2 Apple:10",
         "Apple:2"},
        {"1.4 hotbar onto main",
         {{Hotbar, 0, Apple, 10}, {Main, 1, Apple, 4}},
         Main,
         1,
         HotbarCase::Icon,
         false,
         "Apple:10 Apple:4",
         "Apple:10"},
        {"1.7 hotbar onto main",
         {{Hotbar, 0, Stone, 3}, {Main, 1, Apple, 2}},
         Main,
         1,
         HotbarCase::Icon,
         true,
         "Apple:2 Stone:3",
         "Apple:2"},
        {"1.7 hotbar onto storage",
         {{Hotbar, 0, Stone, 3}, {Storage, 1, Apple, 2}},
         Storage,
         1,
         HotbarCase::Icon,
         true,
         "Apple:2",
         "Apple:2"},
        {"1.9 hotbar into main",
         {{Hotbar, 0, Stone, 3}},
         Main,
         5,
         HotbarCase::Slot,
         true,
         "Stone:3",
         ""},
        {"3.1 hotbar onto equipment",
         {{Hotbar, 0, Pack16, 1}, {Equipment, 1, Pack24, 1}},
         Equipment,
         1,
         HotbarCase::Icon,
         true,
         "Pack24:1",
         "Pack24:1"},
        {"3.2 hotbar onto equipment, other type",
         {{Hotbar, 0, Apple, 2}, {Equipment, 1, Pack24, 1}},
         Equipment,
         1,
         HotbarCase::Icon,
         true,
         "Apple:2",
         "Apple:2"},
    };
    for (const HotbarCase& c : cases) {
        SCOPED_TRACE(c.row);
        InteractionScene scene;
        // Set before the stacks are placed, on the same scene that is thrown away at the end of
        // the row.
        scene.panel(c.stacks[0].panel).stackable = c.stackable;
        // Filled in the order of the row's stacks, so index 0 is the dragged icon; the others are
        // there as targets.
        std::vector<engine::Object*> icons;
        for (const Stack& s : c.stacks) {
            icons.push_back(s.panel == Panel::Hotbar ? &hotbarStack(scene, s.slot, s.id, s.amount)
                                                     : &scene.put(s.panel, s.slot, s.id, s.amount));
        }
        // Taken after the setup, twins included, so the comparison below measures the drop alone.
        const Units before = units(scene);
        engine::Object* onto = nullptr;
        switch (c.onto) {
            case HotbarCase::Icon:
                // The frame is child 2 of the icon, so the release hits a child of the target icon
                // instead of the slot.
                onto = scene.iconAt(c.to, c.toSlot)->child(2);
                break;
            case HotbarCase::Slot:
                onto = &scene.slot(c.to, c.toSlot);
                break;
            case HotbarCase::Title:
                onto = scene.panel(c.to).object().child(2);
                break;
        }
        scene.drag(*icons[0], onto);
        scene.frame();
        // Would catch a drop that shows plausible stacks but has doubled or lost units, such as a
        // twin left behind in the main inventory as a plain stack.
        EXPECT_EQ(units(scene), before);
        expectTwinsHold(scene);
        EXPECT_EQ(scene.showAll(Panel::Main), c.mainAfter);
        EXPECT_EQ(scene.showAll(Panel::Hotbar), c.hotbarAfter);
    }
}

// The main inventory has 4 by 3 slots, and twelve stones fill them. The apples come from storage,
// so the drag frees no main slot, and they cannot join a stack of stones; without a place for the
// twin the drop has to be undone.
TEST(HotbarTwins, AStackIntoTheHotbarWithNoRoomForItsTwinStaysWhereItWas) {
    InteractionScene scene;
    for (std::size_t i = 0; i < 12; ++i)
        scene.put(Panel::Main, i, Stone, 1);
    engine::Object& apples = scene.put(Panel::Storage, 0, Apple, 3);
    scene.drag(apples, &scene.slot(Panel::Hotbar, 0));
    scene.frame();
    EXPECT_EQ(scene.show(Panel::Storage, 0), "Apple:3");
    EXPECT_EQ(scene.showAll(Panel::Hotbar), "");
}

// The 5 wood in the hotbar, used up by a craft: the hotbar stack goes with its twin.
TEST(HotbarTwins, UnitsTakenFromATwinLeaveItsHotbarStackToo) {
    // The twins lie in the main inventory before the 3 plain wood in slot 5, so taking wood
    // reaches the twin first.
    InteractionScene scene;
    hotbarStack(scene, 0, Wood, 5);
    hotbarStack(scene, 1, Apple, 4);
    scene.put(Panel::Main, 5, Wood, 3);
    Inventory& main = scene.panel(Panel::Main);
    // 5 in the twin plus 3 in the plain stack; the hotbar stack of 5 is not added again.
    EXPECT_EQ(main.unitsOf("Wood"), 8);
    // These 5 use up the twin, which takes the hotbar stack along. The apple below just lowers its
    // pair from 4 to 3 on both sides.
    EXPECT_EQ(main.takeUnits("Wood", 5), 5);
    EXPECT_EQ(main.takeUnits("Apple", 1), 1);
    scene.frame();
    EXPECT_EQ(scene.showAll(Panel::Main), "Apple:3 Wood:3");
    EXPECT_EQ(scene.showAll(Panel::Hotbar), "Apple:3");
    expectTwinsHold(scene);
    // Asking for more than there is takes what is left and returns that number, here the 3 plain
    // wood.
    EXPECT_EQ(main.takeUnits("Wood", 9), 3);
}

// Shrinking has to move a stack into a free slot where there is one and put the rest into the
// world, neither dropping too much nor losing units.
TEST(HotbarTwins, ABackpackUnequippedWithGapsDropsExactlyWhatFindsNoSlot) {
    InteractionScene scene;
    scene.playerInventory->changeInventorySize(24);
    for (std::size_t i = 0; i < 11; ++i)
        scene.put(Panel::Main, i, Stone, 1);
    // Slot 11 stays empty; slots 12 to 14 hold a twin and two plain stacks.
    hotbarStack(scene, 0, Apple, 4);
    // settleTwin chooses the main slot by itself, so the twin is moved to slot 12 by hand; that
    // leaves slot 11 as the gap the test needs.
    item_icons::moveInto(*item_icons::twinOf(*scene.iconAt(Panel::Hotbar, 0)),
                         scene.slot(Panel::Main, 12));
    scene.put(Panel::Main, 13, Wood, 2);
    scene.put(Panel::Main, 14, Wood, 3);
    const Units before = units(scene);

    // The expectations below fit twelve remaining slots: eleven stones and one gap, with three
    // stacks from slots 12 to 14 competing for it.
    scene.playerInventory->UnEquipBackpack(
        scene.panel(Panel::Main).itemDatabase->getItemByID(Pack24));
    scene.frame();

    // The 5 wood are now 3 in a slot and 2 in the world, and the 4 apples lie in the world;
    // `units` counts both places.
    EXPECT_EQ(units(scene), before);
    // The last slot's stack takes the gap; the two before it lie in the world, the apples'
    // hotbar stack gone with its twin.
    EXPECT_EQ(scene.show(Panel::Main, 11), "Wood:3");
    EXPECT_EQ(scene.showAll(Panel::Hotbar), "");
    std::vector<std::string> lying;
    for (const PickUpItem* item : scene.engine.findAllOfType<PickUpItem>(true))
        lying.push_back(item->item->itemName + ":" + std::to_string(item->item->itemValue));
    // Sorting makes the comparison independent of the order in which the engine finds the objects.
    std::sort(lying.begin(), lying.end());
    EXPECT_EQ(lying, (std::vector<std::string>{"Apple:4", "Wood:2"}));
    expectTwinsHold(scene);
}

// Both icons were made in one panel and end up in the other, so a behaviour that remembered its
// first panel would show the wrong buttons.
TEST(HotbarTwins, AnItemSwappedBetweenStorageAndMainActsOnThePanelItNowSitsIn) {
    InteractionScene scene;
    engine::Object& stone = scene.put(Panel::Main, 0, Stone, 3);
    engine::Object& apples = scene.put(Panel::Storage, 0, Apple, 2);
    scene.drag(apples, stone.child(2));
    scene.frame();
    // ASSERT, because the button checks below mean nothing unless the two stacks really changed
    // panels.
    ASSERT_EQ(scene.show(Panel::Main, 0), "Apple:2");
    ASSERT_EQ(scene.show(Panel::Storage, 0), "Stone:3");
    engine::Object& main = scene.panel(Panel::Main).object();

    // The stone was created in the main inventory but now lies in storage. Children 3 and 4 of the
    // main panel are its Use and Delete objects.
    scene.press(stone, engine::PointerButton::Primary);
    EXPECT_FALSE(main.child(3)->activeSelf()) << "a stone in the box has no use button";
    EXPECT_FALSE(main.child(4)->activeSelf()) << "nor a delete button of the main inventory";
    // The apples are a consumable and now lie in the main inventory, so the same press has to
    // bring up both buttons.
    scene.press(apples, engine::PointerButton::Primary);
    EXPECT_TRUE(main.child(3)->activeSelf());
    EXPECT_TRUE(main.child(4)->activeSelf());
}

}  // namespace
}  // namespace interaction_test
