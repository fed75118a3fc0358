/*
 * Finds the main inventory panel and lists what its slots hold. findMainInventory asks
 * PlayerInventory first and falls back to a search by tag; stacksOf reads the slot objects
 * themselves, and printStacks writes its result under a heading.
 */
#include "runner/MainInventory.h"

#include <ostream>

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"
#include "runner/Dumps.h"

namespace {

constexpr const char* kMainInventoryTag = "MainInventory";

// A closed panel is inactive, so the tag is searched among hidden objects too.
Inventory* taggedPanel(engine::Engine& engine) {
    Inventory* found = nullptr;
    for (const engine::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        scene->visit([&](engine::Object& o) {
            // A tagged object without an Inventory leaves `found` null and so does not count as a
            // match.
            if (o.hasTag(kMainInventoryTag))
                found = o.get<Inventory>();
            return found != nullptr;
        });
        if (found)
            return found;
    }
    return nullptr;
}

}  // namespace

Inventory* findMainInventory(engine::Engine& engine, std::string& error) {
    if (Inventory* named = PlayerInventory::mainInventoryOf(engine))
        return named;
    if (Inventory* tagged = taggedPanel(engine))
        return tagged;
    // `error` is written only on this path; callers should go by the returned pointer.
    error = "no main inventory (none named by the player, none tagged \"MainInventory\")";
    return nullptr;
}

std::vector<InventoryStack> stacksOf(const Inventory& inventory) {
    std::vector<InventoryStack> stacks;
    const engine::Object* slots = inventory.SlotContainer.get();
    // Without a slot container the list is empty. Empty slots are skipped but still counted by the
    // index: items in the first and fourth slots give 0 and 3.
    for (std::size_t i = 0; slots && i < slots->childCount(); ++i) {
        if (const auto item = slot_icons::itemIn(*slots->child(i)))
            stacks.push_back({i, item->itemName, item->itemID, item->itemValue});
    }
    return stacks;
}

void printStacks(const Inventory& inventory, std::ostream& out) {
    const engine::Object* slots = inventory.SlotContainer.get();
    // Counts all slots, empty ones included, so it can exceed the number of lines below.
    out << "inventory " << quotedText(inventory.object().path()) << ' '
        << (slots ? slots->childCount() : 0) << " slots\n";
    for (const InventoryStack& stack : stacksOf(inventory))
        out << "  slot " << stack.slot << ' ' << quotedText(stack.name) << " id " << stack.id
            << " units " << stack.units << '\n';
}
