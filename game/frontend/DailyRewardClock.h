#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"

// Sits in the main menu and decides, once a calendar day, that the daily reward is due: it
// marks "DailyReward" for the spin wheel, makes the menu's reward button usable and schedules a
// reminder for 12 hours later.
class DailyRewardClock : public engine::Singleton<DailyRewardClock> {
public:
    // The clock created last.
    using engine::Singleton<DailyRewardClock>::instance;

    // Stores any number under "toggle"; for the scene's controls.
    void storeToggle(std::int32_t value);

protected:
    void onCreate() override { registerInstance(engine::LaterInstance::TakesOver); }
    void onStart() override;

private:
    // Marks the reward due, posts the reminder and offers the reward button.
    void scheduleReminder();
};
