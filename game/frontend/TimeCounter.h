#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/TaskRunner.h"
#include "engine/ui/Text.h"

// The main menu's countdown to the daily reward button being offered again within the same
// visit. It ticks once a second while `check` is set and shows its time on TimerText every frame.
// Sits on the main menu's object: when it runs out it makes that menu's reward button usable.
class TimeCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TimerText;
    // The remaining time as shown; whole numbers. While hours remain, a minute count that
    // reaches 0 shows as 60 of the next lower hour.
    float Hours = 0, Minutes = 0, Seconds = 0;
    // The countdown is running.
    bool check = false;

    // Starts the one-second ticking; a ticking already under way starts over, so there is never
    // more than one.
    void StartTime();
    // One tick; schedules the next one unless the countdown stops.
    void CountDown();
    // Waits 1 s, then ticks.
    engine::Task Wait();
    void StopTimer();
    void MinusHours();
    void MinusMinute();
    void MinusSeconds();

    // Sets the time from the local time of day: 24 - hour hours, 60 - minute minutes, 0 s.
    void countFromTimeOfDay();
    // What the menu does when it starts, after restoring its reward button: a reward used
    // today counts down from the current time of day; otherwise the countdown stays at 0.
    void resumeTodaysCountdown();

    // "hours:minutes:seconds", seconds with two digits, the rest without leading zeros.
    static std::string display(float hours, float minutes, float seconds);

protected:
    void onFrame() override;

private:
    void finish();

    engine::TaskId ticking_;
};
