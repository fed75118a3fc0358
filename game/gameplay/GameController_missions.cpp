/*
 * Shows the current mission's texts, completes missions and runs the task dialogs. Kill goals
 * arrive through MissionsHandler and lead to OpenTaskDone, which moves the saved mission on and
 * shows the dialog. Made goals that were finished before a reload are caught by completeMadeGoal.
 * The button handlers work on the selected object and rely on the order of its children and
 * siblings.
 */
#include "engine/core/Engine.h"
#include "game/core/MissionProgress.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"
#include "game/gameplay/RecipeTable.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

void setText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (engine::Text* l = label.get())
        l->setText(std::string(text));
}

void setChildActive(engine::Object* parent, std::size_t index, bool active) {
    if (engine::Object* child = parent ? parent->child(index) : nullptr)
        child->setActive(active);
}

// The key whose presence says a made goal's thing was made: the clothes have one per suit.
saved_keys::StringKey madeKey(const Mission& mission) {
    const Recipe* recipe = findRecipe(mission.recipe);
    if (!recipe)
        return {};
    // A clothes mission with count 1 has its own key; with any other count it uses the recipe's
    // builtKey, as the other kinds of recipe do.
    if (recipe->kind == RecipeKind::Clothes && mission.count == 1)
        return saved_keys::Clothes1;
    return recipe->builtKey;
}

}  // namespace

void GameController::TasklistHandler() {
    const std::int32_t mission = saved_keys::read(engine().prefs(), saved_keys::Mission);
    if (const Mission* row = findMission(mission)) {
        // In the player's language where it has the mission's texts.
        const std::string key = "Mission" + std::to_string(mission);
        // For mission 3 the short task is looked up as "Mission3B" and the description as
        // "Mission3"; the table row supplies the English for both.
        const std::string task = LocalizationManager::textOr(key + "B", row->task);
        const std::string description = LocalizationManager::textOr(key, row->description);
        setText(MissionTextButton, task);
        setText(MissionTextDescription, description);
        setText(StoryPannelText, description);
    }
}

void GameController::completeMadeGoal() {
    const engine::PrefStore& prefs = engine().prefs();
    const std::int32_t mission = saved_keys::read(prefs, saved_keys::Mission);
    const Mission* row = findGoal(mission, GoalKind::Make);
    // The saved key, not the inventory, proves the thing was made, so it still counts if the item
    // has since been used.
    if (row && saved_keys::has(prefs, madeKey(*row))) {
        engine().log().debug(kGameplayLog, "mission " + std::to_string(mission) +
                                               " was made before the reload; completing it");
        scheduleTaskDone();
    }
}

void GameController::OpenTaskDone() {
    // The mission advances before the dialog is looked up, so progress is kept even in a scene
    // without one. The returned number is the mission just finished, which is why its row decides
    // below whether the story ends.
    const std::int32_t done = advanceMission(engine().prefs());
    engine::Object* dialog = TaskDoneDlg.get();
    if (!dialog)
        return;
    dialog->setActive(true);
    // The last mission's dialog also shows the story's end (child 0 of its child 0).
    const Mission* row = findMission(done);
    if (row && row->last)
        setChildActive(dialog->child(0), 0, true);
}

void GameController::MissionsHandler(int quantity) {
    engine::PrefStore& prefs = engine().prefs();
    // Reaching the quantity is enough: with a goal of 5, a counter of 4 returns here and 5 goes
    // on.
    if (saved_keys::read(prefs, saved_keys::AllCounter) < quantity)
        return;
    // Both must be cleared on completion. The flag stops checkCountGoal from completing again next
    // frame, and the zeroed counter lets the next hunt start from nothing.
    mission2flag = false;
    saved_keys::write(prefs, saved_keys::AllCounter, 0);
    OpenTaskDone();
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
    // The two tabs are siblings: "Mission" is expected as child 0 and "DailyTask" as child 1.
    // Child 0 of each is its mark, so one is switched on and the other's off.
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
        // The label's parent is the detail box; it is hidden because the mission entry shows its
        // own child 1 instead.
        engine::Object* label = TaskTextDescription ? &TaskTextDescription->object() : nullptr;
        if (engine::Object* detail = label ? label->parent() : nullptr)
            detail->setActive(false);
        return;
    }
    for (const ResourceHelp& help : kResourceHelp) {
        if (help.entry != entry->name())
            continue;
        if (engine::Object* list = entry->parent()) {
            // Closes the details of the other entries before opening this one. The count starts at
            // 1, so the list's first child is left as it is.
            for (std::size_t i = 1; i < list->childCount(); ++i)
                setChildActive(list->child(i), 1, false);
        }
        setChildActive(entry, 1, true);
        const std::string text =
            LocalizationManager::textOr("help.task." + std::string(help.entry), help.text);
        setText(TaskTextDescription, text);
        if (HelpDialoug)
            HelpDialoug->setActive(true);
        // The entry's object name doubles as the picture's file name under "Hints/", so renaming
        // the object breaks both this and the table match above.
        if (engine::Image* picture = HelpImage.get())
            picture->setSprite(engine().resources().loadSprite("Hints/" + entry->name()));
        setText(HelpText, text);
        return;
    }
}
