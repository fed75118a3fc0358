/*
 * Turns button presses into panel, time-scale and scene changes, and holds small scene lookups
 * that the crafting code uses too. The lookups give null as soon as a link is absent, so callers
 * test the result and skip that step. The panel handlers play the click first, then change what is
 * shown. Pausing works through the engine's time scale, which GernericFun sets to 0 or 1.
 */
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/LoadingHints.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/SlotIcons.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/sound/SoundManager.h"

namespace {

void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get())
        o->setActive(active);
}

}  // namespace

// ---- Scene layout ----

engine::Object* GameController::tabBar() const {
    engine::Object* canvas = engine().findByTag("Canvas");
    return canvas ? canvas->child(3) : nullptr;
}

engine::Object* GameController::slotContainer() const {
    return InventoryPannel ? InventoryPannel->child(1) : nullptr;
}

// The path is "Button-Fire", then the tool's overlay, then that overlay's first child, so the
// order of children in the scene must match the overlay numbers in kTools.
engine::Image* GameController::wearGauge(std::size_t overlay) const {
    engine::Object* fire = engine().findByName("Button-Fire");
    engine::Object* tool = fire ? fire->child(overlay) : nullptr;
    engine::Object* gauge = tool ? tool->child(0) : nullptr;
    return gauge ? gauge->get<engine::Image>() : nullptr;
}

engine::Image* GameController::craftProgress() const {
    engine::Object* button = engine().findByName("CraftItemButton");
    return button ? button->get<engine::Image>() : nullptr;
}

engine::Object* GameController::selectedObject() const {
    const engine::EventSystem* events = engine::EventSystem::find(engine());
    return events ? events->selected() : nullptr;
}

void GameController::playClick() {
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->ButtonSound();
}

// ---- Handlers ----

void GameController::GernericFun(const std::string& action) {
    playClick();
    engine::Time& time = engine().time();
    if (action == "Skip") {
        setActive(StoryPannel, false);
        time.setTimeScale(1);
    } else if (action == "Pause") {
        // Hunger, thirst, animals and the day stand still behind the pause dialog.
        setActive(PasueDlg, true);
        time.setTimeScale(0);
    } else if (action == "MainMenu") {
        startTask(LoadingTask("MainMenu"), "LoadingTask");
    } else if (action == "TaskDone") {
        setActive(TaskDoneDlg, false);
        EndResultNextMission();
    } else {
        // Any word not matched above ends here, so closing the pause dialog and resuming time is
        // the default answer, not an error.
        setActive(PasueDlg, false);
        time.setTimeScale(1);
    }
}

void GameController::ActiveInventoryDlg() {
    playClick();
    if (Inventory* main = _inventory.get())
        main->openInventory();
    if (engine::Object* tabs = tabBar())
        tabs->setActive(true);
    flaghandlebuttons = true;
    engine::Image* portrait = CharacterImage.get();
    // The sprite names count from 1 while the models count from 0: with PlayerModels[2] active the
    // portrait loads "Characters/3".
    for (std::size_t i = 0; i < PlayerModels.size(); ++i) {
        if (portrait && PlayerModels[i] && PlayerModels[i]->activeSelf())
            portrait->setSprite(
                engine().resources().loadSprite("Characters/" + std::to_string(i + 1)));
    }
}

void GameController::CraftPanelActive() {
    playClick();
    if (Inventory* main = _inventory.get())
        main->closeInventory();
    setActive(CraftDlg, true);
    if (engine::Object* tabs = tabBar())
        tabs->setActive(true);
    flaghandlebuttons = true;
    setitemavailble();
}

void GameController::CraftPanelDisable() {
    playClick();
    setActive(CraftDlg, false);
    if (engine::Object* tabs = tabBar())
        tabs->setActive(false);
}

void GameController::BarController() {
    playClick();
    engine::Animator* bar = OpenBar.get();
    if (!bar)
        return;
    // The flag holds what the next press does. Starting from false, one press plays "CloseBar",
    // sets the flag and gives the arrow scale 1; the next plays "OpenBar", clears the flag and
    // mirrors the arrow with -1.
    const bool opening = OpenBarFlag;
    bar->play(opening ? "OpenBar" : "CloseBar");
    OpenBarFlag = !opening;
    engine::Object* holder = bar->object().child(1);
    if (engine::Object* arrow = holder ? holder->child(0) : nullptr)
        arrow->transform().setLocalScale({opening ? -1.0f : 1.0f, 1, 1});
}

void GameController::ButtonSounds() {
    playClick();
}

void GameController::ItemDetailOnClick(int no) {
    engine::Object* slots = slotContainer();
    // A negative number is refused before the cast, since -1 as std::size_t would become a huge
    // index.
    engine::Object* slot = slots && no >= 0 ? slots->child(static_cast<std::size_t>(no)) : nullptr;
    const auto item = slot ? slot_icons::itemIn(*slot) : nullptr;
    if (!item) {
        engine().log().warning(kGameplayLog, "no item in slot " + std::to_string(no));
        return;
    }
    engine().log().debug(kGameplayLog, item->itemName);
}

void GameController::HintsLoading(int val) {
    // Hints count from 1 but the array from 0, so 1 goes with key "hint1" and kLoadingHints[0];
    // the range check keeps val - 1 inside the array.
    if (val < 1 || val > static_cast<int>(kLoadingHints.size()))
        return;
    if (engine::Text* label = HintTextLoading.get())
        label->setText(LocalizationManager::textOr(
            "hint" + std::to_string(val), kLoadingHints[static_cast<std::size_t>(val - 1)]));
}
