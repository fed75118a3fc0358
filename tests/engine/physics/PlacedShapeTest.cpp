#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;

namespace {

struct Crate {
    Object& holder;
    Object& crate;
    BoxCollider& box;
};

// A still crate's shape is kept between queries; whatever moves or reshapes it shows at the next
// ray, which starts at the origin and runs along +x. The crate (a unit box) stands 1 along x
// from its holder at x = 5.
TEST(PlacedShape, MovesAndChangesReachTheKeptShape) {
    struct Case {
        const char* what;
        void (*change)(Crate&);
        float hitAt;
    };
    const Case cases[] = {
        {"nothing", [](Crate&) {}, 5.5f},
        {"crate moved",
         [](Crate& c) {
             c.crate.transform().setLocalPosition({3, 0, 0});
         },
         7.5f},
        {"holder moved",
         [](Crate& c) {
             c.holder.transform().setLocalPosition({2, 0, 0});
         },
         2.5f},
        {"holder scaled",
         [](Crate& c) {
             c.holder.transform().setLocalScale({2, 2, 2});
         },
         6},
        {"box resized",
         [](Crate& c) {
             c.box.setSize({3, 3, 3});
         },
         4.5f},
        {"centre moved",
         [](Crate& c) {
             c.box.setCenter({1, 0, 0});
         },
         6.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test::PhysicsScene scene;
        Object& holder = scene.place("Holder", {5, 0, 0});
        Object& crate = holder.createChild("Crate");
        crate.transform().setLocalPosition({1, 0, 0});
        Crate c{holder, crate, crate.add<BoxCollider>()};
        ASSERT_TRUE(scene.world.raycast({0, 0, 0}, {1, 0, 0}, 100));
        test.change(c);
        const auto hit = scene.world.raycast({0, 0, 0}, {1, 0, 0}, 100);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, test.hitAt, 1e-4f);
    }
}

}  // namespace
