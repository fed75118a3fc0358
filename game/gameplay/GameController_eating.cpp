// Eating and drinking: the main inventory's use and delete buttons, acting on the item pressed
// last.

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/SplitItem.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/sound/SoundManager.h"

namespace {

// Children of the main inventory panel: the item action buttons.
constexpr std::size_t kUseButton = 3;
constexpr std::size_t kDeleteButton = 4;
constexpr double kSaveDelay = 1.0;
constexpr float kHurtBelow = 100;

// What one unit of a food does. A rule's item is taken when any of its marked conditions holds:
// hunger or thirst left above 2 after a bite, or the player hurt. A change of 0 is none.
struct ConsumeRule {
    std::string_view item;
    float hunger;
    float thirst;
    float heal;
    bool takenWhenHungry, takenWhenHurt, takenWhenThirsty;
    void (SoundManager::*sound)();
};

constexpr std::array<ConsumeRule, 3> kConsumeRules = {{
    {"Apple", 5, 0, 5, true, true, false, &SoundManager::EatingSoundfun},
    {"Coconut", 0, 5, 0, false, false, true, &SoundManager::DrinkingSoundfun},
    {"CookedMeat", 50, 20, 50, true, true, true, &SoundManager::EatingSoundfun},
}};

const ConsumeRule* consumeRuleFor(std::string_view item) {
    for (const ConsumeRule& rule : kConsumeRules) {
        if (rule.item == item)
            return &rule;
    }
    return nullptr;
}

// The change that brings `points` down by `amount`, or to 0 when at most 2 points are left.
float reduction(float points, float amount) {
    return points - 2 > 0 ? -amount : -points;
}

// The steps run in the table's order, each reading the vitals afresh: the removal test, hunger,
// thirst, then the heal. The vitals change even when the item is kept.
void consume(const ConsumeRule& rule, FirstPersonPlayer& player,
             const std::function<void()>& takeOne) {
    const bool taken = (rule.takenWhenHungry && player.hungerPoints - 2 > 0) ||
                       (rule.takenWhenHurt && player.hitPoints < kHurtBelow) ||
                       (rule.takenWhenThirsty && player.thirstPoints - 2 > 0);
    if (taken) {
        takeOne();
        if (SoundManager* sound = SoundManager::Instance.get())
            (sound->*rule.sound)();
    }
    if (rule.hunger > 0)
        player.changeHunger(reduction(player.hungerPoints, rule.hunger));
    if (rule.thirst > 0)
        player.changeThirst(reduction(player.thirstPoints, rule.thirst));
    if (rule.heal > 0 && player.hitPoints < kHurtBelow)
        player.heal(rule.heal);
}

void setActionButtons(const engine::Ref<engine::Object>& panel, bool shown) {
    for (std::size_t button : {kUseButton, kDeleteButton}) {
        if (engine::Object* b = panel ? panel->child(button) : nullptr)
            b->setActive(shown);
    }
    // The split button is shown only beside the other two; hidden with them, a stack that is gone
    // leaves nothing to split.
    if (engine::Object* split = panel && !shown ? panel->find(kSplitButtonName) : nullptr)
        split->setActive(false);
}

}  // namespace

void GameController::HandleConsumeItems(const std::string& Type) {
    if (!saved_keys::has(engine().prefs(), saved_keys::Tutorial2)) {
        for (const auto* arrow : {&InvArrowTutorial, &ConArrowTutorial}) {
            if (*arrow)
                (*arrow)->setActive(false);
        }
    }
    // Nothing pressed yet reads as no item, so nothing is eaten or thrown away.
    const std::shared_ptr<Item> selected = DragItem::temp;
    const std::string name = selected ? selected->itemName : std::string();
    const int stack = selected ? selected->itemValue : 0;

    setActionButtons(InventoryPannel, false);
    if (stack != 1)
        setActionButtons(InventoryPannel, true);

    if (Type == "Consume") {
        const ConsumeRule* rule = consumeRuleFor(name);
        if (FirstPersonPlayer* player = fps.get(); rule && player)
            consume(*rule, *player, [&] { HandleInventoryToCraftThings({name}, {1}); });
    } else if (Type == "Delete") {
        playClick();
        HandleInventoryToCraftThings({name}, {stack});
        setActionButtons(InventoryPannel, false);
    }
    callLater("UpdateInventoryUser", kSaveDelay, [this] { UpdateInventoryUser(); });
}
