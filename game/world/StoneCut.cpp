/*
 * Counts hits on a rock and, on the breaking one, pays out the stones, wears the tool and
 * schedules two delayed steps: Wood, which ends the notice, and the rock's removal.
 */
#include "game/world/StoneCut.h"

#include "engine/core/Engine.h"
#include "game/core/ItemIds.h"
#include "game/core/SavedKeys.h"
#include "game/world/GatheringYield.h"
#include "game/world/MinimapMarker.h"
#include "game/world/WorldLookups.h"

namespace {

constexpr std::int32_t kBreakingHit = 3;
constexpr std::int32_t kStonesPerRock = 2;
constexpr double kRemoveBrokenAfter = 0.8;

}  // namespace

void StoneCut::onCreate() {
    Gatherable::onCreate();
    MissionCount = 0;
    FillImagePickAxe = world::fireControlGauge(engine(), gathering::kPickAxeOverlay);
}

void StoneCut::onStart() {
    Gatherable::onStart();
    pickaxecount = saved_keys::read(engine().prefs(), saved_keys::PickAxeCount);
}

void StoneCut::increaseCounter() {
    ++hitcount;
    // Testing for equality pays the yield once: a fourth hit landing before the removal only
    // raises the count.
    if (hitcount != kBreakingHit)
        return;
    addResource(items::kStone.id, kStonesPerRock);
    wearTool(pickaxecount, saved_keys::PickAxeCount, FillImagePickAxe.get());
    ++MissionCount;
    setNotice(kStoneNotice, true);
    callLater("Wood", gathering::kNoticeSeconds, [this] { Wood(); });
    removeAfter(kRemoveBrokenAfter);
}

void StoneCut::Wood() {
    setNotice(kStoneNotice, false);
    // The goal is checked when the notice ends, with the class-wide count as it stands by then.
    checkGoal(GoalKind::BreakRocks, MissionCount);
    if (object().name() != "Hint")
        return;
    if (auto* marker = object().getInChildren<MinimapMarker>(true))
        marker->hide();
}
