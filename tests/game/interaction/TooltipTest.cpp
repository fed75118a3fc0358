/*
 * Puts two apples on a panel, calls the icon's pointer handlers directly and checks that the
 * scene's tooltip is placed, filled and shown on enter and hidden on exit. The same steps run for
 * the main panel and the hotbar, whose expected heights differ.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/inventory/ShowTooltip.h"
#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

TEST(Tooltip, OpensAtTheIconsBottomRightCornerAndAboveTheHotbar) {
    struct Case {
        Panel panel;
        float lift;
    };
    for (const Case& c : {Case{Panel::Main, 0}, Case{Panel::Hotbar, 40}}) {
        InteractionScene scene;
        engine::Object& icon = scene.put(c.panel, 1, Apple, 2);
        scene.frame();
        icon.get<ShowTooltip>()->onPointerEnter({});

        engine::Object& tip = *scene.tooltip;
        EXPECT_TRUE(tip.child(0)->activeSelf());
        EXPECT_EQ(tip.child(2)->get<engine::Text>()->text(), "Apple");
        EXPECT_EQ(tip.child(3)->get<engine::Text>()->text(), "Apple description");
        const auto corner = (*icon.get<engine::RectTransform>()->screenCorners())[3];
        // The corner is in screen space, so it is converted to the canvas's local space first; a
        // hotbar tooltip then sits 40 units above that point.
        const auto expected = *scene.canvas->get<engine::RectTransform>()->screenToLocal(corner);
        const auto at = tip.get<engine::RectTransform>()->localPosition();
        EXPECT_FLOAT_EQ(at.x, expected.x);
        EXPECT_FLOAT_EQ(at.y, expected.y + c.lift);

        icon.get<ShowTooltip>()->onPointerExit({});
        EXPECT_FALSE(tip.child(0)->activeSelf());
    }
}

}  // namespace
}  // namespace interaction_test
