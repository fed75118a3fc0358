// The main inventory's item action buttons: throwing away what the bot does not need, so that
// the automatic pick-up always finds a free slot (and stays on), and eating.

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/Inventory.h"
#include "runner/MainInventory.h"
#include "runner/autoplay/Bot.h"
#include "runner/autoplay/InventoryRoom.h"

namespace {

constexpr std::string_view kManualMode = "Mannual";

const engine::Object* slotsOf(engine::Engine& engine, const Inventory*& inventory) {
    std::string unused;
    inventory = findMainInventory(engine, unused);
    return inventory ? inventory->SlotContainer.get() : nullptr;
}

}  // namespace

StepOutcome Bot::actOnSlot(std::size_t slot, std::string_view action) {
    const Inventory* inventory = nullptr;
    const engine::Object* slots = slotsOf(session_.engine(), inventory);
    const engine::Object* holder = slots ? slots->child(slot) : nullptr;
    const engine::Object* icon = holder ? holder->child(0) : nullptr;
    if (!icon)
        return StepOutcome::failed("slot " + std::to_string(slot) + " of the inventory is empty");
    const std::string iconPath = icon->path();
    for (const std::string_view control :
         {std::string_view("Button-InevDlg"), std::string_view(iconPath), action,
          std::string_view("CloseTab")}) {
        if (StepOutcome outcome = tapNamed(control); !outcome.ok())
            return outcome;
    }
    return StepOutcome::done();
}

std::optional<StepOutcome> Bot::makeRoom() {
    const Inventory* inventory = nullptr;
    const engine::Object* slots = slotsOf(session_.engine(), inventory);
    if (!slots)
        return std::nullopt;
    const auto discard = stackToDiscard(stacksOf(*inventory), slots->childCount(), mission());
    if (discard)
        return actOnSlot(*discard, "DeleteButton");
    // A full inventory turned the automatic pick-up off; the manual button flickers where items
    // lie close together, so the mode goes back on.
    if (saved_keys::read(session_.engine().prefs(), saved_keys::PickItemMode) == kManualMode)
        return tapNamed("AutoButton");
    return std::nullopt;
}

StepOutcome Bot::eat(const std::string& food) {
    const Inventory* inventory = nullptr;
    if (!slotsOf(session_.engine(), inventory))
        return StepOutcome::failed("no main inventory to eat from");
    for (const InventoryStack& stack : stacksOf(*inventory)) {
        if (stack.name == food)
            return actOnSlot(stack.slot, "UseButton");
    }
    return StepOutcome::failed("no " + food + " is held");
}
