#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "render/Mat4.h"

namespace {

// The engine's world has +x to the right of +z and +y up: what lies there must show on the right
// and at the top of the picture.
TEST(ViewMaths, ThingsRightOfAndAboveTheViewShowRightAndUp) {
    struct Case {
        engine::Vec3 forward;
        engine::Vec3 right;  // the engine's right of that forward
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0.001f}, {1, 0, 0}},  // the minimap's look straight down
    };
    const engine::Vec3 eye{10, 5, -3};
    const render::Mat4 projection = render::Mat4::perspective(60, 16.0f / 9, 0.1f, 500);
    for (const Case& c : cases) {
        const engine::Vec3 f = c.forward.normalized();
        const engine::Vec3 up = f.y < -0.9f ? engine::Vec3{0, 0, 1} : engine::Vec3{0, 1, 0};
        const render::Mat4 viewProjection = projection * render::Mat4::lookAlong(eye, f, up);
        const engine::Vec3 ahead = eye + f * 10;
        const engine::Vec3 centre = viewProjection.transformPoint(ahead);
        EXPECT_NEAR(centre.x, 0, 1e-3f);
        EXPECT_NEAR(centre.y, 0, 1e-3f);
        EXPECT_GT(viewProjection.clipW(ahead), 0);  // in front, not behind
        EXPECT_GT(viewProjection.transformPoint(ahead + c.right).x, 0.05f);
        EXPECT_GT(viewProjection.transformPoint(ahead + up).y, 0.05f);
    }
}

TEST(ViewMaths, PlacementScalesThenTurnsThenMoves) {
    const engine::Quat quarterTurn = engine::Quat::fromEuler({0, 90, 0});
    const render::Mat4 m = render::Mat4::placement({1, 2, 3}, quarterTurn, {2, 1, 1});
    const engine::Vec3 p = m.transformPoint({1, 0, 0});
    const engine::Vec3 expected = engine::Vec3{1, 2, 3} + quarterTurn.rotate({2, 0, 0});
    EXPECT_NEAR(p.x, expected.x, 1e-5f);
    EXPECT_NEAR(p.y, expected.y, 1e-5f);
    EXPECT_NEAR(p.z, expected.z, 1e-5f);
}

}  // namespace
