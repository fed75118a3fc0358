#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/EventSystem.h"
#include "game/services/playerkit/CameraController.h"
#include "tests/content/IslandScene.h"
#include "tests/support/ViewFaults.h"

namespace {

using engine::Vec3;

constexpr float kRadToDeg = 57.2957795f;

// Where the player stands, facing which way (degrees about y, 0 is +z), in which camera mode.
struct Stand {
    std::string name;
    Vec3 at;
    float heading;
    bool thirdPerson;
};

// The island's own ground, rocks and trees, with an event system whose keys tilt the view.
struct IslandCameraTest : IslandScene {
    engine::Ref<engine::EventSystem> events;

    void SetUp() override {
        IslandScene::SetUp();
        // Two degrees a frame: every tilt is still seen, in fewer frames of the whole island.
        camera().pitchSpeed = 120;
        events = &engine.activeScene().createObject("EventSystem").add<engine::EventSystem>();
    }

    const engine::Terrain& ground() { return *engine::PhysicsWorld::of(engine).activeTerrain(); }
    // The level way up the ground at a point, unit.
    Vec3 uphill(Vec3 at) {
        const Vec3 n = ground().normalAt(at.x, at.z);
        return Vec3{-n.x, 0, -n.z}.normalized();
    }
    static float headingOf(Vec3 way) { return std::atan2(way.x, way.z) * kRadToDeg; }

    // The steepest spot of the land, on a grid of one unit.
    Vec3 steepest() {
        Vec3 best;
        float flattest = 2;
        const Vec3 corner = ground().origin();
        for (float x = corner.x; x < corner.x + ground().sizeX(); x += 1) {
            for (float z = corner.z; z < corner.z + ground().sizeZ(); z += 1) {
                const float up = ground().normalAt(x, z).y;
                if (ground().heightAt(x, z) > 1 && up < flattest) {
                    flattest = up;
                    best = {x, 0, z};
                }
            }
        }
        return best;
    }

    // The `count` children of `group` that stand on the steepest ground.
    std::vector<const engine::Object*> steepestOf(const engine::Object& group, std::size_t count) {
        std::vector<const engine::Object*> things;
        for (std::size_t i = 0; i < group.childCount(); ++i)
            things.push_back(group.child(i));
        const auto upness = [this](const engine::Object* o) {
            const Vec3 at = o->transform().position();
            return ground().normalAt(at.x, at.z).y;
        };
        std::sort(things.begin(), things.end(),
                  [&](const engine::Object* a, const engine::Object* b) {
                      return upness(a) < upness(b);
                  });
        things.resize(std::min(count, things.size()));
        return things;
    }

    // Beside the thing on its downhill side facing away from it, so that it and the rising
    // ground are behind; and in its middle, where the player can walk.
    void standsBy(std::vector<Stand>& stands, const engine::Object& thing, bool thirdPerson) {
        const Vec3 at = thing.transform().position();
        const Vec3 down = uphill(at) * -1;
        stands.push_back(
            {thing.name() + " behind", at + down * 1.6f, headingOf(down), thirdPerson});
        stands.push_back({"inside " + thing.name(), at, headingOf(down), thirdPerson});
    }

    CameraController& camera() { return *island.camera; }
    void standAt(const Stand& stand) {
        camera().thirdPerson = stand.thirdPerson;
        camera().pitch = 0;
        island.player->transform().setPosition(stand.at);
        island.player->transform().setLocalEulerAngles({0, stand.heading, 0});
        frames(2);
    }
};

TEST_F(IslandCameraTest, LookingFullyUpAndDownBesideRocksAndTreesOnSteepGroundStaysClear) {
    std::vector<Stand> stands;
    const Vec3 slope = steepest();
    for (const bool thirdPerson : {true, false}) {
        for (const float way : {0.0f, 180.0f})
            stands.push_back(
                {"on the steepest slope", slope, headingOf(uphill(slope)) + way, thirdPerson});
        for (const char* group : {"Rocks", "Trees", "CoconutTrees"}) {
            for (const engine::Object* thing : steepestOf(named(group), 2))
                standsBy(stands, *thing, thirdPerson);
        }
    }
    for (const Stand& stand : stands) {
        SCOPED_TRACE(stand.name + (stand.thirdPerson ? ", third person" : ", first person"));
        standAt(stand);
        EXPECT_EQ(viewFaultsLookingUpAndDown(engine, events->input(), camera(), kFrame), "");
    }
}

}  // namespace
