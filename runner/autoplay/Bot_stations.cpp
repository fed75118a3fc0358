// The tanning rack: stand by it and press its station button. The leather comes into the main
// inventory by itself when the fill is full, wherever the player is by then.

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "game/core/SavedKeys.h"
#include "runner/autoplay/Bot.h"

namespace {

// The station button shows within 3 units.
constexpr float kStationReach = 2;

}  // namespace

StepOutcome Bot::tan() {
    std::string error;
    engine::Object* rack =
        engine::findObjectByPath(session_.engine(), "Buildings/TanningRack", error);
    if (!rack || !rack->activeInHierarchy())
        return StepOutcome::failed(rack ? "the tanning rack is not shown" : error);
    const engine::Ref<engine::Object> target(rack);
    if (StepOutcome outcome = walkNear(target, kStationReach, "the tanning rack"); !outcome.ok())
        return outcome;
    if (StepOutcome outcome = tapNamed("PickupButton/TanningRackButton"); !outcome.ok())
        return outcome;
    if (!saved_keys::has(session_.engine().prefs(), saved_keys::LeatherTimer))
        return StepOutcome::failed("the tanning rack did not start");
    return StepOutcome::done();
}
