/*
 * Moves a highlight along a chain of controls, with the enabled state of each handler recording
 * whether its hint is still to be taken. Both press handlers share passOn, but only the inventory
 * one reads and writes the saved "Tutorial2" key.
 */
#include "game/dialogs/TutorialHandler.h"

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"

void TutorialHandler::setHighlight(engine::Object* control, bool shown) {
    if (engine::Object* highlight = control ? control->child(0) : nullptr)
        highlight->setActive(shown);
}

void TutorialHandler::passOn() {
    if (engine::Object* next = NextButton.get()) {
        next->setActive(true);
        setHighlight(next, true);
    }
    setHighlight(&object(), false);
    // Both press handlers check enabled(), so later presses do nothing.
    setEnabled(false);
}

void TutorialHandler::InvItemsHandle() {
    engine::PrefStore& prefs = engine().prefs();
    if (saved_keys::has(prefs, saved_keys::Tutorial2) || !enabled())
        return;
    // The last control stores the key instead of calling passOn, so its NextButton is not lit.
    if (object().name() == "AutoButton") {
        saved_keys::write(prefs, saved_keys::Tutorial2, "Yes");
        setHighlight(&object(), false);
        setEnabled(false);
        return;
    }
    passOn();
    if (object().name() != "Button-InevDlg")
        return;
    if (auto* game = engine().findOfType<GameController>(true); game && game->InvArrowTutorial)
        game->InvArrowTutorial->setActive(true);
}

void TutorialHandler::MapButtonNExt() {
    if (enabled())
        passOn();
}
