/*
 * Runs the controller's work for one frame: panel tabs, the kill goal, worn tools and the state of
 * the save. The tab and goal steps wait behind the flags flaghandlebuttons and mission2flag, which
 * drop once their work is done. Tools and saving are looked at on every frame.
 */
#include "engine/core/Engine.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"

namespace {

// Children of the tab bar, each with its highlight as child 0.
constexpr std::size_t kCraftingTab = 1;
constexpr std::size_t kInventoryTab = 3;

void setHighlight(engine::Object& tabs, std::size_t tab, bool on) {
    engine::Object* button = tabs.child(tab);
    if (engine::Object* highlight = button ? button->child(0) : nullptr)
        highlight->setActive(on);
}

bool isActive(const engine::Ref<engine::Object>& object) {
    return object && object->activeSelf();
}

}  // namespace

void GameController::onFrame() {
    engine().app().setTargetFrameRate(60);
    updatePanelTabs();
    checkCountGoal();
    breakWornTools();
    tellSaveHealth();
}

void GameController::updatePanelTabs() {
    engine::Object* tabs = tabBar();
    if (!flaghandlebuttons || !tabs || !tabs->activeSelf())
        return;
    // The inventory is tested first, so if both panels are open it stays and the crafting dialog
    // is closed.
    if (isActive(InventoryPannel)) {
        if (CraftDlg)
            CraftDlg->setActive(false);
        setHighlight(*tabs, kCraftingTab, false);
        setHighlight(*tabs, kInventoryTab, true);
        // Lowered only after an open panel was found; with neither open the check runs again next
        // frame.
        flaghandlebuttons = false;
    } else if (isActive(CraftDlg)) {
        if (InventoryPannel)
            InventoryPannel->setActive(false);
        setHighlight(*tabs, kInventoryTab, false);
        setHighlight(*tabs, kCraftingTab, true);
        flaghandlebuttons = false;
    }
}

void GameController::checkCountGoal() {
    if (!mission2flag)
        return;
    const std::int32_t mission = saved_keys::read(engine().prefs(), saved_keys::Mission);
    const Mission* row = findGoal(mission, GoalKind::Kills);
    // A goal that needs the bow is not checked, however many kills are counted, until bowflag is
    // set.
    if (row && (!row->needsBow || bowflag))
        MissionsHandler(row->count);
}
