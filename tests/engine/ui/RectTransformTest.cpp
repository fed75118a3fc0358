/*
 * Checks how a RectTransform turns anchors, pivot, offset and size into a screen rectangle, and
 * how screen points map back to local ones. The tests hang rectangles on the fixture's 800 x 600
 * canvas, set their layout values and read the result straight away, without running a frame. One
 * rectangle is left off the canvas to show which answers then go missing.
 */
#include <cmath>

#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

struct RectTransformTest : UiFixture {
    RectTransform& child(const char* name) {
        return *createRectChild(*canvas, name).get<RectTransform>();
    }
};

// Compares with a small tolerance, since mapping to the screen and back can leave rounding errors.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndCanvasScalePlaceTheRectangle) {
    const struct {
        const char* label;
        Vec2 referenceResolution;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        // On the scaled canvas, 800 x 600 over a reference of 400 x 300 doubles every unit: the
        // centre lands at 400 + 10 * 2 = 420, and the width of 200 puts the left edge at 320.
        Rect expected;
    } cases[] = {
        {"stretched with margins",
         {},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {{10, 20}, {780, 560}}},
        {"hung from the top-left",
         {},
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {100, 50},
         {{10, 540}, {100, 50}}},
        {"centred on a scaled canvas",
         {400, 300},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 0},
         {100, 50},
         {{320, 250}, {200, 100}}},
        {"right half, pivot right",
         {},
         {0.5f, 0},
         {1, 1},
         {1, 0.5f},
         {-5, 0},
         {0, 0},
         {{400 - 5, 0}, {400, 600}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The rows share one canvas, so each sets its own resolution; otherwise the doubled scale
        // would carry over into the next row.
        canvas->get<Canvas>()->setReferenceResolution(c.referenceResolution);
        RectTransform& rect = child(c.label);
        rect.setAnchors(c.anchorMin, c.anchorMax);
        rect.setPivot(c.pivot);
        rect.setAnchoredPosition(c.anchoredPosition);
        rect.setSizeDelta(c.sizeDelta);
        EXPECT_EQ(rect.screenRect(), c.expected);
        // The corners map back onto the rectangle's own local corners.
        const auto corners = rect.screenCorners().value();
        expectNear(rect.screenToLocal(corners[0]).value(), rect.rect().min);
        expectNear(rect.screenToLocal(corners[2]).value(), rect.rect().max());
        EXPECT_EQ(corners[3], (Vec2{c.expected.max().x, c.expected.min.y}));
    }
}

TEST_F(RectTransformTest, ScaleFactorBlendsWidthAndHeight) {
    Canvas& c = *canvas->get<Canvas>();
    c.setScreenSize({1600, 600});
    c.setReferenceResolution({800, 600});
    // The width ratio is 1600 / 800 = 2 and the height ratio 1. Halfway gives the square root of
    // 2, a geometric blend, not the average of 1.5.
    const struct { float match, scale; } cases[] = {{0, 2}, {1, 1}, {0.5f, std::sqrt(2.0f)}};
    for (const auto& row : cases) {
        c.setMatchWidthOrHeight(row.match);
        EXPECT_FLOAT_EQ(c.scaleFactor(), row.scale) << "match " << row.match;
    }
}

TEST_F(RectTransformTest, LocalPositionIsMeasuredFromTheParentsPivot) {
    // A slot centred on (130, 130); an icon inside it anchored at the slot's bottom-left corner.
    Object& slot = box(*canvas, "Slot", {130, 130}, {60, 60});
    // Moving the pivot keeps the anchored position, so the slot now spans 100 to 160 on both axes.
    slot.get<RectTransform>()->setPivot({0.5f, 0.5f});
    RectTransform& icon = *box(slot, "Icon", {7, 3}, {50, 50}).get<RectTransform>();
    icon.setPivot({0.5f, 0.5f});
    icon.setLocalPosition({0, 0});  // what a drop does to centre an icon in its slot
    expectNear(centreOf(*slot.find("Icon")), {130, 130});
    expectNear(icon.localPosition(), {0, 0});
    expectNear(icon.anchoredPosition(), {30, 30});  // from the anchor at the slot's corner
    expectNear(slot.get<RectTransform>()->screenToLocal({100, 100}).value(), {-30, -30});
}

TEST_F(RectTransformTest, FlippedScaleMirrorsAroundThePivotAndHitsStillWork) {
    Object& arrow = box(*canvas, "Arrow", {100, 100}, {40, 20});
    RectTransform& rect = *arrow.get<RectTransform>();
    // The span from x = 100 to 140 flips to 60 to 100, so the hit at 70 lands and the one at 110
    // misses.
    rect.setLocalScale({-1, 1});
    // Pivot at the bottom-left: the mirrored arrow extends to the left of it.
    EXPECT_EQ(rect.screenRect(), (Rect{{60, 100}, {40, 20}}));
    EXPECT_EQ(nameOf(events->raycast({70, 110})), "Arrow");
    EXPECT_EQ(events->raycast({110, 110}), nullptr);
    EXPECT_EQ(arrow.transform().localScale(), (Vec3{-1, 1, 1}));
}

TEST_F(RectTransformTest, RectanglesOffTheCanvasHaveNoScreenPlace) {
    Object& loose = engine.activeScene().createObject("Loose");
    RectTransform& rect = loose.add<RectTransform>();
    // The size needs no canvas, but screen positions do.
    rect.setSizeDelta({30, 40});
    EXPECT_EQ(rect.screenRect(), std::nullopt);
    EXPECT_EQ(rect.screenToLocal({1, 1}), std::nullopt);
    EXPECT_EQ(rect.size(), (Vec2{30, 40}));
    EXPECT_EQ(rect.rootCanvas(), nullptr);
}
