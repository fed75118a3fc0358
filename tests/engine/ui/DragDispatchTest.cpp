#include <string>
#include <vector>

#include "engine/ui/PointerHitGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// An item icon as the inventory drags it: on drag it moves into the drag layer, stops blocking
// pointer hits and follows the pointer; every event it receives is journalled.
class DraggedIcon : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public PointerClickHandler,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
public:
    explicit DraggedIcon(Object& dragLayer) : dragLayer_(dragLayer) {}

    void onPointerDown(const PointerEvent& e) override {
        record("down", e);
        grabOffset_ = rect().screenToLocal(e.pressPosition).value();
    }
    void onPointerUp(const PointerEvent& e) override { record("up", e); }
    void onPointerClick(const PointerEvent& e) override { record("click", e); }
    void onBeginDrag(const PointerEvent& e) override {
        record("beginDrag", e);
        object().setParent(dragLayer_.get());
        object().get<PointerHitGroup>()->setBlocksPointerHits(false);
    }
    void onDrag(const PointerEvent& e) override {
        record("drag", e);
        const auto at = dragLayer_->get<RectTransform>()->screenToLocal(e.position);
        rect().setLocalPosition(at.value() - grabOffset_);
    }
    void onEndDrag(const PointerEvent& e) override {
        record("endDrag", e);
        object().get<PointerHitGroup>()->setBlocksPointerHits(true);
    }

    std::vector<std::string> calls;
    std::vector<PointerEvent> received;

private:
    RectTransform& rect() { return *object().get<RectTransform>(); }
    void record(const char* what, const PointerEvent& e) {
        calls.emplace_back(what);
        received.push_back(e);
    }

    Ref<Object> dragLayer_;
    Vec2 grabOffset_;
};

// A slot holding an icon, an empty slot, and a drag layer above both.
struct DragScene : UiScene {
    DragScene() {
        Object& slotA = box(*canvas, "SlotA", {100, 100}, {100, 100});
        box(*canvas, "SlotB", {400, 100}, {100, 100});
        Object& dragLayer = box(*canvas, "DragLayer", {0, 0}, {800, 600}, false);
        icon = &box(slotA, "Icon", {10, 10}, {80, 80}, false);
        icon->add<PointerHitGroup>();
        box(*icon, "Picture", {0, 0}, {80, 80});  // the hit lands here and bubbles to the icon
        journal = &icon->add<DraggedIcon>(dragLayer);
    }
    Object* icon = nullptr;
    DraggedIcon* journal = nullptr;
};

struct DragDispatchTest : ::testing::Test, DragScene {};

}  // namespace

TEST(DragDispatch, PressDragReleaseReportsTheDropTarget) {
    const struct {
        const char* label;
        Vec2 release;
        const char* dropTarget;
    } cases[] = {
        {"over the other slot", {450, 150}, "SlotB"},
        {"over nothing", {700, 500}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        DragScene fixture;  // a fresh scene per row
        DraggedIcon& icon = *fixture.journal;
        const Vec2 grab{150, 150};
        fixture.press(grab);
        fixture.moveTo({152, 150});  // under the drag threshold: still a press
        EXPECT_EQ(icon.calls, std::vector<std::string>{"down"});
        fixture.moveTo({250, 150});
        fixture.release(c.release);

        EXPECT_EQ(icon.calls,
                  (std::vector<std::string>{"down", "beginDrag", "drag", "drag", "up", "endDrag"}));
        const PointerEvent& lastDrag = icon.received[3];
        EXPECT_EQ(lastDrag.delta, (c.release - Vec2{250, 150}));
        const PointerEvent& end = icon.received.back();
        EXPECT_EQ(end.button, PointerButton::Primary);
        EXPECT_EQ(end.pressPosition, grab);
        EXPECT_EQ(end.position, c.release);
        EXPECT_TRUE(end.dragging);
        EXPECT_EQ(UiScene::nameOf(end.objectUnderPointer.get()), c.dropTarget);
        // The icon followed the pointer, keeping the point where it was grabbed.
        EXPECT_EQ(UiScene::centreOf(*fixture.icon), c.release);
        EXPECT_EQ(fixture.icon->parent()->name(), "DragLayer");
    }
}

TEST_F(DragDispatchTest, EnterAndExitFollowTheHoveredSubtree) {
    // Counts enters and exits on one object.
    struct HoverCount : Component, PointerEnterHandler, PointerExitHandler {
        void onPointerEnter(const PointerEvent&) override { ++enters; }
        void onPointerExit(const PointerEvent&) override { ++exits; }
        int enters = 0;
        int exits = 0;
    };
    auto& onIcon = icon->add<HoverCount>();
    auto& onSlot = canvas->find("SlotA")->add<HoverCount>();
    moveTo({150, 150});  // onto the picture: icon and slot are entered
    moveTo({160, 160});  // still on the picture: nothing new
    moveTo({105, 105});  // onto the slot's border: the icon is left, the slot is not
    moveTo({700, 500});
    EXPECT_EQ(onIcon.enters, 1);
    EXPECT_EQ(onIcon.exits, 1);
    EXPECT_EQ(onSlot.enters, 1);
    EXPECT_EQ(onSlot.exits, 1);
}
