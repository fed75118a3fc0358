// The "Current Task" card on the phone, with the longest mission text of every language: its
// words keep clear of the card's frame, and the tutorial's arrow into the open inventory stands
// off them, off the panels' tabs and off the portrait, in either hand's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "game/services/localization/Languages.h"
#include "tests/layout/PhoneRun.h"
#include "tests/layout/ScreenRectAt.h"

namespace {

// Canvas units between the card's frame and its words.
constexpr float kLeastInset = 8;

// The square a picture turned about its middle may cover.
engine::Rect turnedBounds(const engine::Rect& r) {
    const float side = std::max(r.size.x, r.size.y);
    const engine::Vec2 middle = r.center();
    return {{middle.x - side / 2, middle.y - side / 2}, {side, side}};
}

TEST(TaskCard, ItsWordsKeepClearOfItsFrameAndOfTheTutorialArrow) {
    // Mission 18's task is the longest in every language.
    const std::string play =
        "pref set Privcy string Yes\npref set Mission int 18\nscene MainMenu\ntap "
        "ContinueButton\nscene GamePlay\ntap SkipButton\nwait 0.6\ntap Button-InevDlg\n";
    for (const Language& language : kLanguages)
        for (const char* hand : {"0", "1"}) {
            const std::string options = "pref set Language string " + std::string(language.file) +
                                        "\npref set LeftHanded int " + hand + "\n";
            SCOPED_TRACE(options);
            engine::Engine engine;
            ASSERT_NO_FATAL_FAILURE(playOnThePhone(engine, options + play));
            std::string error;
            engine::Object* arrow = engine::findObjectByPath(engine, "InvArrow", error);
            ASSERT_NE(arrow, nullptr) << error;
            arrow->setActive(true);
            engine.frame(1.0 / 60);

            const engine::Rect card = screenRectAt(engine, "TaskButton");
            const engine::Rect words = screenRectAt(engine, "TaskButton/MissionButtonText");
            EXPECT_GE(words.min.x - card.min.x, kLeastInset - 0.01f);
            EXPECT_GE(card.max().x - words.max().x, kLeastInset - 0.01f);
            EXPECT_GT(words.min.y, card.min.y);

            const engine::Rect pointer = turnedBounds(screenRectAt(engine, "InvArrow"));
            EXPECT_FALSE(pointer.overlaps(words));
            // The tabs, and the portrait that opens the equipment.
            for (const char* control :
                 {"Tabs/#0", "Tabs/#1", "Tabs/#2", "Tabs/#3", "CharacterImage"})
                EXPECT_FALSE(pointer.overlaps(screenRectAt(engine, control))) << control;
        }
}

}  // namespace
