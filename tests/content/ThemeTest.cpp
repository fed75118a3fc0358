// The one look: controls that show their state by shape and mark, dialogs over a dimmed backdrop.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/MenuSheet.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

struct ThemeTest : ::testing::Test {
    engine::test::UiScene ui;
    ThemeTest() { theme::registerPictures(ui.engine.resources()); }

    static std::string faceOf(const engine::Object& object) {
        return object.get<engine::Image>()->sprite()->name;
    }
};

// At rest, pressed and unusable differ in shape and mark, not only in colour: the pressed face is
// the one pushed into its lip with its sign and word lower, the unusable one flat and grey with a
// faded sign and a lock in its corner.
TEST_F(ThemeTest, AButtonShowsRestPressedAndUnusableByShapeAndMark) {
    engine::Button& button =
        ui_parts::iconButton(*ui.canvas, "Go", "", "Play", {{0.1f, 0.1f}, {0.4f, 0.2f}}, [] {});
    ui.frame();
    engine::Object& object = button.object();
    engine::Object& sign = *object.find("Picture");
    const float rest = sign.get<engine::RectTransform>()->screenRect()->min.y;
    EXPECT_EQ(faceOf(object), theme::kWoodFace);

    ui.press(ui.centreOf(object));
    EXPECT_EQ(object.get<ButtonLook>()->state(), ButtonLook::State::Pressed);
    EXPECT_EQ(faceOf(object), theme::kWoodFacePressed);
    EXPECT_LT(sign.get<engine::RectTransform>()->screenRect()->min.y, rest) << "sunk with the face";
    ui.release(ui.centreOf(object));
    EXPECT_EQ(faceOf(object), theme::kWoodFace);
    EXPECT_FLOAT_EQ(sign.get<engine::RectTransform>()->screenRect()->min.y, rest);

    button.setInteractable(false);
    ui.frame();
    EXPECT_EQ(faceOf(object), theme::kSpentFace);
    ASSERT_NE(object.find("Lock"), nullptr);
    EXPECT_TRUE(object.find("Lock")->activeSelf());
    EXPECT_LT(sign.get<engine::Image>()->color().a, 0.5f);
    button.setInteractable(true);
    ui.frame();
    EXPECT_EQ(faceOf(object), theme::kWoodFace);
    EXPECT_FALSE(object.find("Lock")->activeSelf());
    EXPECT_FLOAT_EQ(sign.get<engine::Image>()->color().a, 1);
}

// A tab takes its chosen face in the frame its own press chose it: once let go, its word stands
// where it stood before the press.
TEST_F(ThemeTest, AButtonGivenANewFaceWhilePressedStandsBackUp) {
    engine::Button& button =
        ui_parts::button(*ui.canvas, "Tab", "", {{0.1f, 0.1f}, {0.4f, 0.2f}}, [] {});
    ui.frame();
    engine::Object& object = button.object();
    const auto wordAt = [&] {
        return object.find("Text")->get<engine::RectTransform>()->screenRect()->min.y;
    };
    const float rest = wordAt();
    ui.press(ui.centreOf(object));
    object.get<ButtonLook>()->setFace(theme::Face::Card);
    ui.frame();
    ui.release(ui.centreOf(object));
    EXPECT_EQ(faceOf(object), theme::kCardFace);
    EXPECT_FLOAT_EQ(wordAt(), rest);
}

// A button may look unusable while it still takes the press (it then says why).
TEST_F(ThemeTest, AButtonCanLookUnusableAndStillTakeThePress) {
    int clicks = 0;
    engine::Button& button = ui_parts::button(*ui.canvas, "Craft", "craft.button",
                                              {{0.1f, 0.1f}, {0.4f, 0.2f}}, [&] { ++clicks; });
    button.object().get<ButtonLook>()->looksSpent = true;
    ui.frame();
    EXPECT_EQ(faceOf(button.object()), theme::kSpentFace);
    ui.press(ui.centreOf(button.object()));
    ui.release(ui.centreOf(button.object()));
    EXPECT_EQ(clicks, 1);
}

// Every dialog comes with its backdrop: shown with it, hidden with it; a blocking one takes the
// taps beside the sheet, a dimming one lets them through.
TEST_F(ThemeTest, ADialogBringsItsDimmedBackdrop) {
    for (Backdrop backdrop : {Backdrop::Blocking, Backdrop::Dimming}) {
        const std::string name = backdrop == Backdrop::Blocking ? "Modal" : "Light";
        engine::Object& dialog = MenuSheet{{300, 200}}.hiddenDialog(*ui.canvas, name, backdrop);
        engine::Object& shade = *ui.canvas->find(name + "Shade");
        EXPECT_FALSE(shade.activeSelf());
        dialog.setActive(true);
        ui.frame();
        EXPECT_TRUE(shade.activeSelf());
        const engine::Image& dim = *shade.get<engine::Image>();
        EXPECT_GT(dim.color().a, 0.3f);
        EXPECT_LT(dim.color().r + dim.color().g + dim.color().b, 0.5f);
        EXPECT_EQ(dim.raycastTarget(), backdrop == Backdrop::Blocking);
        EXPECT_EQ(faceOf(dialog), theme::kSheet);
        dialog.setActive(false);
        ui.frame();
        EXPECT_FALSE(shade.activeSelf());
    }
}

// The chrome is drawn to be sliced: its corners keep their size on sheets of any size.
TEST_F(ThemeTest, TheChromeIsDrawnToBeSliced) {
    for (std::string_view path : {theme::kSheet, theme::kWoodFace, theme::kCardFace,
                                  theme::kFieldFace, theme::kPickedFrame, theme::kSlotFace}) {
        SCOPED_TRACE(path);
        const auto sprite = ui.engine.resources().loadSprite(std::string(path));
        ASSERT_TRUE(sprite);
        EXPECT_GT(sprite->border, 0);
        EXPECT_LT(2 * sprite->border, sprite->width);
        EXPECT_GT(sprite->borderUnits, 0);
    }
}

}  // namespace
