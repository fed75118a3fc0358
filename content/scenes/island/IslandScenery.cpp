#include <string>

#include "content/scenes/island/IslandParts.h"
#include "content/scenes/island/IslandThings.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "game/inventory/RandomLootSystem.h"
#include "game/world/CameraLens.h"
#include "game/world/DirectionalLight.h"
#include "game/world/EdgeClimbTriggerActivate.h"
#include "game/world/GenericGirlOrBoy.h"
#include "game/world/MoveBoard.h"
#include "game/world/PinchZoom.h"
#include "game/world/Ropes.h"
#include "game/world/RotateScript.h"
#include "game/world/SunByMe.h"

namespace island {

namespace {

constexpr int kRopeSegments = 8;
constexpr engine::Vec3 kRaftAt{120, 0, 172};
constexpr engine::Vec3 kSailsHub{0, 7.4f, -1.45f};
constexpr std::int32_t kLootItems = 20;
// The minimap looks straight down on the whole island.
constexpr float kMinimapHeight = 120;
constexpr float kMinimapView = 100;

engine::Object& standing(engine::Object& parent, std::string name, engine::Vec3 at) {
    engine::Object& o = parent.createChild(std::move(name));
    o.transform().setPosition(onGround(at));
    return o;
}

void addDayCycle(engine::Object& scenery) {
    engine::Object& sun = scenery.createChild("Sun");
    sun.add<SunByMe>().sun = sun.add<DirectionalLight>();
}

// A rope east of the camp: segments hanging from a fixed root.
void addRopeBridge(engine::Object& scenery) {
    engine::Object& rope = standing(scenery, "RopeBridge", {128, 0, 104});
    rope.transform().setPosition(rope.transform().position() + engine::Vec3{0, 3, 0});
    for (int i = 0; i < kRopeSegments; ++i)
        rope.createChild("Segment" + std::to_string(i))
            .transform()
            .setLocalPosition({0, 0, static_cast<float>(i + 1)});
    rope.add<Ropes>();
}

// A raft drifts off the north shore when the scene starts; the windmill's sails turn.
void addMovingThings(engine::Object& scenery) {
    engine::Object& raft = scenery.createChild("Raft");
    raft.transform().setPosition({kRaftAt.x, kSeaLevel, kRaftAt.z});
    auto& drift = scenery.createChild("RaftDrift").add<MoveBoard>();
    drift.Board = raft;
    drift.KeyHit = true;
    engine::Object& windmill = standing(scenery, "Windmill", {88, 0, 112});
    // The sails turn about their own hub, before the tower's cap on the side of the camp.
    engine::Object& sails = windmill.createChild("Sails");
    sails.transform().setLocalPosition(kSailsHub);
    sails.add<RotateScript>();
}

void addMinimapCamera(engine::Object& scenery) {
    engine::Object& camera = scenery.createChild("MinimapCamera");
    camera.transform().setPosition({kIslandCentre.x, kMinimapHeight, kIslandCentre.z});
    camera.transform().setLocalEulerAngles({90, 0, 0});
    CameraLens& lens = camera.add<CameraLens>();
    lens.orthographic = true;
    lens.orthographicSize = kMinimapView;
    camera.add<PinchZoom>().camera = lens;
}

// At the foot of the hill a trigger arms the ledge trigger above it once the player walks in.
void addClimbTriggers(engine::Object& scenery) {
    const engine::Vec3 foot{kHillCentre.x, 0, kHillCentre.z - kHillRadius};
    engine::Object& ledge = standing(scenery, "ClimbLedge", {foot.x, 0, foot.z + 4});
    auto& ledgeTrigger = ledge.add<engine::BoxCollider>();
    ledgeTrigger.setTrigger(true);
    ledgeTrigger.setSize({4, 2, 2});
    ledgeTrigger.setEnabled(false);
    engine::Object& edge = standing(scenery, "ClimbEdge", foot);
    auto& edgeTrigger = edge.add<engine::BoxCollider>();
    edgeTrigger.setTrigger(true);
    edgeTrigger.setSize({4, 2, 2});
    edge.add<EdgeClimbTriggerActivate>().triggerToActivate = ledgeTrigger;
}

// The castaway's name drawn in the sand, in the boy's or the girl's version.
void addCastawaySign(engine::Object& scenery) {
    engine::Object& sign = standing(scenery, "CastawaySign", {100, 0, 36});
    engine::Object& girl = sign.createChild("Girl");
    engine::Object& boy = sign.createChild("Boy");
    girl.setActive(false);
    boy.setActive(false);
    auto& variant = sign.add<GenericGirlOrBoy>();
    variant.Girl = girl;
    variant.Boy = boy;
}

}  // namespace

void buildScenery(engine::Object& env) {
    engine::Object& scenery = env.createChild("Scenery");
    addDayCycle(scenery);
    addRopeBridge(scenery);
    addMovingThings(scenery);
    addMinimapCamera(scenery);
    addClimbTriggers(scenery);
    addCastawaySign(scenery);
    scenery.createChild("LootSpawner").add<RandomLootSystem>().amountOfLoot = kLootItems;
}

}  // namespace island
