#pragma once

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
}

// The part of the gameplay controller that the inventory reaches: the fields and handlers it
// reads, the notices it raises and the mission's completion. `GameController` is the one host;
// the inventory finds it by type and so needs no knowledge of the controller behind it.
class InventoryHost {
public:
    // ---- Class-level values: shared for the whole run, never saved ----
    inline static engine::ClassValue<bool> pickupitemflag = false;
    inline static engine::ClassValue<bool> dailyrewardflg = true;

    engine::Ref<engine::Object> HelpDialoug, InvArrowTutorial, ConArrowTutorial;
    engine::Ref<engine::Text> HelpText;
    engine::Ref<engine::Image> HelpImage, AutoImage;

    // ---- What the player gains, for the heads-up display to tell ----
    enum class Gain { PickedUp, DailyReward, VideoReward, Made };
    struct GainNote {
        Gain why;
        // The item and its units, or 0 for a reward that is no item (a vital refilled), which
        // `words` then names by its language key.
        int itemId = 0;
        int amount = 0;
        std::string words;
    };
    // Raised as the gain reaches the player: an item picked up, a daily or a video reward, an
    // item a station made.
    engine::CallbackList<const GainNote&> onGained;

    virtual ~InventoryHost() = default;
    virtual void InventoryFullDialoug() = 0;
    // The current mission is done: the next one starts and the task-done dialog shows.
    virtual void OpenTaskDone() = 0;

    // The one completion path of every goal: the scene's host opens the task done; without one
    // the mission still advances in the saved keys.
    static void completeMission(engine::Engine& engine);
};
