// Walking and aiming. The kit's stick gesture walks until the player is in reach of an object;
// the bot hands it a waypoint of its own that follows the real target, and takes the waypoint
// away when the walk stops getting anywhere, which ends the gesture.

#include <string>

#include "engine/core/Engine.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "runner/KitGestures.h"
#include "runner/ScriptPlayer.h"
#include "runner/Steps.h"
#include "runner/autoplay/Bot.h"

// Watches the walk in progress, once a frame before the frame's input is read.
struct WalkWatch {
    // Frames (three seconds) without getting closer after which a walk is given up.
    static constexpr int kStallFrames = 3 * 60;
    // How much closer counts as progress.
    static constexpr float kProgress = 0.25f;

    engine::Engine* engine = nullptr;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> waypoint;
    engine::Ref<engine::Object> player;
    float best = 0;
    int framesSinceProgress = 0;
    bool stalled = false;

    void begin(engine::Object& marker, const engine::Ref<engine::Object>& follow,
               engine::Object& walker) {
        waypoint = engine::Ref<engine::Object>(&marker);
        target = follow;
        player = engine::Ref<engine::Object>(&walker);
        best = distance();
        framesSinceProgress = 0;
        stalled = false;
        marker.transform().setPosition(target->transform().position());
    }

    float distance() const {
        engine::Vec3 between = target->transform().position() - player->transform().position();
        between.y = 0;
        return between.length();
    }

    void frame() {
        if (!waypoint)
            return;
        if (!target || !player) {
            end();
            return;
        }
        waypoint->transform().setPosition(target->transform().position());
        const float now = distance();
        if (now < best - kProgress) {
            best = now;
            framesSinceProgress = 0;
        } else if (++framesSinceProgress > kStallFrames) {
            stalled = true;
            end();
        }
    }

    void end() {
        if (waypoint)
            engine->destroyNow(*waypoint);
        waypoint = {};
    }
};

Bot::Bot(Session& session) : session_(session), watch_(std::make_shared<WalkWatch>()) {
    watch_->engine = &session.engine();
    session.engine().addPhaseHook(engine::FramePhase::Input, [watch = watch_] { watch->frame(); });
}

StepOutcome Bot::walkNear(const engine::Ref<engine::Object>& target, float reach,
                          const std::string& name) {
    std::string error;
    const auto player = findScriptPlayer(session_.engine(), error);
    if (!player)
        return StepOutcome::failed(error);
    if (!target)
        return StepOutcome::failed(name + " is gone");
    engine::Object& marker = session_.engine().activeScene().createObject("BotWaypoint");
    watch_->begin(marker, target, *player->body);
    StepOutcome outcome = walkWithin(session_, *player, watch_->waypoint, reach, name);
    const bool stalled = watch_->stalled;
    watch_->end();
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

StepOutcome Bot::wield(int slot) {
    std::string error;
    const auto player = findScriptPlayer(session_.engine(), error);
    if (player && player->weapons && player->weapons->currentWeapon() == slot)
        return StepOutcome::done();
    return selectWeapon(session_, {std::to_string(slot)});
}
