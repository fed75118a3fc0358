// What the bot reads of the game: the saved keys a player's progress shows in, the main
// inventory's stacks and where the player stands.

#include <limits>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "runner/MainInventory.h"
#include "runner/autoplay/Bot.h"

namespace {

bool owned(const engine::PrefStore& prefs, const SavedKeys::StringKey& key) {
    return SavedKeys::read(prefs, key) == "Yes";
}

}  // namespace

BotState Bot::readState() {
    engine::Engine& engine = session_.engine();
    const engine::PrefStore& prefs = engine.prefs();
    BotState state;
    state.mission = SavedKeys::read(prefs, SavedKeys::Mission);
    state.axe = owned(prefs, SavedKeys::AxeHave);
    state.pickAxe = owned(prefs, SavedKeys::PickAxeHave);
    state.knife = owned(prefs, SavedKeys::KnifeHave);
    state.bow = owned(prefs, SavedKeys::BowHave);
    state.tanningRack = SavedKeys::has(prefs, SavedKeys::Tanningrack);
    state.rackBusy = SavedKeys::has(prefs, SavedKeys::LeatherTimer);
    // Absent until the player has been made: read as well fed then.
    if (SavedKeys::has(prefs, SavedKeys::Hunger))
        state.hunger = SavedKeys::read(prefs, SavedKeys::Hunger);
    if (SavedKeys::has(prefs, SavedKeys::Thirst))
        state.thirst = SavedKeys::read(prefs, SavedKeys::Thirst);
    std::string unused;
    if (const Inventory* inventory = findMainInventory(engine, unused)) {
        for (const InventoryStack& stack : stacksOf(*inventory))
            state.units[stack.name] += stack.units;
    }
    return state;
}

float Bot::distanceTo(const engine::Object& object) {
    const engine::Object* player = session_.engine().findByTag("Player");
    if (!player)
        return std::numeric_limits<float>::max();
    engine::Vec3 between = object.transform().position() - player->transform().position();
    between.y = 0;
    return between.length();
}
