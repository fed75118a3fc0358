#include <optional>

#include "game/core/SavedKeys.h"
#include "tests/game/frontend/FrontEndFixture.h"

using namespace frontend_test;

namespace {

constexpr double kTwelveHours = 12 * 60 * 60;

// What an older build of the game left behind after a spin: the day of the month only.
struct OlderSave {
    int currentdate;
};

}  // namespace

// Each case needs a fresh run, so it builds its own front end.
TEST(DailyRewardClock, ARewardIsDueOnceEachCalendarDay) {
    struct Case {
        const char* name;
        // The earlier visit, on which the player spun the wheel; none for a first start.
        std::optional<engine::LocalDateTime> spunOn;
        std::optional<OlderSave> olderSave;
        engine::LocalDateTime today;
        bool due;
    };
    const engine::LocalDateTime dec23{2026, 12, 23, 13, 20, 0};
    const Case cases[] = {
        {"first start ever", std::nullopt, std::nullopt, dec23, true},
        {"same day after a spin", engine::LocalDateTime{2026, 12, 23, 9, 0, 0}, std::nullopt, dec23,
         false},
        {"next day after a spin", engine::LocalDateTime{2026, 12, 22, 23, 0, 0}, std::nullopt,
         dec23, true},
        {"new year after a spin", engine::LocalDateTime{2026, 12, 31, 22, 0, 0}, std::nullopt,
         engine::LocalDateTime{2027, 1, 1, 8, 0, 0}, true},
        // The day of the month alone would call this the same day.
        {"same day number a month later", engine::LocalDateTime{2026, 11, 23, 13, 20, 0},
         std::nullopt, dec23, true},
        {"older save, same day", std::nullopt, OlderSave{23}, dec23, false},
        {"older save, other day", std::nullopt, OlderSave{22}, dec23, true},
    };
    for (const Case& c : cases) {
        FrontEnd f;
        if (c.spunOn) {
            f.engine.app().clock().set(*c.spunOn);
            f.open("MainMenu");
            f.menu->SpinRun("Run");
            for (int i = 0; i < 40; ++i)
                f.frame(0.05);
            ASSERT_EQ(saved_keys::read(f.prefs(), saved_keys::DailyReward), "false") << c.name;
            f.open("GamePlay");
        }
        if (c.olderSave) {
            saved_keys::write(f.prefs(), saved_keys::currentdate, c.olderSave->currentdate);
            saved_keys::write(f.prefs(), saved_keys::DailyReward, "false");
        }
        saved_keys::write(f.prefs(), saved_keys::toggle, 7);
        const std::size_t remindersBefore = f.notifications().requests().size();

        f.engine.app().clock().set(c.today);
        f.open("MainMenu");

        EXPECT_EQ(saved_keys::read(f.prefs(), saved_keys::DailyReward), c.due ? "true" : "false")
            << c.name;
        EXPECT_EQ(f.menu->DailyRewardButton->interactable(), c.due) << c.name;
        // A reward used today counts down; a due one leaves the countdown at 0.
        EXPECT_EQ(f.countdown->check, !c.due) << c.name;
        EXPECT_EQ(f.notifications().requests().size(), remindersBefore + (c.due ? 1 : 0)) << c.name;
        EXPECT_EQ(saved_keys::read(f.prefs(), saved_keys::currentdate), c.today.day) << c.name;
        EXPECT_EQ(saved_keys::read(f.prefs(), saved_keys::toggle), 0) << c.name;
    }
}

TEST(DailyRewardClock, TheReminderComesTwelveHoursLater) {
    FrontEnd f;
    f.open("MainMenu");
    const auto pending = f.notifications().pending();
    ASSERT_EQ(pending.size(), 1u);
    const engine::LocalNotification& note = pending.front().notification;
    EXPECT_EQ(note.title, "Tidewild");
    EXPECT_EQ(note.text, "Your daily reward are ready");
    EXPECT_EQ(note.delaySeconds, kTwelveHours);
    EXPECT_EQ(note.color, (engine::NotificationColor{0.0f, 0.6f, 1.0f, 1.0f}));
    EXPECT_FALSE(note.smallIcon.empty());
    EXPECT_FALSE(note.largeIcon.empty());

    // A second start on the same day posts nothing more.
    f.open("GamePlay");
    f.open("MainMenu");
    EXPECT_EQ(f.notifications().requests().size(), 1u);
}

TEST(DailyRewardClock, StoresTheNumberItIsGiven) {
    FrontEnd f;
    f.open("MainMenu");
    ASSERT_TRUE(DailyRewardClock::instance);
    DailyRewardClock::instance->storeToggle(42);
    EXPECT_EQ(saved_keys::read(f.prefs(), saved_keys::toggle), 42);
}
