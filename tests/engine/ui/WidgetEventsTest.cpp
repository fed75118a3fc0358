#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerHitGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr Vec2 kOnButton{150, 150};
constexpr Vec2 kOffButton{600, 500};

// A button at (100, 100) to (300, 200) that counts its clicks.
struct ButtonScene : UiScene {
    ButtonScene() {
        buttonObject = &box(*canvas, "Button", {100, 100}, {200, 100});
        button = &buttonObject->add<Button>();
        button->onClick().subscribe([this] { ++clicks; });
    }
    Object* buttonObject = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

struct WidgetEventsTest : ::testing::Test, UiScene {};

}  // namespace

TEST(ButtonClick, FiresOnlyForAPrimaryPressAndReleaseOverTheButton) {
    const struct {
        const char* label;
        Vec2 pressAt;
        Vec2 via;  // a move between press and release
        Vec2 releaseAt;
        PointerButton button;
        bool interactable;
        bool groupInteractable;
        int clicks;
    } cases[] = {
        {"press and release on it", kOnButton, kOnButton, kOnButton, PointerButton::Primary, true,
         true, 1},
        {"released elsewhere", kOnButton, kOnButton, kOffButton, PointerButton::Primary, true, true,
         0},
        {"pressed elsewhere", kOffButton, kOffButton, kOnButton, PointerButton::Primary, true, true,
         0},
        {"left and came back",
         kOnButton,
         kOffButton,
         {250, 180},
         PointerButton::Primary,
         true,
         true,
         1},
        {"secondary button", kOnButton, kOnButton, kOnButton, PointerButton::Secondary, true, true,
         0},
        {"not interactable", kOnButton, kOnButton, kOnButton, PointerButton::Primary, false, true,
         0},
        {"group not interactable", kOnButton, kOnButton, kOnButton, PointerButton::Primary, true,
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ButtonScene scene;
        scene.button->setInteractable(c.interactable);
        scene.canvas->add<PointerHitGroup>().setInteractable(c.groupInteractable);
        scene.press(c.pressAt, c.button);
        scene.moveTo(c.via);
        scene.release(c.releaseAt, c.button);
        EXPECT_EQ(scene.clicks, c.clicks);
        // Only a press the button takes selects it.
        const bool selects = c.pressAt == kOnButton && c.button == PointerButton::Primary &&
                             c.interactable && c.groupInteractable;
        EXPECT_EQ(scene.events->selected(), selects ? scene.buttonObject : nullptr);
    }
}

TEST(ButtonClick, ButtonTakesThePressFromAPanelThatHandlesPresses) {
    // Counts presses on a panel that holds the button.
    struct PressCount : Component, PointerDownHandler {
        void onPointerDown(const PointerEvent&) override { ++presses; }
        int presses = 0;
    };
    ButtonScene scene;
    Object& panel = UiScene::box(*scene.canvas, "Panel", {0, 0}, {400, 300});
    auto& panelPresses = panel.add<PressCount>();
    scene.buttonObject->setParent(&panel);
    scene.click(kOnButton);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(panelPresses.presses, 0);
    scene.click({350, 250});
    EXPECT_EQ(panelPresses.presses, 1);
    EXPECT_EQ(scene.events->selected(), nullptr);  // pressing the panel dropped the selection
}

TEST_F(WidgetEventsTest, SliderClampsAndNotifiesOnlyOnChange) {
    Object& object = box(*canvas, "Switch", {100, 100}, {200, 20});
    auto& slider = object.add<Slider>();
    slider.setWholeNumbers(true);
    std::vector<float> notified;
    slider.onValueChanged().subscribe([&](float v) { notified.push_back(v); });

    slider.setValue(1);
    slider.setValue(1);
    slider.setValue(7);     // clamps to 1: no change
    slider.setValue(0.4f);  // rounds to 0
    slider.setValueWithoutNotify(1);
    EXPECT_EQ(notified, (std::vector<float>{1, 0}));
    EXPECT_EQ(slider.value(), 1);

    press({105, 110});  // near the left end
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(events->selected(), &object);
    moveTo({150, 110});  // dragging past the middle of a whole-number range
    moveTo({296, 110});
    release({296, 110});
    EXPECT_EQ(notified, (std::vector<float>{1, 0, 0, 1}));

    slider.setWholeNumbers(false);
    slider.setMaxValue(0.25f);  // the value follows the new range
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    slider.setValue(0.125f);
    EXPECT_FLOAT_EQ(slider.value(), 0.125f);
    EXPECT_EQ(notified.size(), 6u);
}

// With an end inset the range runs between two points inside the rectangle: a press there reads
// as the end, a press in the margin beyond it as the end too.
TEST_F(WidgetEventsTest, SliderEndInsetMovesTheEndsOfTheRange) {
    Object& object = box(*canvas, "Range", {100, 100}, {200, 20});
    auto& slider = object.add<Slider>();
    slider.setEndInset(20);
    const struct {
        float x;
        float value;
    } cases[] = {{105, 0}, {120, 0}, {200, 0.5f}, {240, 0.75f}, {280, 1}, {298, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        press({c.x, 110});
        release({c.x, 110});
        EXPECT_FLOAT_EQ(slider.value(), c.value);
    }
}

TEST_F(WidgetEventsTest, DropdownEntriesAreNamedAndChoosingOneSelectsItBeforeNotifying) {
    Object& object = box(*canvas, "Quality", {300, 400}, {200, 30});
    auto& dropdown = object.add<Dropdown>();
    Text& caption = box(object, "Label", {0, 0}, {200, 30}, false).add<Text>();
    dropdown.setCaption(&caption);
    dropdown.setOptions({"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"});
    EXPECT_EQ(caption.text(), "Fastest");
    std::vector<std::pair<int, std::string>> notified;
    dropdown.onValueChanged().subscribe(
        [&](int v) { notified.emplace_back(v, nameOf(EventSystem::find(engine)->selected())); });

    click(centreOf(object));
    ASSERT_TRUE(dropdown.isOpen());
    for (int i = 0; i < 6; ++i) {
        const std::string name = Dropdown::entryName(i, dropdown.options()[i]);
        ASSERT_NE(engine.findByName(name), nullptr) << name;
        EXPECT_EQ(dropdown.entry(i)->name(), name);
    }
    // The list hangs below the drop-down, one drop-down height per entry.
    const Rect third = dropdown.entry(2)->get<RectTransform>()->screenRect().value();
    EXPECT_EQ(third, (Rect{{300, 400 - 3 * 30}, {200, 30}}));

    click(third.center());
    EXPECT_EQ(notified, (std::vector<std::pair<int, std::string>>{{2, "Item 2: Simple"}}));
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption.text(), "Simple");
    EXPECT_EQ(engine.findByName("Item 2: Simple"), nullptr);  // gone with the frame
    EXPECT_EQ(events->selected(), nullptr);

    // Choosing the current value again changes nothing.
    click(centreOf(object));
    click(third.center());
    EXPECT_EQ(notified.size(), 1u);
    EXPECT_FALSE(dropdown.isOpen());

    // Chosen by code (as a scenario script does), the entry is still selected before notifying.
    dropdown.show();
    dropdown.choose(4);
    EXPECT_EQ(notified.back(), (std::pair<int, std::string>{4, "Item 4: Beautiful"}));
}

// Options shown in the player's words keep their names: the caption and the entries' labels read
// the texts, the entries are named after the options, the chosen one carries a mark.
TEST_F(WidgetEventsTest, DropdownOptionTextsAreShownWhileTheEntriesKeepTheirNames) {
    Object& object = box(*canvas, "Quality", {300, 400}, {200, 30});
    auto& dropdown = object.add<Dropdown>();
    Text& caption = box(object, "Label", {0, 0}, {200, 30}, false).add<Text>();
    dropdown.setCaption(&caption);
    dropdown.setOptions({"Fastest", "Fast", "Good"});
    Dropdown::ListLook look;
    look.chosenMark = std::make_shared<Sprite>();
    dropdown.setListLook(look);
    dropdown.setOptionTexts({"La plus rapide", "", "Bonne"});
    EXPECT_EQ(caption.text(), "La plus rapide");
    EXPECT_EQ(dropdown.optionText(1), "Fast") << "a missing text reads as the option";
    dropdown.show();
    ASSERT_TRUE(dropdown.isOpen());
    Object* good = engine.findByName("Item 2: Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->find("Item Label")->get<Text>()->text(), "Bonne");
    EXPECT_NE(dropdown.entry(0)->find("Item Mark"), nullptr) << "the chosen entry is marked";
    EXPECT_EQ(good->find("Item Mark"), nullptr);
    dropdown.choose(2);
    EXPECT_EQ(caption.text(), "Bonne");
}

TEST_F(WidgetEventsTest, AnOpenListStaysOnTheCanvasNearestItsDropdown) {
    // Seven entries of 50 units make a list 350 tall on the 800 x 600 canvas; moved, it keeps
    // 24 units off the bottom edge.
    struct Case {
        const char* where;
        Vec2 at;
        Rect list;
    };
    const Case cases[] = {
        {"room below", {100, 400}, {{100, 50}, {200, 350}}},
        {"room only above", {100, 100}, {{100, 150}, {200, 350}}},
        {"room on neither side", {100, 250}, {{100, 24}, {200, 350}}},
        {"at the right edge", {700, 400}, {{600, 50}, {200, 350}}},
    };
    for (const Case& c : cases) {
        Object& object = box(*canvas, c.where, c.at, {200, 50});
        auto& dropdown = object.add<Dropdown>();
        dropdown.setOptions({"a", "b", "c", "d", "e", "f", "g"});
        dropdown.show();
        ASSERT_TRUE(dropdown.isOpen()) << c.where;
        const Object* list = dropdown.entry(0)->parent();
        EXPECT_EQ(list->get<RectTransform>()->screenRect(), c.list) << c.where;
        EXPECT_EQ(dropdown.entry(0)->get<RectTransform>()->screenRect()->size, (Vec2{200, 50}));
        dropdown.hide();
        frame();
    }
}

TEST_F(WidgetEventsTest, ATapOffAnOpenListClosesItAndReachesNothingBelow) {
    Object& object = box(*canvas, "Language", {300, 400}, {200, 50});
    auto& dropdown = object.add<Dropdown>();
    dropdown.setOptions({"English", "Español", "Français"});
    int changes = 0;
    dropdown.onValueChanged().subscribe([&](int) { ++changes; });
    auto& below = box(*canvas, "Below", {600, 100}, {100, 100}).add<Button>();
    int clicks = 0;
    below.onClick().subscribe([&] { ++clicks; });

    click(centreOf(object));
    ASSERT_TRUE(dropdown.isOpen());
    click({650, 150});
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_EQ(engine.findByName("Dropdown Blocker"), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 0);
    // Closed, the list lets taps through again.
    click({650, 150});
    EXPECT_EQ(clicks, 1);
}
