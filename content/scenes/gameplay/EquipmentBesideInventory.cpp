#include "content/scenes/gameplay/EquipmentBesideInventory.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/Tooltip.h"
#include "game/services/sound/SoundManager.h"

void EquipmentBesideInventory::toggle() {
    if (SoundManager::Instance)
        SoundManager::Instance->ButtonSound();
    auto* panel = object().get<Inventory>();
    if (!panel)
        return;
    if (!object().activeSelf()) {
        panel->openInventory();
        return;
    }
    if (engine::Object* tooltip = engine().findByTag("Tooltip"))
        if (auto* shown = tooltip->get<Tooltip>())
            shown->deactivateTooltip();
    panel->closeInventory();
}

bool EquipmentBesideInventory::mainShown() const {
    const Inventory* sheet = main.get();
    return sheet && sheet->object().activeInHierarchy();
}

void EquipmentBesideInventory::drawArrow(bool drawn) {
    engine::Object* canvas = object().parent();
    engine::Object* arrow = canvas ? canvas->find("InvArrow") : nullptr;
    if (auto* picture = arrow ? arrow->get<engine::Image>() : nullptr)
        picture->setEnabled(drawn);
}

void EquipmentBesideInventory::onEnable() {
    besideMain_ = mainShown();
    drawArrow(false);
    if (engine::Object* light = lit.get())
        light->setActive(true);
}

void EquipmentBesideInventory::onDisable() {
    if (engine::Object* light = lit.get())
        light->setActive(false);
    drawArrow(true);
    // The tab bar is the canvas's child 3, beside the sheet.
    if (!mainShown())
        return;
    engine::Object* canvas = main->object().parent();
    if (engine::Object* tabs = canvas ? canvas->child(3) : nullptr)
        tabs->setActive(true);
}

void EquipmentBesideInventory::onFrame() {
    if (besideMain_ && !mainShown())
        if (auto* panel = object().get<Inventory>())
            panel->closeInventory();
}
