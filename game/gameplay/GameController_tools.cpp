/*
 * Restores saved tools, marks them as owned in the kit and breaks them when worn out. Each tool's
 * rule in kTools ties together its saved keys, its owned flag and its use counter, and these have
 * to change together, as breakTool does. The pick-up mode and flags are handled here too.
 */
#include "engine/core/Engine.h"
#include "engine/ui/Color.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ToolTable.h"

void GameController::WeaponStates() {
    const engine::PrefStore& prefs = engine().prefs();
    for (std::size_t t = 0; t < kTools.size(); ++t) {
        const ToolRule& tool = kTools[t];
        if (saved_keys::read(prefs, tool.haveKey) != "Yes")
            continue;
        this->*tool.owned = true;
        setweapons();
        // The gauge shows the share of life left: with a life of 10 and 4 uses it is 6 / 10 = 0.6.
        // The casts keep the division from being done in whole numbers.
        const int uses = saved_keys::read(prefs, tool.countKey);
        if (engine::Image* gauge = wearGauge(tool.gaugeOverlay))
            gauge->setFillAmount(static_cast<float>(tool.life - uses) /
                                 static_cast<float>(tool.life));
    }
}

void GameController::setweapons() {
    for (const ToolRule& tool : kTools) {
        // Only grants ownership; a lowered flag takes nothing away here. That is left to
        // HandleGuns.
        if (this->*tool.owned)
            setWeaponOwned(tool.weapon, true);
    }
}

void GameController::HandleGuns(const std::string& name) {
    setWeaponOwned(name, false);
}

void GameController::breakWornTools() {
    for (Tool tool : {AxeTool, PickAxeTool}) {
        // The limit itself is still allowed: with breaksAbove at 5, the fifth use holds and the
        // sixth breaks the tool. Axe and pickaxe can both break in one frame.
        if (*kTools[tool].useCounter > kTools[tool].breaksAbove)
            breakTool(tool);
    }
    // One of the hunting tools at most in a frame; the other waits for the next.
    if (*kTools[BowTool].useCounter > kTools[BowTool].breaksAbove)
        breakTool(BowTool);
    else if (*kTools[KnifeTool].useCounter > kTools[KnifeTool].breaksAbove)
        breakTool(KnifeTool);
}

void GameController::breakTool(std::size_t t) {
    const ToolRule& tool = kTools[t];
    engine::PrefStore& prefs = engine().prefs();
    *tool.useCounter = 0;
    // Flag, saved state and saved count are all reset, or WeaponStates would bring the broken tool
    // back on its next run.
    this->*tool.owned = false;
    saved_keys::write(prefs, tool.haveKey, "No");
    saved_keys::write(prefs, tool.countKey, 0);
    // The hands are emptied before ownership is withdrawn, so the player is not left holding a
    // tool no longer owned.
    selectBareHands();
    HandleGuns(std::string(tool.weapon));
}

void GameController::AutoPickItemHandler() {
    playClick();
    engine::PrefStore& prefs = engine().prefs();
    const std::string mode = saved_keys::read(prefs, saved_keys::PickItemMode);
    engine::Image* button = AutoImage.get();
    // "Mannual" is the spelling in the save and must stay on both sides of the comparison. A mode
    // that is neither word is left unchanged.
    if (mode == "Mannual") {
        saved_keys::write(prefs, saved_keys::PickItemMode, "Auto");
        if (button)
            button->setColor(engine::Color::green());
    } else if (mode == "Auto") {
        saved_keys::write(prefs, saved_keys::PickItemMode, "Mannual");
        if (button)
            button->setColor(engine::Color::white());
    }
}

void GameController::PickupItemOnGround() {
    // Marks what follows as a real pick-up; SpinItemsAdd lowers this flag for its rewards.
    dailyrewardflg = true;
    pickupitemflag = true;
}
