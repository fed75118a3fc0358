// What the bot reads of the game: the saved keys a player's progress shows in, the main
// inventory's stacks and where the player stands.

#include <limits>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "runner/MainInventory.h"
#include "runner/autoplay/Bot.h"

namespace {

bool owned(const engine::PrefStore& prefs, const saved_keys::StringKey& key) {
    return saved_keys::read(prefs, key) == "Yes";
}

}  // namespace

BotState Bot::readState() {
    engine::Engine& engine = session_.engine();
    const engine::PrefStore& prefs = engine.prefs();
    BotState state;
    state.mission = saved_keys::read(prefs, saved_keys::Mission);
    state.axe = owned(prefs, saved_keys::AxeHave);
    state.pickAxe = owned(prefs, saved_keys::PickAxeHave);
    state.knife = owned(prefs, saved_keys::KnifeHave);
    state.bow = owned(prefs, saved_keys::BowHave);
    state.tanningRack = saved_keys::has(prefs, saved_keys::Tanningrack);
    state.rackBusy = saved_keys::has(prefs, saved_keys::LeatherTimer);
    // Absent until the player has been made: read as well fed then.
    if (saved_keys::has(prefs, saved_keys::Hunger))
        state.hunger = saved_keys::read(prefs, saved_keys::Hunger);
    if (saved_keys::has(prefs, saved_keys::Thirst))
        state.thirst = saved_keys::read(prefs, saved_keys::Thirst);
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
