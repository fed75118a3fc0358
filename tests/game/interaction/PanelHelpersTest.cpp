/*
 * Calls the pointer handlers of two panel components directly, with hand-made events instead of
 * the event system, and checks what they do to the scene's objects.
 */
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/CloseInventory.h"
#include "game/inventory/DragInventory.h"
#include "tests/game/interaction/InteractionScene.h"

namespace interaction_test {
namespace {

TEST(PanelHelpers, ClosingTheMainInventoryDuringTheTutorialHidesBothArrows) {
    InteractionScene scene;
    engine::Object& arrows = scene.engine.activeScene().createObject("Arrows");
    auto& controller = scene.engine.activeScene().createObject("Controller").add<GameController>();
    // The controller has to know both arrows before the click, as the close handler is expected to
    // switch them off along with the panel.
    controller.InvArrowTutorial = &arrows.createChild("InvArrow");
    controller.ConArrowTutorial = &arrows.createChild("ConArrow");
    engine::Object& main = scene.panel(Panel::Main).object();
    auto& close = main.createChild("Close").add<CloseInventory>();
    scene.frame();

    engine::PointerEvent press;
    close.onPointerDown(press);
    EXPECT_FALSE(main.activeSelf());
    EXPECT_FALSE(controller.InvArrowTutorial->activeSelf());
    EXPECT_FALSE(controller.ConArrowTutorial->activeSelf());
}

TEST(PanelHelpers, DraggingTheTitleBarMovesThePanel) {
    InteractionScene scene;
    engine::Object& panel = scene.panel(Panel::Storage).object();
    // Child 2 of a panel is its title; the component sits there but moves the whole panel.
    auto& bar = panel.child(2)->add<DragInventory>();
    auto& rect = *panel.get<engine::RectTransform>();
    const engine::Vec2 before = rect.localPosition();

    engine::PointerEvent event;
    event.pressPosition = event.position = {640, 360};
    bar.onPointerDown(event);
    // Only the distance from the press counts: 700 - 640 = 60 to the right and 300 - 360 = -60 in
    // y, which the panel's local position must follow one to one.
    event.position = {700, 300};
    bar.onDrag(event);

    const engine::Vec2 after = rect.localPosition();
    EXPECT_FLOAT_EQ(after.x - before.x, 60);
    EXPECT_FLOAT_EQ(after.y - before.y, -60);
}

}  // namespace
}  // namespace interaction_test
