/*
 * Turns axe hits on a tree into wood and, from the fifth hit on, into a delayed fall. The counter
 * schedules Wood to end the notice and Effect to push the tree and check the goal.
 */
#include "game/world/TreeCut.h"

#include "engine/core/Engine.h"
#include "game/core/ItemIds.h"
#include "game/core/SavedKeys.h"
#include "game/world/GatheringYield.h"
#include "game/world/WorldLookups.h"

namespace {

constexpr std::int32_t kFellingHit = 5;
// The felled tree is pushed this hard along negative z.
constexpr float kFallImpulseZ = -200.0f;

}  // namespace

void TreeCut::onCreate() {
    Gatherable::onCreate();
    MissionCount = 0;
    FillImageAxe = world::fireControlGauge(engine(), gathering::kAxeOverlay);
}

void TreeCut::onStart() {
    Gatherable::onStart();
    countaxe = saved_keys::read(engine().prefs(), saved_keys::AxeCount);
}

void TreeCut::increaseCounter() {
    ++hitcount;
    // Hits 1 to 4 only yield wood. Hit 5 passes all three tests: it yields, wears the axe and
    // schedules the fall. From hit 6 on, only the fall is scheduled.
    if (hitcount <= kFellingHit) {
        addResource(items::kWood.id, 1);
        setNotice(kWoodNotice, true);
        callLater("Wood", gathering::kNoticeSeconds, [this] { Wood(); });
    }
    if (hitcount == kFellingHit) {
        wearTool(countaxe, saved_keys::AxeCount, FillImageAxe.get());
        ++MissionCount;
    }
    // A tree hit again while it falls is pushed again.
    if (hitcount >= kFellingHit)
        callLater("Effect", gathering::kFallDelay, [this] { Effect(); });
}

void TreeCut::Wood() {
    setNotice(kWoodNotice, false);
}

void TreeCut::Effect() {
    fall(kFallImpulseZ);
    checkGoal(GoalKind::FellTrees, MissionCount);
}
