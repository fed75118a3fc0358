/*
 * Turns axe hits on a coconut tree into wood, then into coconuts and a fall, with steps taken from
 * Gatherable. Each hit raises hitcount, and that count alone picks the branch; notices and the
 * fall are ended or begun later through callLater. Axe wear and the tree tally sit in TreeCut's
 * counters, not in this object.
 */
#include "game/world/CoconutCut.h"

#include "engine/core/Engine.h"
#include "game/core/ItemIds.h"
#include "game/core/SavedKeys.h"
#include "game/world/GatheringYield.h"
#include "game/world/TreeCut.h"
#include "game/world/WorldLookups.h"

namespace {

constexpr std::int32_t kFellingHit = 5;
constexpr std::int32_t kCoconutsPerTree = 4;

}  // namespace

void CoconutCut::onCreate() {
    Gatherable::onCreate();
    FillImageAxe = world::fireControlGauge(engine(), gathering::kAxeOverlay);
}

void CoconutCut::increaseCounter() {
    ++hitcount;
    if (hitcount < kFellingHit) {
        additeminventory(items::kWood.id, 1);
        setNotice(kWoodNotice, true);
        callLater("Wood", gathering::kNoticeSeconds, [this] { Wood(); });
    } else if (hitcount == kFellingHit) {
        // Only the felling hit wears the axe; the four wood hits before it leave its counter and
        // gauge alone.
        wearTool(TreeCut::countaxe, saved_keys::AxeCount, FillImageAxe.get());
        ++TreeCut::MissionCount;
        additeminventory(items::kCoconut.id, kCoconutsPerTree);
        setNotice(kCoconutNotice, true);
        callLater("Coconut", gathering::kNoticeSeconds, [this] { Coconut(); });
        // The tally is already raised here, but the mission is compared with it only when the tree
        // starts to fall.
        callLater("Effect", gathering::kFallDelay, [this] { Effect(); });
    }
}

void CoconutCut::Wood() {
    setNotice(kWoodNotice, false);
}

void CoconutCut::Coconut() {
    setNotice(kCoconutNotice, false);
}

void CoconutCut::Effect() {
    fall(0);
    checkGoal(GoalKind::FellTrees, TreeCut::MissionCount);
}

void CoconutCut::additeminventory(std::int32_t itemid, std::int32_t itemvalue) {
    addResource(itemid, itemvalue);
}
