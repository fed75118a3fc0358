/*
 * Counts down to the next daily reward and makes the reward button usable at zero. StartTime arms
 * a one-second task, CountDown takes a second off and arms the next one, and finish ends the
 * chain; onFrame only draws the three numbers. A tick counts only while check is set, so it has to
 * be set along with StartTime.
 */
#include "game/frontend/TimeCounter.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/RewardDay.h"

namespace {

constexpr double kTickSeconds = 1;
constexpr float kHoursADay = 24;
constexpr float kMinutesAnHour = 60;

std::string whole(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace

void TimeCounter::StartTime() {
    // Without this, a second start would leave two ticking chains, each taking a second off.
    stopTask(ticking_);
    ticking_ = startTask(Wait(), "TimeCounter.Wait");
}

engine::Task TimeCounter::Wait() {
    co_await engine::waitSeconds(kTickSeconds);
    CountDown();
}

void TimeCounter::CountDown() {
    if (!check)
        return;
    // Borrows a minute: 5:10:00 becomes 5:9:60 here, and the same tick makes it 5:9:59.
    if (Seconds <= 0) {
        Minutes -= 1;
        Seconds = 60;
    }
    if (Minutes >= 0)
        Seconds -= 1;
    // An hour is broken up as soon as the minutes run out: 1:0:59 becomes 0:60:59, the same time
    // left.
    if (Minutes <= 0 && Hours > 0) {
        Minutes = 60;
        Hours -= 1;
        StartTime();
    } else if (Minutes > 0 || Seconds > 0 || Hours > 0) {
        StartTime();
    } else {
        finish();
    }
}

void TimeCounter::finish() {
    check = false;
    StopTimer();
    const auto* menu = object().get<MainMenuController>();
    if (menu && menu->DailyRewardButton)
        menu->DailyRewardButton->setInteractable(true);
}

void TimeCounter::StopTimer() {
    Hours = 0;
    Minutes = 0;
    Seconds = 0;
}

void TimeCounter::MinusHours() {
    Hours -= 1;
}
void TimeCounter::MinusMinute() {
    Minutes -= 1;
}
void TimeCounter::MinusSeconds() {
    Seconds -= 1;
}

void TimeCounter::countFromTimeOfDay() {
    const engine::LocalDateTime now = engine().app().clock().now();
    Hours = kHoursADay - static_cast<float>(now.hour);
    Minutes = kMinutesAnHour - static_cast<float>(now.minute);
    Seconds = 0;
}

void TimeCounter::resumeTodaysCountdown() {
    const auto* menu = object().get<MainMenuController>();
    const bool buttonUsable =
        menu && menu->DailyRewardButton && menu->DailyRewardButton->interactable();
    if (buttonUsable || isNewRewardDay(engine().prefs(), engine().app().clock().now())) {
        stopTask(ticking_);
        check = false;
        StopTimer();
        return;
    }
    // Nothing is counted until a second after StartTime, by which time the numbers below are set.
    check = true;
    StartTime();
    countFromTimeOfDay();
}

std::string TimeCounter::display(float hours, float minutes, float seconds) {
    return whole(hours) + ":" + whole(minutes) + (seconds < 10 ? ":0" : ":") + whole(seconds);
}

void TimeCounter::onFrame() {
    if (TimerText)
        TimerText->setText(display(Hours, Minutes, Seconds));
}
