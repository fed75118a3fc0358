#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/SavedKeys.h"
#include "tests/game/frontend/FrontEndFixture.h"

using namespace frontend_test;

namespace {

constexpr double kSpinStep = 0.05;

struct SpinRewardTest : FrontEndTest {
    MainMenuController& m() { return *menu; }
    bool shown(const engine::Ref<engine::Object>& object) { return object->activeSelf(); }
    // The wheel position of the picture on show, or -1 for none of the six.
    int shownPicture() {
        const auto at = std::find(wheel.begin(), wheel.end(), m().SpinChangeImage->sprite());
        return at == wheel.end() ? -1 : static_cast<int>(at - wheel.begin());
    }
};

}  // namespace

TEST_F(SpinRewardTest, DialogShowsTheModelOfTheSavedGender) {
    open("MainMenu");
    struct Case {
        std::optional<std::string> gender;
        bool maleShown, femaleShown;
    };
    // Before each opening the scene shows the female model only, so a gender that is neither
    // shows that it changes nothing.
    const Case cases[] = {
        {std::nullopt, true, false},
        {"Female", false, true},
        {"Male", true, false},
        {"Robot", false, true},
    };
    for (const Case& c : cases) {
        const std::string name = c.gender.value_or("(none)");
        saved_keys::erase(prefs(), saved_keys::Gender);
        if (c.gender)
            saved_keys::write(prefs(), saved_keys::Gender, *c.gender);
        m().ModelDaily->setActive(false);
        m().ModelDaily1->setActive(true);
        m().SpinChangeImage->setSprite(wheel[3]);

        m().SpinRun("Open");
        EXPECT_TRUE(shown(m().SpinDlg)) << name;
        EXPECT_FALSE(shown(m().CloseThings)) << name;
        EXPECT_EQ(shownPicture(), 0) << name;
        EXPECT_EQ(shown(m().ModelDaily), c.maleShown) << name;
        EXPECT_EQ(shown(m().ModelDaily1), c.femaleShown) << name;

        m().SpinRun("Close");
        EXPECT_FALSE(shown(m().SpinDlg)) << name;
        EXPECT_TRUE(shown(m().CloseThings)) << name;
        EXPECT_FALSE(shown(m().ModelDaily)) << name;
        EXPECT_FALSE(shown(m().ModelDaily1)) << name;
    }

    m().SpinRun("Spin");
    EXPECT_FALSE(shown(m().SpinDlg));
    EXPECT_TRUE(m().DailyRewardButton->interactable());
    EXPECT_FALSE(countdown->check);
}

TEST_F(SpinRewardTest, RunFlickersFortyStepsAndStoresTheLastPicture) {
    open("MainMenu");
    m().SpinRun("Open");
    m().SpinRun("Run");
    EXPECT_FALSE(m().DailyRewardButton->interactable());
    EXPECT_TRUE(countdown->check);

    std::vector<int> pictures;
    for (int step = 1; step < 40; ++step) {
        frame(kSpinStep);
        pictures.push_back(shownPicture());
        // A second press while the wheel turns neither restarts nor doubles the spin.
        if (step == 20)
            m().SpinRun("Run");
        ASSERT_FALSE(saved_keys::has(prefs(), saved_keys::SpinValue)) << "step " << step;
    }
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::DailyReward), "true");

    frame(kSpinStep);
    EXPECT_EQ(m().count, 40);
    const int reward = shownPicture();
    ASSERT_GE(reward, 0);
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::SpinValue), reward + 1);
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::DailyReward), "false");
    // The wheel flickers through its own pictures, not always the same one.
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), -1), 0);
    EXPECT_GT(std::set<int>(pictures.begin(), pictures.end()).size(), 1u);

    // The wheel stops there.
    for (int i = 0; i < 10; ++i)
        frame(kSpinStep);
    EXPECT_EQ(m().count, 40);
    EXPECT_EQ(shownPicture(), reward);
}

// Each case needs a fresh run, so it builds its own front end.
TEST(SpinCountdown, LastsUntilTheEndOfTheDayAndThenOffersTheButtonAgain) {
    struct Case {
        const char* name;
        engine::LocalDateTime spinAt;
        // When set, the menu is left after the spin and visited again at this time.
        std::optional<engine::LocalDateTime> returnAt;
        const char* atStart;
        const char* afterFirstTick;
        int laterSecond;
        const char* later;
        int lastsSeconds;
    };
    const Case cases[] = {
        {"spin at 23:59",
         {2026, 12, 23, 23, 59, 0},
         std::nullopt,
         "1:1:00",
         "0:60:59",
         3655,
         "0:0:05",
         3660},
        {"spin at 00:00",
         {2026, 12, 23, 0, 0, 0},
         std::nullopt,
         "24:60:00",
         "24:59:59",
         3541,
         "23:60:59",
         25 * 3600},
        {"spin at 13:20",
         {2026, 12, 23, 13, 20, 0},
         std::nullopt,
         "11:40:00",
         "11:39:59",
         55,
         "11:39:05",
         11 * 3600 + 40 * 60},
        // Counted from the time of the return, not from where the first visit stopped.
        {"back at 18:05",
         {2026, 12, 23, 13, 20, 0},
         engine::LocalDateTime{2026, 12, 23, 18, 5, 0},
         "6:55:00",
         "6:54:59",
         295,
         "6:50:05",
         6 * 3600 + 55 * 60},
    };
    for (const Case& c : cases) {
        FrontEnd f;
        f.engine.app().clock().set(c.spinAt);
        f.open("MainMenu");
        f.menu->SpinRun("Run");
        if (c.returnAt) {
            for (int i = 0; i < 100; ++i)
                f.frame(kSpinStep);
            f.open("GamePlay");
            f.engine.app().clock().set(*c.returnAt);
            f.open("MainMenu");
        }
        engine::Button& button = *f.menu->DailyRewardButton;
        TimeCounter& countdown = *f.countdown;
        // What the next drawn frame shows; a frame of no length lets no tick through.
        const auto display = [&] {
            f.frame(0);
            return f.timerText->text();
        };
        int elapsed = 0;
        const auto runTo = [&](int second) {
            for (; elapsed < second; ++elapsed)
                f.frame(1);
        };

        EXPECT_EQ(display(), c.atStart) << c.name;
        EXPECT_TRUE(countdown.check) << c.name;
        runTo(1);
        EXPECT_EQ(display(), c.afterFirstTick) << c.name;
        runTo(c.laterSecond);
        EXPECT_EQ(display(), c.later) << c.name;
        runTo(c.lastsSeconds - 1);
        EXPECT_FALSE(button.interactable()) << c.name;
        EXPECT_TRUE(countdown.check) << c.name;
        runTo(c.lastsSeconds);
        EXPECT_TRUE(button.interactable()) << c.name;
        EXPECT_FALSE(countdown.check) << c.name;
        EXPECT_EQ(display(), "0:0:00") << c.name;
        // The button comes back without the reward being due again, and a second spin in the
        // same visit is possible.
        EXPECT_EQ(saved_keys::read(f.prefs(), saved_keys::DailyReward), "false") << c.name;
        f.menu->SpinRun("Run");
        EXPECT_FALSE(button.interactable()) << c.name;
        EXPECT_TRUE(countdown.check) << c.name;
    }
}
