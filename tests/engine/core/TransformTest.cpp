#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// A chain root → arm → hand whose world values have been read once, so they are kept.
struct Chain {
    Engine engine;
    Object& root = engine.activeScene().createObject("Root");
    Object& arm = root.createChild("Arm");
    Object& hand = arm.createChild("Hand");

    Chain() {
        arm.transform().setLocalPosition({0, 0, 2});
        hand.transform().setLocalPosition({1, 0, 0});
        expectNear(hand.transform().position(), {1, 0, 2});
    }
};

// Every change above a kept world value shows in it at the next read.
TEST(TransformCache, ChangesAboveReachKeptWorldValues) {
    struct Case {
        const char* what;
        void (*change)(Chain&);
        Vec3 handAt;
    };
    const Case cases[] = {
        {"root moved",
         [](Chain& c) {
             c.root.transform().setLocalPosition({10, 0, 0});
         },
         {11, 0, 2}},
        {"root turned",
         [](Chain& c) {
             c.root.transform().setLocalEulerAngles({0, 90, 0});
         },
         {2, 0, -1}},
        {"root scaled",
         [](Chain& c) {
             c.root.transform().setLocalScale({2, 2, 2});
         },
         {1, 0, 4}},
        {"arm set in world",
         [](Chain& c) {
             c.arm.transform().setPosition({5, 5, 5});
         },
         {6, 5, 5}},
        {"arm moved to a new root",
         [](Chain& c) {
             Object& other = c.engine.activeScene().createObject("Other");
             other.transform().setLocalPosition({0, 3, 0});
             c.arm.setParent(&other);
         },
         {1, 3, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Chain chain;
        test.change(chain);
        expectNear(chain.hand.transform().position(), test.handAt);
    }
}

// A hand read while already stale below a changed arm, then the root changed too: the marking
// that stops at the stale arm still leaves the hand stale.
TEST(TransformCache, StaleBranchStaysStaleUnderLaterChanges) {
    Chain c;
    c.arm.transform().setLocalPosition({0, 0, 4});
    c.root.transform().setLocalPosition({0, 1, 0});
    expectNear(c.hand.transform().position(), {1, 1, 4});
    expectNear(c.arm.transform().position(), {0, 1, 4});
}

}  // namespace
