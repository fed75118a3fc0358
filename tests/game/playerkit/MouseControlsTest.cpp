#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/playerkit/KitScene.h"

namespace {

using engine::Input;
using engine::PointerButton;

constexpr engine::Vec2 kFreeLeft{200, 600};
constexpr engine::Vec2 kFreeRight{900, 500};
// The centre of the "Close" button, which hides itself when clicked, as a panel's close does.
constexpr engine::Vec2 kCloseButton{1040, 160};

// The kit scene with an event system, an axe in hand and a tree ahead to strike.
struct MouseControlsTest : KitScene {
    std::vector<std::string> struck;
    engine::Ref<engine::EventSystem> events;
    int closeClicks = 0;

    void SetUp() override {
        KitScene::SetUp();
        WeaponBehaviour::gatheringRouter = [this](engine::Collider& c, const std::string&) {
            struck.push_back(c.object().name());
        };
        extra = [this](engine::Scene& s) {
            events = &s.createObject("EventSystem").add<engine::EventSystem>();
            solid(s, "TreeAhead", "Wood", {0, 0, 1.5f});
            engine::Object& close =
                engine::createRectChild(engine::createCanvas(s, "Panels", {1280, 720}), "Close");
            close.get<engine::RectTransform>()->setAnchoredPosition({400, -200});
            close.add<engine::Image>();
            close.add<engine::Button>().onClick().subscribe([this, &close] {
                ++closeClicks;
                close.setActive(false);
            });
        };
        load();
        holder().weapons()[1]->owned = true;
        holder().selectWeapon(1);
        seconds(holder().switchSeconds + weaponStats("Axe").recovery);
    }

    Input& input() { return events->input(); }
    // A quick click: down and up within one frame, so a button has run (and hidden itself) by
    // the time the kit reads the press.
    void click(engine::Vec2 at) {
        input().pointerDown(Input::kMouse, PointerButton::Primary, at);
        input().pointerUp(Input::kMouse, PointerButton::Primary, at);
        frames(1);
    }
    void recover() { seconds(weaponStats("Axe").recovery + 0.05); }
    float yaw() { return player().transform().localEulerAngles().y; }
    float pitch() { return engine.findOfType<CameraController>()->pitch; }
};

}  // namespace

// The right button held turns and tilts exactly as a right-half finger drag does, and only
// while held.
TEST_F(MouseControlsTest, RightDragLooksLikeATouchDrag) {
    const engine::Vec2 drag{50, -40};
    const float yaw0 = yaw(), pitch0 = pitch();
    input().pointerDown(0, PointerButton::Primary, kFreeRight);
    frames(1);
    input().pointerMove(0, kFreeRight + drag);
    frames(1);
    input().pointerUp(0, PointerButton::Primary, kFreeRight + drag);
    frames(1);
    const float touchYaw = yaw() - yaw0, touchPitch = pitch() - pitch0;
    ASSERT_NE(touchYaw, 0);
    ASSERT_NE(touchPitch, 0);

    const float yaw1 = yaw(), pitch1 = pitch();
    input().pointerDown(Input::kMouse, PointerButton::Secondary, kFreeRight);
    frames(1);
    input().pointerMove(Input::kMouse, kFreeRight + drag);
    frames(1);
    EXPECT_FLOAT_EQ(yaw() - yaw1, touchYaw);
    EXPECT_FLOAT_EQ(pitch() - pitch1, touchPitch);

    const float yaw2 = yaw();
    input().pointerUp(Input::kMouse, PointerButton::Secondary, kFreeRight + drag);
    frames(1);
    input().pointerMove(Input::kMouse, kFreeLeft);
    frames(1);
    EXPECT_FLOAT_EQ(yaw(), yaw2) << "a plain mouse move does not look";
    EXPECT_TRUE(struck.empty()) << "looking never fires";
}

TEST_F(MouseControlsTest, ARightDragThatBeginsOnAWidgetIsTheWidgets) {
    const float yaw0 = yaw();
    input().pointerDown(Input::kMouse, PointerButton::Secondary, kCloseButton);
    frames(1);
    input().pointerMove(Input::kMouse, kCloseButton + engine::Vec2{-100, 0});
    frames(1);
    EXPECT_FLOAT_EQ(yaw(), yaw0);
}

// A left click on free space fires like the fire control; one on a widget only works the widget,
// even when the widget hides itself so nothing is left under the pointer.
TEST_F(MouseControlsTest, ClickOnFreeSpaceFiresAndOnAWidgetOnlyWorksIt) {
    click(kFreeLeft);
    EXPECT_EQ(struck, std::vector<std::string>{"TreeAhead"});

    recover();
    click(kCloseButton);
    EXPECT_EQ(closeClicks, 1);
    EXPECT_EQ(struck.size(), 1u);

    recover();
    click(kCloseButton);
    EXPECT_EQ(struck.size(), 2u) << "the hidden button left free space behind";

    recover();
    input().pointerDown(Input::kMouse, PointerButton::Secondary, kFreeLeft);
    input().pointerUp(Input::kMouse, PointerButton::Secondary, kFreeLeft);
    frames(1);
    EXPECT_EQ(struck.size(), 2u) << "only the left button fires";
}
