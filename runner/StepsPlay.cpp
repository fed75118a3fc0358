// Script steps on the player: walking, looking, weapons, and what the main inventory holds.

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "game/inventory/Inventory.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runner/KitGestures.h"
#include "runner/MainInventory.h"
#include "runner/ScriptInput.h"
#include "runner/ScriptPlayer.h"
#include "runner/ScriptWords.h"
#include "runner/Steps.h"

namespace {

// Level distance from the player to an object's origin that counts as arrived: close enough
// for a swing (an axe reaches 2.2) without walking into a trunk.
constexpr float kWalkReach = 1.5f;
constexpr const char* kFireControl = "Button-Fire";

std::string quotedName(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace

StepOutcome walkTo(Session& session, const StepArgs& args) {
    std::string error;
    engine::Object* target = engine::findObjectByPath(session.engine(), args[0], error);
    const auto player = target ? findScriptPlayer(session.engine(), error) : std::nullopt;
    if (!player)
        return StepOutcome::failed(error);
    const engine::Ref<engine::Object> kept(target);
    const std::string name = quotedName(target->path());
    // Turned first, so the player walks ahead as a player would, and turned again on arrival so
    // it stands looking at the object.
    StepOutcome outcome = lookAt(session, *player, *target);
    if (outcome.ok())
        outcome = walkWithin(session, *player, kept, kWalkReach, name);
    if (!outcome.ok())
        return outcome;
    if (!kept)
        return StepOutcome::failed(name + " is gone");
    return lookAt(session, *player, *kept);
}

StepOutcome face(Session& session, const StepArgs& args) {
    std::string error;
    engine::Object* target = engine::findObjectByPath(session.engine(), args[0], error);
    const auto player = target ? findScriptPlayer(session.engine(), error) : std::nullopt;
    if (!player)
        return StepOutcome::failed(error);
    return lookAt(session, *player, *target);
}

StepOutcome fire(Session& session, const StepArgs&) {
    std::string unused;
    const auto player = findScriptPlayer(session.engine(), unused);
    const WeaponsHolder* holder = player ? player->weapons.get() : nullptr;
    const WeaponBehaviour* weapon = holder ? holder->current() : nullptr;
    // Taken before the tap: the swing may fell a tree, end a mission and start a reload.
    const double recovery = weapon ? weapon->stats().recovery : 0;
    if (StepOutcome outcome = tapObject(session, kFireControl, engine::PointerButton::Primary);
        !outcome.ok())
        return outcome;
    // The holder ignores the control until the weapon has recovered; waiting here lets every
    // `fire` of a script swing.
    return session.runFrames(static_cast<std::uint64_t>(
        std::ceil(recovery / platform::HeadlessPlatform::kFrameSeconds)));
}

StepOutcome selectWeapon(Session& session, const StepArgs& args) {
    const int slot = *numberWord<std::int32_t>(args[0]);
    std::string error;
    const auto player = findScriptPlayer(session.engine(), error);
    if (!player)
        return StepOutcome::failed(error);
    const engine::Ref<WeaponsHolder> holder = player->weapons;
    if (!holder)
        return StepOutcome::failed("the player has no weapons holder");
    holder->selectWeapon(slot);
    const std::string wanted = "weapon " + args[0];
    StepOutcome outcome =
        session.runUntil([&] { return !holder || !holder->switching(); }, wanted + " in hand");
    if (!outcome.ok())
        return outcome;
    if (!holder)
        return StepOutcome::failed("the weapons holder is gone");
    if (holder->currentWeapon() == slot)
        return StepOutcome::done();
    const auto& weapons = holder->weapons();
    if (slot >= static_cast<int>(weapons.size()) || !weapons[slot])
        return StepOutcome::failed("the weapons holder has no " + wanted + " (it holds " +
                                   std::to_string(weapons.size()) + ")");
    return StepOutcome::failed(wanted + " " + quotedName(weapons[slot]->object().name()) +
                               " is not owned; the bare hands were taken out");
}

StepOutcome expectInventory(Session& session, const StepArgs& args) {
    std::string error;
    const Inventory* inventory = findMainInventory(session.engine(), error);
    if (!inventory)
        return StepOutcome::expectFailed(error);
    std::int64_t units = 0;
    for (const InventoryStack& stack : stacksOf(*inventory)) {
        if (stack.name == args[0])
            units += stack.units;
    }
    if (units != *numberWord<std::int32_t>(args[1]))
        return StepOutcome::expectFailed("the main inventory holds " + std::to_string(units) +
                                         " units of " + quotedName(args[0]) + ", not " + args[1]);
    return StepOutcome::done();
}

StepOutcome dumpInventory(Session& session, const StepArgs&) {
    std::string error;
    const Inventory* inventory = findMainInventory(session.engine(), error);
    if (!inventory)
        return StepOutcome::failed(error);
    printStacks(*inventory, session.out());
    return StepOutcome::done();
}
