// Walking and aiming with the kit's own touch controls: the stick walks the player until it is
// in reach of an object, a look drag turns it to face the object, and a tool button takes a
// tool in hand. A walk that stops getting anywhere is given up.

#include <string>

#include "engine/core/Engine.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "runner/KitGestures.h"
#include "runner/ScriptPlayer.h"
#include "runner/autoplay/Bot.h"

namespace {

// Frames (three seconds) without getting closer after which a walk is given up.
constexpr int kStallFrames = 3 * 60;
// How much closer counts as progress.
constexpr float kProgress = 0.25f;

}  // namespace

Bot::Bot(Session& session) : session_(session) {}

StepOutcome Bot::walkNear(const engine::Ref<engine::Object>& target, float reach,
                          const std::string& name) {
    std::string error;
    const auto player = findScriptPlayer(session_.engine(), error);
    if (!player)
        return StepOutcome::failed(error);
    if (!target)
        return StepOutcome::failed(name + " is gone");
    float best = distanceTo(*target);
    int framesSinceProgress = 0;
    bool stalled = false;
    const auto noProgress = [&] {
        if (!target)
            return false;
        if (const float now = distanceTo(*target); now < best - kProgress) {
            best = now;
            framesSinceProgress = 0;
        } else if (++framesSinceProgress > kStallFrames) {
            stalled = true;
        }
        return stalled;
    };
    StepOutcome outcome = walkWithin(session_, *player, target, reach, name, noProgress);
    if (stalled)
        return StepOutcome::failed("the player got no nearer to " + name);
    if (!target)
        return StepOutcome::failed(name + " is gone");
    if (!outcome.ok())
        return outcome;
    return lookAtTarget(*target);
}

StepOutcome Bot::lookAtTarget(const engine::Object& target) {
    std::string error;
    const auto player = findScriptPlayer(session_.engine(), error);
    if (!player)
        return StepOutcome::failed(error);
    return lookAt(session_, *player, target);
}

StepOutcome Bot::wield(const std::string& weapon) {
    std::string error;
    const auto player = findScriptPlayer(session_.engine(), error);
    if (!player || !player->weapons)
        return StepOutcome::failed(player ? "the player has no weapons holder" : error);
    const WeaponsHolder& holder = *player->weapons;
    const auto inHand = [&] {
        return !holder.switching() && holder.currentWeapon() == holder.slotOf(weapon);
    };
    if (inHand())
        return StepOutcome::done();
    if (StepOutcome outcome = tapNamed("ToolButtons/" + weapon + "Button"); !outcome.ok())
        return outcome;
    return session_.runUntil(inHand, weapon + " to come into the player's hand");
}
