#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHitGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// Two overlapping panels; over the front one lie a group that lets hits through and a label that
// is no raycast target. An inactive panel and a panel without a picture catch nothing.
struct RaycastTest : UiFixture {
    RaycastTest() {
        Object& back = box(*canvas, "Back", {0, 0}, {400, 400});
        box(back, "BackChild", {50, 50}, {100, 100});
        Object& front = box(*canvas, "Front", {200, 200}, {400, 300});
        Object& ghost = box(front, "Ghost", {100, 100}, {100, 100});
        ghost.add<PointerHitGroup>().setBlocksPointerHits(false);
        box(ghost, "GhostChild", {0, 0}, {50, 50});
        box(front, "Label", {250, 0}, {100, 50}, false).add<Text>("label").setRaycastTarget(false);
        box(*canvas, "Hidden", {650, 450}, {100, 100}).setActive(false);
        box(*canvas, "Plain", {650, 50}, {100, 100}, false);
    }
    std::string hitAt(Vec2 p) const { return nameOf(events->raycast(p)); }
};

}  // namespace

TEST_F(RaycastTest, TopmostBlockingWidgetUnderThePointerIsHit) {
    const struct {
        Vec2 point;
        const char* expected;
    } cases[] = {
        {{60, 60}, "BackChild"},                         // a child draws over its parent
        {{10, 10}, "Back"},      {{250, 250}, "Front"},  // the later sibling covers the overlap
        {{320, 320}, "Front"},                      // the group and its child let the hit through
        {{500, 220}, "Front"},                      // the label is no raycast target
        {{700, 500}, ""},                           // inactive
        {{700, 100}, ""},                           // a rectangle without a picture
        {{399.9f, 100}, "Back"}, {{400, 100}, ""},  // the max edge belongs to the neighbour
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitAt(c.point), c.expected) << "at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(RaycastTest, SiblingOrderAndReparentingDecideWhatIsOnTop) {
    Object* back = canvas->find("Back");
    Object* front = canvas->find("Front");
    back->moveToLast();
    EXPECT_EQ(hitAt({250, 250}), "Back");

    // Under Front, BackChild now lies at Front's corner + (50, 50), still below Back.
    canvas->find("Back/BackChild")->setParent(front);
    EXPECT_EQ(hitAt({260, 260}), "Back");
    front->moveToLast();
    EXPECT_EQ(hitAt({260, 260}), "BackChild");
    EXPECT_EQ(hitAt({60, 60}), "Back");
}

TEST_F(RaycastTest, CanvasesStackBySortOrder) {
    Object& overlay = createCanvas(engine.activeScene(), "Overlay", kScreen);
    box(overlay, "Cover", {0, 0}, {800, 600});
    EXPECT_EQ(hitAt({60, 60}), "Cover");  // equal order: the later canvas is on top
    overlay.get<Canvas>()->setSortOrder(-1);
    EXPECT_EQ(hitAt({60, 60}), "BackChild");
    EXPECT_EQ(hitAt({700, 100}), "Cover");
    overlay.setActive(false);
    EXPECT_EQ(hitAt({700, 100}), "");
}

TEST(KeptEventSystem, HitTestsTheCanvasesOfEachLoadedScene) {
    Engine engine;
    auto& events = engine.persistentScene().createObject("EventSystem").add<EventSystem>();
    for (const char* name : {"A", "B"}) {
        engine.registerScene(name, [name](Scene& scene) {
            Object& root = createCanvas(scene, std::string("Canvas") + name, UiScene::kScreen);
            UiScene::box(root, std::string("Panel") + name, {0, 0}, {100, 100});
        });
    }
    engine.loadScene("A");
    EXPECT_EQ(UiScene::nameOf(events.raycast({50, 50})), "PanelA");
    engine.loadScene("B");
    EXPECT_EQ(UiScene::nameOf(events.raycast({50, 50})), "PanelB");
    EXPECT_EQ(events.canvasesBottomFirst().size(), 1u);
}
