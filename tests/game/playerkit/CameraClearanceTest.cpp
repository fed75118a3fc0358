#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/playerkit/KitScene.h"
#include "tests/support/ViewFaults.h"

namespace {

using engine::KeyCode;
using engine::Vec3;

// The ground climbs towards +z at this rise per unit (about 31 degrees).
constexpr float kGrade = 0.6f;
constexpr Vec3 kRock{2, 1.5f, 2};
constexpr Vec3 kTrunk{1, 8, 1};

float slopeHeight(float z) {
    return kGrade * z;
}

// A place on the slope: where the player stands, which way it faces (0 is uphill, +z) and where
// a rock and a tree stand, each as an offset from the player; places lie far enough apart that
// only their own rock and tree are near.
struct Place {
    const char* name;
    float x;
    float heading;
    Vec3 rock;
    Vec3 tree;
};

const std::vector<Place> kPlaces = {
    {"facing uphill, rock behind", 0, 0, {0, 0, -2.2f}, {6, 0, 6}},
    {"facing downhill, rock behind", 30, 180, {0, 0, 2.5f}, {-6, 0, -6}},
    {"across the slope, rock beside", 60, 90, {0, 0, 1.6f}, {0, 0, -8}},
    {"tree just behind", 90, 180, {8, 0, 0}, {0, 0, 1.2f}},
    {"inside a tree", 120, 0, {8, 0, 0}, {0.2f, 0, 0.1f}},
    {"inside a rock", 150, 45, {0.3f, 0, 0.2f}, {-8, 0, 0}},
};

// The kit scene on a slope with a rock and a tree at each place, and an event system whose keys
// tilt the view.
struct CameraClearanceTest : KitScene {
    engine::Ref<engine::EventSystem> events;

    void SetUp() override {
        KitScene::SetUp();
        extra = [this](engine::Scene& s) {
            events = &s.createObject("EventSystem").add<engine::EventSystem>();
            for (const Place& place : kPlaces) {
                const Vec3 at{place.x, 0, 0};
                box(s, "Rock", at + place.rock, kRock);
                box(s, "Tree", at + place.tree, kTrunk);
            }
        };
        load();
        engine.findByName("Ground")->get<engine::Terrain>()->setHeights(
            2, 2, {slopeHeight(-100), slopeHeight(-100), slopeHeight(100), slopeHeight(100)});
    }

    static void box(engine::Scene& s, std::string name, Vec3 at, Vec3 size) {
        engine::Object& o = s.createObject(std::move(name));
        o.transform().setPosition({at.x, slopeHeight(at.z), at.z});
        auto& collider = o.add<engine::BoxCollider>();
        collider.setSize(size);
        collider.setCenter({0, size.y / 2, 0});
    }

    CameraController& camera() { return *engine.findOfType<CameraController>(); }
    Vec3 view() { return camera().object().transform().position(); }
    Vec3 head() { return player().transform().position() + Vec3{0, camera().followHeight, 0}; }

    void standAt(float x, float heading, bool thirdPerson) {
        camera().thirdPerson = thirdPerson;
        camera().pitch = 0;
        player().transform().setPosition({x, 0, 0});
        player().transform().setLocalEulerAngles({0, heading, 0});
        frames(2);
    }
};

TEST_F(CameraClearanceTest, LookingFullyUpAndDownKeepsTheViewOutOfTheGroundAndOfThings) {
    for (const Place& place : kPlaces) {
        for (const bool thirdPerson : {true, false}) {
            SCOPED_TRACE(std::string(place.name) + (thirdPerson ? ", third person" : ", first"));
            standAt(place.x, place.heading, thirdPerson);
            EXPECT_EQ(viewFaultsLookingUpAndDown(engine, events->input(), camera(), kFrame), "");
        }
    }
}

TEST_F(CameraClearanceTest, AClearViewKeepsItsPlace) {
    // Across the slope, far from every rock and tree.
    standAt(-40, 90, true);
    EXPECT_NEAR((view() - head()).length(), camera().followDistance, 1e-3f);
    standAt(-40, 90, false);
    EXPECT_NEAR((view() - camera().viewOrigin()).length(), 0, 1e-4f);
}

}  // namespace
