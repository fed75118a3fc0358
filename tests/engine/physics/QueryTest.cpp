/*
 * Checks the physics world's ray and overlap queries against small scenes with known distances.
 * The ray tests share a row of colliders along +x and cover filters, order, inactive parts and
 * rays that start inside a shape. One test fires random rays and compares the world's answer with
 * a direct test of each shape. The overlap tests place spheres and boxes just short of or just
 * into their neighbours, so that bounds alone would not give the right answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;

namespace {

using Names = std::set<std::string>;

// A set drops the order of the hits, so tests compare only which objects were found; objects in a
// scene need distinct names for this to work.
Names namesOf(const std::vector<Collider*>& colliders) {
    Names names;
    for (const Collider* c : colliders)
        names.insert(c->object().name());
    return names;
}

// Along +x from the origin: a trigger ball, a crate, a ball and a post tagged "Wood".
struct RayTest : ::testing::Test {
    // The scene must stay declared first, since members are initialised in order and the objects
    // below are created through it.
    test::PhysicsScene scene;
    Object& trigger = scene.place("Trigger", {2, 0, 0});
    Object& crate = scene.place("Crate", {5, 0, 0});
    Object& ball = scene.place("Ball", {10, 0, 0});
    Object& post = scene.place("Post", {15, 0, 0});

    void SetUp() override {
        auto& sensor = trigger.add<SphereCollider>();
        sensor.setRadius(0.5f);
        sensor.setTrigger(true);
        crate.add<BoxCollider>();
        ball.add<SphereCollider>().setRadius(1);
        post.add<CapsuleCollider>();
        post.setTag("Wood");
    }
};

TEST_F(RayTest, FirstHitIsTheNearestColliderThatPassesTheFilter) {
    const QueryFilter solidOnly{.includeTriggers = false, .tag = {}};
    // The direction is not of unit length, yet the distance must come back in world units: the
    // crate's near face is at 5 - 0.5 = 4.5.
    auto hit = scene.world.raycast({0, 0, 0}, {2, 0, 0}, 100, solidOnly);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &crate);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);

    // Without a filter, triggers count too, so the ball at x = 2 with radius 0.5 is struck first,
    // at 1.5.
    hit = scene.world.raycast({0, 0, 0}, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &trigger);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);

    hit = scene.world.raycast({0, 0, 0}, {1, 0, 0}, 100, {.tag = "Wood"});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &post);
    EXPECT_NEAR(hit->distance, 14.5f, 1e-4f);

    // A reach of 4 ends before the crate's face at 4.5, and the trigger in between is filtered
    // out.
    EXPECT_FALSE(scene.world.raycast({0, 0, 0}, {1, 0, 0}, 4, solidOnly));
    EXPECT_FALSE(scene.world.raycast({0, 0, 0}, {-1, 0, 0}, 100));
}

TEST_F(RayTest, AllHitsComeNearestFirstAndInactiveOrDisabledCollidersAreMissed) {
    const QueryFilter solidOnly{.includeTriggers = false, .tag = {}};
    const auto all = scene.world.raycastAll({0, 0, 0}, {1, 0, 0}, 100, solidOnly);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object, &crate);
    EXPECT_EQ(all[1].object, &ball);
    EXPECT_NEAR(all[1].distance, 9, 1e-4f);
    EXPECT_EQ(all[2].object, &post);

    crate.setActive(false);
    auto hit = scene.world.raycast({0, 0, 0}, {1, 0, 0}, 100, solidOnly);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &ball);

    // Only the collider is switched off here, while the crate above lost its whole object; either
    // is enough to be passed over.
    ball.get<SphereCollider>()->setEnabled(false);
    hit = scene.world.raycast({0, 0, 0}, {1, 0, 0}, 100, solidOnly);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &post);
}

TEST_F(RayTest, RayStartingInsideAColliderDoesNotHitIt) {
    // The ray starts at the trigger's centre with triggers included, so only the start inside
    // keeps it from being hit. The crate follows at 4.5 - 2 = 2.5.
    const auto hit = scene.world.raycast({2, 0, 0}, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &crate);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
}

TEST_F(RayTest, RaysGrazingEachShapeFindWhatTheShapeItselfIsStruckBy) {
    // Rays aimed at the edges of each collider's bounds, where a cheap test on the bounds could
    // wrongly turn one away: the query strikes exactly the colliders whose shapes are struck.
    crate.transform().setLocalEulerAngles({0, 30, 20});
    // Once turned, the crate and the post fill less of their axis-aligned bounds, so many rays can
    // touch the bounds and still miss the shape.
    post.transform().setLocalEulerAngles({40, 0, 10});
    const std::vector<Collider*> all = {trigger.get<Collider>(), crate.get<Collider>(),
                                        ball.get<Collider>(), post.get<Collider>()};
    // A fixed seed repeats the same generator sequence on each run, so a failing ray can be found
    // again by its index.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1, 1), share(0, 1);
    int struck = 0;
    for (Collider* aimed : all) {
        const Aabb box = aimed->placedBounds();
        for (int i = 0; i < 400; ++i) {
            // A point on the bounds' surface: one axis pinned to a face.
            Vec3 target =
                box.min + (box.max - box.min) * Vec3{share(random), share(random), share(random)};
            // Gives 0 to 5; the factor stays below 6 so that even a share of 1 cannot yield a
            // seventh face. The remainder by 3 picks the axis, and values below 3 pick the min
            // side: a share of 0.7 gives 4.19, so face 4, which pins y to box.max.y.
            const int face = static_cast<int>(share(random) * 5.99f);
            (face % 3 == 0   ? target.x
             : face % 3 == 1 ? target.y
                             : target.z) = face < 3 ? (face == 0   ? box.min.x
                                                       : face == 1 ? box.min.y
                                                                   : box.min.z)
                                                    : (face == 3   ? box.max.x
                                                       : face == 4 ? box.max.y
                                                                   : box.max.z);
            const Vec3 origin = target + Vec3{unit(random), unit(random), unit(random)} * 4;
            const Vec3 way = target - origin;
            // Between half and one and a half times the way to the target, so some rays stop short
            // of the bounds and others run on past them.
            const float length = way.length() * (0.5f + share(random));
            Names expected;
            for (Collider* c : all) {
                // The shape test is handed a unit direction, while the world query below gets the
                // raw one; both must read the length as world units.
                if (raycast(c->placedShape(), origin, way.normalized(), length))
                    expected.insert(c->object().name());
            }
            Names found;
            for (const RayHit& hit : scene.world.raycastAll(origin, way, length))
                found.insert(hit.object->name());
            EXPECT_EQ(found, expected) << "ray " << i << " at " << aimed->object().name();
            // Counts rays that struck something, not single hits. If nearly all missed, two empty
            // sets would agree and prove nothing.
            struck += expected.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(struck, 100);  // the rays do graze things, not only miss them
}

// A ball at the origin, a crate turned 45 degrees about y at x = 5, an upright post at z = 5,
// a hidden ball (inactive) at z = -5 and the ground 10 below.
struct OverlapTest : ::testing::Test {
    test::PhysicsScene scene;

    void SetUp() override {
        scene.place("Ball", {0, 0, 0}).add<SphereCollider>().setRadius(1);
        Object& crate = scene.place("Crate", {5, 0, 0});
        crate.transform().setLocalEulerAngles({0, 45, 0});
        // Half the diagonal of a 2 by 2 square is sqrt(2), so the turned crate reaches further
        // along x than its half size of 1.
        crate.add<BoxCollider>().setSize({2, 2, 2});
        scene.place("Post", {0, 0, 5}).add<CapsuleCollider>().setHeight(4);
        Object& hidden = scene.place("Hidden", {0, 0, -5});
        hidden.add<SphereCollider>().setRadius(1);
        // Its collider stays in place, so the queries near z = -5 show that an inactive object is
        // left out.
        hidden.setActive(false);
        scene.place("Ground", {-50, -10, -50}).add<Terrain>();
    }
};

TEST_F(OverlapTest, SphereFindsEveryColliderItTouches) {
    struct Case {
        Vec3 center;
        float radius;
        Names expected;
    };
    // Worked along x from centre 2.5: radius 0.6 reaches 3.1, short of the crate's corner at 3.59,
    // while 1.2 reaches 3.7 and touches it, yet goes back only to 1.3, clear of the ball's edge at
    // 1. In the last row the post is the farthest found: its axis is sqrt(18) = 4.24 away, less
    // its radius of 0.5, which is 3.74 and within 4.
    const Case cases[] = {
        {{0, 0, 0}, 0.1f, {"Ball"}},
        // The crate's turned corner reaches x = 5 - sqrt(2) = 3.59.
        {{2.5f, 0, 0}, 0.6f, {}},
        {{2.5f, 0, 0}, 1.2f, {"Crate"}},
        {{0, 1.9f, 5}, 0.5f, {"Post"}},  // over the post's rounded top
        {{1.2f, 0, 4}, 0.3f, {}},
        {{0, 0, -5}, 2, {}},  // only the hidden ball is there
        {{0, -9, 0}, 1.5f, {"Ground"}},
        {{3, 0, 2}, 4, {"Ball", "Crate", "Post"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesOf(scene.world.overlapSphere(c.center, c.radius)), c.expected)
            << c.center.x << ", " << c.center.y << ", " << c.center.z << " r " << c.radius;
    }
}

TEST_F(OverlapTest, BoxFindsWhatItsTurnedShapeTouches) {
    const Vec3 center{2.5f, 0, 0};
    // Half sizes: the box spans x from 1.3 to 3.7, past the corner at 3.59 but clear of the ball.
    // After the quarter turn it spans only 2.3 to 2.7.
    const Vec3 half{1.2f, 0.2f, 0.2f};
    EXPECT_EQ(namesOf(scene.world.overlapBox(center, half)), Names{"Crate"});
    // Turned a quarter about y it lies across the gap and touches nothing.
    EXPECT_EQ(namesOf(scene.world.overlapBox(center, half, Quat::axisAngle({0, 1, 0}, 90))),
              Names{});
    // Spans z from 1.8 to 4.6, just past the post's near side at 4.5 and clear of the ball's edge
    // at 1.
    EXPECT_EQ(namesOf(scene.world.overlapBox({0, 0, 3.2f}, {0.3f, 0.3f, 1.4f})), Names{"Post"});
}

}  // namespace
