/*
 * Runs tables of drag-and-drop cases through a complete inventory scene and compares what the two
 * slots involved show afterwards. A case puts one stack into slot 0 of a panel and perhaps another
 * into slot 1 of a panel, drags the first onto a chosen object and lets a frame pass. The shown
 * texts, the recorded equip and unequip events and the holder of dragged icons are then checked.
 * Each row builds its own scene, so rows cannot influence one another, and the tests differ just
 * in the panel the drop aims at.
 */
#include <optional>

#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

// Holds an id rather than a name; the scene's database turns {Apple, 3} into the "Apple:3" that
// the expectations spell out.
struct Stack {
    std::int32_t id, amount;
};

// Where the release lands: on the target slot's icon (its frame), on the empty slot itself, on
// the target panel's title, or on the crafting result slot.
enum class Onto { Icon, Slot, Title, ResultSlot };

// The rows fill these fields by position, so inserting or reordering a field shifts the values in
// all the tables below.
struct DropCase {
    const char* row;
    Panel from;
    Stack dragged;
    Panel to;
    // Empty means that slot 1 of `to` starts without a stack. Such a row must not use Onto::Icon,
    // because there is then no icon to take the frame from.
    std::optional<Stack> target;
    Onto onto;
    // The recorded panel allows stacking.
    bool stackable;
    // What the old slot (slot 0 of `from`) and the target slot (slot 1 of `to`) show afterwards.
    const char* oldSlotAfter;
    // Written as InteractionScene::show returns it: "Name:amount" for a stack and "-" for an empty
    // slot.
    const char* targetAfter;
    // Compared as a sequence, so the order counts: row 1.5 expects the unequip first, row 4.4 the
    // equip first.
    std::vector<std::string> events;
};

// Carries out setup, drag and checks for one row after the other. The checks are EXPECTs, so a
// failing row does not stop the later ones.
void runDropCases(const std::vector<DropCase>& cases) {
    for (const DropCase& c : cases) {
        // All rows share the same EXPECT lines below; the trace tells which row a failure belongs
        // to.
        SCOPED_TRACE(c.row);
        InteractionScene scene;
        // The flag goes to the panel the drag starts from, not to the target panel; the two are
        // the same object when `from` equals `to`.
        scene.panel(c.from).stackable = c.stackable;
        // Filling a slot must raise no equip event of its own: row 1.5 expects a list that begins
        // with the unequip of the sword placed here.
        engine::Object& icon = scene.put(c.from, 0, c.dragged.id, c.dragged.amount);
        engine::Object* targetIcon =
            c.target ? &scene.put(c.to, 1, c.target->id, c.target->amount) : nullptr;
        engine::Object* onto = nullptr;
        switch (c.onto) {
            case Onto::Icon:
                // Child 2 is the frame, after the picture and the amount label. The release thus
                // hits a part of the icon, and the drop has to find the slot from there.
                onto = targetIcon->child(2);
                break;
            case Onto::Slot:
                onto = &scene.slot(c.to, 1);
                break;
            case Onto::Title:
                // Child 1 of a panel holds the slots and child 2 is the title, so this release is
                // over the panel but over none of its slots.
                onto = scene.panel(c.to).object().child(2);
                break;
            case Onto::ResultSlot:
                // Taken from the crafting panel whatever `to` says. Row 1.1 names Main as `to`, so
                // its last check looks at slot 1 of the main inventory, which must still be empty.
                onto = scene.panel(Panel::Crafting).object().child(3);
                break;
        }
        scene.drag(icon, onto);
        // The checks read the state one frame after the release, so work the drop leaves to the
        // next frame is included.
        scene.frame();
        EXPECT_EQ(scene.show(c.from, 0), c.oldSlotAfter);
        EXPECT_EQ(scene.show(c.to, 1), c.targetAfter);
        EXPECT_EQ(scene.events, c.events);
        // Child 6 of the canvas is the "DraggingItem" object; the index depends on the order in
        // which the scene adds the canvas children.
        EXPECT_EQ(scene.canvas->child(6)->childCount(), 0u) << "an icon was left being dragged";
    }
}

constexpr Stack apples(std::int32_t n) {
    return {Apple, n};
}

// Drops within the main inventory, from equipment into it, and the two releases that hit no
// ordinary slot.
TEST(DropTables, OrdinaryPanel) {
    using enum Panel;
    // Apples stack to 10. In 1.3, 7 + 5 = 12 gives a full 10 in the target and 2 in the old slot.
    // In 1.4, 10 + 4 = 14 leaves 10 in the old slot and 4 in the target, the same amounts as
    // before. In 1.6 the apples cannot take the sword's weapon slot, so nothing moves.
    runDropCases({
        {"1.1 result slot",
         Main,
         apples(3),
         Main,
         std::nullopt,
         Onto::ResultSlot,
         true,
         "Apple:3",
         "-",
         {}},
        {"1.2 merge", Main, apples(3), Main, apples(4), Onto::Icon, true, "-", "Apple:7", {}},
        {"1.3 full stack to target",
         Main,
         apples(7),
         Main,
         apples(5),
         Onto::Icon,
         true,
         "Apple:2",
         "Apple:10",
         {}},
        {"1.4 rest to target",
         Main,
         apples(10),
         Main,
         apples(4),
         Onto::Icon,
         true,
         "Apple:10",
         "Apple:4",
         {}},
        {"1.5 out of equipment",
         Equipment,
         {Sword, 1},
         Main,
         Stack{Spear, 1},
         Onto::Icon,
         true,
         "Spear:1",
         "Sword:1",
         {"unequip Sword", "equip Spear"}},
        {"1.6 out of equipment, other type",
         Equipment,
         {Sword, 1},
         Main,
         apples(2),
         Onto::Icon,
         true,
         "Sword:1",
         "Apple:2",
         {}},
        {"1.7 swap", Main, {Stone, 3}, Main, apples(2), Onto::Icon, true, "Apple:2", "Stone:3", {}},
        {"1.8 not a slot",
         Main,
         apples(3),
         Storage,
         std::nullopt,
         Onto::Title,
         true,
         "Apple:3",
         "-",
         {}},
        {"1.9 empty slot",
         Main,
         apples(3),
         Main,
         std::nullopt,
         Onto::Slot,
         true,
         "-",
         "Apple:3",
         {}},
        {"1.9 out of equipment",
         Equipment,
         {Sword, 1},
         Main,
         std::nullopt,
         Onto::Slot,
         true,
         "-",
         "Sword:1",
         {"unequip Sword"}},
        {"no row: same stack, no stacking",
         Main,
         apples(3),
         Main,
         apples(4),
         Onto::Icon,
         false,
         "Apple:3",
         "Apple:4",
         {}},
    });
}

// The hotbar refuses an exchange the main inventory allows: in 2.4 sword and spear stay put, while
// the same pair trades places in 1.5. An empty hotbar slot does take the sword, with one unequip
// event.
TEST(DropTables, Hotbar) {
    using enum Panel;
    // In 2.1 both columns show the same 3 + 4 = 7 apples, once as the hotbar stack and once as its
    // twin, not 14 apples.
    runDropCases({
        // The hotbar stack had no twin yet; it gets one, in the slot the merge freed.
        {"2.1 merge",
         Main,
         apples(3),
         Hotbar,
         apples(4),
         Onto::Icon,
         true,
         "Apple:7",
         "Apple:7",
         {}},
        {"2.2 full stack to target",
         Main,
         apples(7),
         Hotbar,
         apples(5),
         Onto::Icon,
         true,
         "Apple:2",
         "Apple:10",
         {}},
        {"2.3 rest to target",
         Main,
         apples(10),
         Hotbar,
         apples(4),
         Onto::Icon,
         false,
         "Apple:10",
         "Apple:4",
         {}},
        {"2.4 out of equipment",
         Equipment,
         {Sword, 1},
         Hotbar,
         Stack{Spear, 1},
         Onto::Icon,
         true,
         "Sword:1",
         "Spear:1",
         {}},
        {"2.5 swap",
         Main,
         {Sword, 1},
         Hotbar,
         Stack{Stone, 2},
         Onto::Icon,
         true,
         "Stone:2",
         "Sword:1",
         {}},
        {"2.6 not a slot",
         Main,
         apples(3),
         Hotbar,
         std::nullopt,
         Onto::Title,
         true,
         "Apple:3",
         "-",
         {}},
        {"2.7 empty slot",
         Equipment,
         {Sword, 1},
         Hotbar,
         std::nullopt,
         Onto::Slot,
         true,
         "-",
         "Sword:1",
         {"unequip Sword"}},
    });
}

// A drop is accepted by item type: the sword is refused by the empty backpack slot in 3.4, the
// Pack24 is taken in 3.3. When one backpack replaces another in 3.1, a single event is expected,
// the equip of the newcomer.
TEST(DropTables, EquipmentPanel) {
    using enum Panel;
    // Slot 1 of the equipment panel takes backpacks, slot 0 weapons (the drag starts there).
    runDropCases({
        {"3.1 backpack over backpack",
         Main,
         {Pack16, 1},
         Equipment,
         Stack{Pack24, 1},
         Onto::Icon,
         true,
         "Pack24:1",
         "Pack16:1",
         {"equip Pack16"}},
        {"3.2 other type",
         Main,
         apples(2),
         Equipment,
         Stack{Pack24, 1},
         Onto::Icon,
         true,
         "Apple:2",
         "Pack24:1",
         {}},
        {"3.3 empty slot of the type",
         Main,
         {Pack24, 1},
         Equipment,
         std::nullopt,
         Onto::Slot,
         true,
         "-",
         "Pack24:1",
         {"equip Pack24"}},
        {"3.4 empty slot of another type",
         Main,
         {Sword, 1},
         Equipment,
         std::nullopt,
         Onto::Slot,
         true,
         "Sword:1",
         "-",
         {}},
    });
}

// Drops onto crafting slots follow the amounts of the ordinary panel, but the exchange of sword
// and spear in 4.4 reports the equip before the unequip.
TEST(DropTables, CraftingPanel) {
    using enum Panel;
    // Wood stacks to 10, so these two merge to 7 in row 4.1 without a rest.
    const Stack wood3{Wood, 3}, wood4{Wood, 4};
    runDropCases({
        {"4.1 merge", Main, wood3, Crafting, wood4, Onto::Icon, true, "-", "Wood:7", {}},
        {"4.2 full stack to target",
         Main,
         {Wood, 7},
         Crafting,
         Stack{Wood, 5},
         Onto::Icon,
         true,
         "Wood:2",
         "Wood:10",
         {}},
        {"4.3 rest to target",
         Main,
         {Wood, 10},
         Crafting,
         wood4,
         Onto::Icon,
         false,
         "Wood:10",
         "Wood:4",
         {}},
        {"4.4 out of equipment",
         Equipment,
         {Sword, 1},
         Crafting,
         Stack{Spear, 1},
         Onto::Icon,
         true,
         "Spear:1",
         "Sword:1",
         {"equip Spear", "unequip Sword"}},
        {"4.5 out of equipment, other type",
         Equipment,
         {Sword, 1},
         Crafting,
         wood4,
         Onto::Icon,
         true,
         "Sword:1",
         "Wood:4",
         {}},
        {"4.6 swap", Main, apples(2), Crafting, wood4, Onto::Icon, true, "Wood:4", "Apple:2", {}},
        {"4.7 not a slot",
         Main,
         apples(2),
         Crafting,
         std::nullopt,
         Onto::Title,
         true,
         "Apple:2",
         "-",
         {}},
        {"4.8 empty slot",
         Main,
         apples(2),
         Crafting,
         std::nullopt,
         Onto::Slot,
         true,
         "-",
         "Apple:2",
         {}},
    });
}

}  // namespace
}  // namespace interaction_test
