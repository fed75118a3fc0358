/*
 * Runs the mission side of the controller: the texts of the current mission, its completion, and
 * the task and help dialogs. The saved Mission number is the shared state: it is read afresh where
 * needed, and completing a mission raises it by one. Counted missions finish through
 * MissionsHandler, while those met by making something finish through scheduleTaskDone. The dialog
 * handlers work on the object just pressed and tell the entries apart by object name.
 */
#include <array>

#include "engine/core/Engine.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

void setText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (engine::Text* l = label.get())
        l->setText(std::string(text));
}

// A null parent or a missing child is passed over, so callers can hand on the result of child()
// unchecked.
void setChildActive(engine::Object* parent, std::size_t index, bool active) {
    if (engine::Object* child = parent ? parent->child(index) : nullptr)
        child->setActive(active);
}

// The missions met by making something once, and the key that says it was made.
struct MadeGoal {
    int mission;
    SavedKeys::StringKey made;
};
// Missions 22 and 23 are both about clothes but wait for different keys, so one suit cannot
// complete both.
constexpr std::array<MadeGoal, 5> kMadeGoals = {{
    {11, SavedKeys::Storagebox},
    {12, SavedKeys::Campfire},
    {14, SavedKeys::Shelter},
    {22, SavedKeys::Clothes1},
    {23, SavedKeys::Clothes},
}};

void advanceMission(engine::PrefStore& prefs) {
    SavedKeys::write(prefs, SavedKeys::Mission, SavedKeys::read(prefs, SavedKeys::Mission) + 1);
}

}  // namespace

void GameController::TasklistHandler() {
    // A mission number with no row in the table leaves the three labels as they were.
    const std::int32_t mission = SavedKeys::read(engine().prefs(), SavedKeys::Mission);
    for (const MissionText& row : kMissionTexts) {
        if (row.mission != mission)
            continue;
        // In the player's language where it has the mission's texts.
        const std::string key = "Mission" + std::to_string(mission);
        // The key with a "B" holds the short task and the plain key the description: mission 5
        // reads "Mission5B" and "Mission5". The row's own words are the fallback.
        const std::string task = LocalizationManager::textOr(key + "B", row.task);
        const std::string description = LocalizationManager::textOr(key, row.description);
        setText(MissionTextButton, task);
        setText(MissionTextDescription, description);
        setText(StoryPannelText, description);
        return;
    }
}

// Completion comes some time after the making, so a reload in between leaves the thing built and
// the mission open. For example, mission 11 with the Storagebox key present would wait for a box
// that can be made only once; here it is completed instead.
void GameController::completeMadeGoal() {
    const engine::PrefStore& prefs = engine().prefs();
    const std::int32_t mission = SavedKeys::read(prefs, SavedKeys::Mission);
    for (const MadeGoal& goal : kMadeGoals) {
        if (goal.mission == mission && SavedKeys::has(prefs, goal.made)) {
            engine().log().debug(kGameplayLog, "mission " + std::to_string(mission) +
                                                   " was made before the reload; completing it");
            scheduleTaskDone();
            return;
        }
    }
}

void GameController::OpenTaskDone() {
    // Each call moves on one mission, with no check of which one is current, so it must run once
    // per completion.
    advanceMission(engine().prefs());
    if (TaskDoneDlg)
        TaskDoneDlg->setActive(true);
}

void GameController::MissionsHandler(int quantity) {
    engine::PrefStore& prefs = engine().prefs();
    // The counter may pass the goal: with a quantity of 5, both 5 and 7 complete the mission.
    if (SavedKeys::read(prefs, SavedKeys::AllCounter) < quantity)
        return;
    mission2flag = false;
    // Any surplus is dropped, so the next counted mission starts from 0.
    SavedKeys::write(prefs, SavedKeys::AllCounter, 0);
    if (TaskDoneDlg)
        TaskDoneDlg->setActive(true);
    advanceMission(prefs);
    engine().log().debug(kGameplayLog, "Task Complete");
}

void GameController::TaskDialougFun(const std::string& work) {
    playClick();
    // Any word other than "Open" closes the dialog.
    if (TaskDlg)
        TaskDlg->setActive(work == "Open");
}

void GameController::MissionTaskbutton() {
    playClick();
    engine::Object* pressed = selectedObject();
    engine::Object* tabs = pressed ? pressed->parent() : nullptr;
    if (!pressed || !tabs)
        return;
    // Child 0 of a tab is switched on for the pressed tab and off for the other. The other is
    // found by position, so the Mission tab must stay first in the bar and DailyTask second.
    if (pressed->name() == "Mission") {
        setChildActive(pressed, 0, true);
        setChildActive(tabs->child(1), 0, false);
    } else if (pressed->name() == "DailyTask") {
        setChildActive(pressed, 0, true);
        setChildActive(tabs->child(0), 0, false);
    }
}

void GameController::DetailTaskHandler() {
    playClick();
    engine::Object* entry = selectedObject();
    if (!entry)
        return;
    if (entry->name() == "Mission") {
        setChildActive(entry, 1, true);
        engine::Object* label = TaskTextDescription ? &TaskTextDescription->object() : nullptr;
        if (engine::Object* detail = label ? label->parent() : nullptr)
            detail->setActive(false);
        return;
    }
    for (const ResourceHelp& help : kResourceHelp) {
        if (help.entry != entry->name())
            continue;
        if (engine::Object* list = entry->parent()) {
            // Starts at 1, so the first entry of the list keeps its state; the pressed entry is
            // lit after the others are cleared.
            for (std::size_t i = 1; i < list->childCount(); ++i)
                setChildActive(list->child(i), 1, false);
        }
        setChildActive(entry, 1, true);
        const std::string text =
            LocalizationManager::textOr("help.task." + std::string(help.entry), help.text);
        setText(TaskTextDescription, text);
        if (HelpDialoug)
            HelpDialoug->setActive(true);
        // The picture is found by the entry's object name, so renaming the object also changes
        // which sprite under Hints is loaded.
        if (engine::Image* picture = HelpImage.get())
            picture->setSprite(engine().resources().loadSprite("Hints/" + entry->name()));
        setText(HelpText, text);
        return;
    }
}
