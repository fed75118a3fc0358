#include "content/scenes/gameplay/EquipmentBesideInventory.h"

#include "content/scenes/InventorySheet.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/inventory/CanvasChildren.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/StorageInventory.h"
#include "game/inventory/Tooltip.h"
#include "game/services/sound/SoundManager.h"

namespace {

struct Span {
    float left = 0, right = 0;
};

// A panel's sheet across its parent, from the pivot's place (both panels hang from the same
// anchor).
Span spanOf(const engine::Object& panel) {
    const auto* rect = panel.get<engine::RectTransform>();
    if (!rect)
        return {};
    const float left = rect->anchoredPosition().x - rect->pivot().x * rect->size().x;
    return {left, left + rect->size().x};
}

// The panel's edge towards the screen's nearer side: the left one left of the middle.
bool outerIsLeft(const Span& span) {
    return span.left + span.right < 0;
}

// Whether the two rectangles share ground on the screen (taller screens leave the stick clear).
bool overlaps(const engine::Object& a, const engine::Object& b) {
    const auto* ra = a.get<engine::RectTransform>();
    const auto* rb = b.get<engine::RectTransform>();
    if (!ra || !rb)
        return false;
    const engine::Rect sa = ra->screenRect().value_or(engine::Rect{});
    const engine::Rect sb = rb->screenRect().value_or(engine::Rect{});
    return sa.overlaps(sb);
}

}  // namespace

void EquipmentBesideInventory::toggle() {
    if (SoundManager::Instance)
        SoundManager::Instance->ButtonSound();
    auto* panel = object().get<Inventory>();
    if (!panel)
        return;
    if (!object().activeSelf()) {
        // The storage box's panel stands in the same column: it closes as its own button closes
        // it, saving the box.
        // Random chests are boxes too: the one wanted open may be any of them.
        for (StorageInventory* box : engine().findAllSignedIn<StorageInventory>()) {
            if (box->showStorage)
                box->openstorage();
        }
        panel->openInventory();
        return;
    }
    if (engine::Object* tooltip = engine().findByTag("Tooltip"))
        if (auto* shown = tooltip->get<Tooltip>())
            shown->deactivateTooltip();
    panel->closeInventory();
}

bool EquipmentBesideInventory::storageShown() const {
    for (const StorageInventory* box : engine().findAllSignedIn<StorageInventory>()) {
        const Inventory* panel = box->inv.get();
        if (panel && panel->object().activeInHierarchy())
            return true;
    }
    return false;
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

bool EquipmentBesideInventory::crowded() const {
    if (!mainShown())
        return false;
    const Span own = spanOf(object());
    const Span wide = outerIsLeft(own) ? Span{own.left, own.left + wideWidth_}
                                       : Span{own.right - wideWidth_, own.right};
    const Span sheet = spanOf(main->object());
    return sheet.left < wide.right && sheet.right > wide.left;
}

void EquipmentBesideInventory::reshape(bool narrow) {
    auto* panel = object().get<Inventory>();
    auto* sheet = object().get<InventorySheet>();
    auto* rect = object().get<engine::RectTransform>();
    if (!panel || !sheet || !rect || narrow == narrow_)
        return;
    const Span before = spanOf(object());
    const std::int32_t slots = panel->width * panel->height;
    panel->width = narrow ? narrowColumns : wideColumns;
    panel->height = panel->width > 0 ? slots / panel->width : 0;
    panel->adjustInventorySize();
    sheet->fit();
    const Span after = spanOf(object());
    const float by = outerIsLeft(before) ? before.left - after.left : before.right - after.right;
    rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vec2{by, 0});
    narrow_ = narrow;
    // The narrow header holds the close control and no room for the title: the slots' pictures
    // say what the panel is.
    if (engine::Object* title = object().child(2))
        if (auto* words = title->get<engine::Text>())
            words->setEnabled(!narrow);
    if (narrow) {
        engine::Object* stick = engine().findByName("MoveStick");
        if (stick && stick->activeSelf() && overlaps(*stick, object())) {
            stick->setActive(false);
            stickAside_ = *stick;
        }
    } else if (engine::Object* stick = stickAside_.get()) {
        stick->setActive(true);
        stickAside_ = {};
    }
}

void EquipmentBesideInventory::onEnable() {
    besideMain_ = mainShown();
    drawArrow(false);
    if (engine::Object* light = lit.get())
        light->setActive(true);
}

void EquipmentBesideInventory::onDisable() {
    // Going down with the scene, whose later children are already gone.
    if (object().destroyRequested())
        return;
    reshape(false);
    if (engine::Object* light = lit.get())
        light->setActive(false);
    drawArrow(true);
    if (!mainShown())
        return;
    engine::Object* canvas = main->object().parent();
    if (engine::Object* tabs = canvas ? canvas->child(canvas_children::kTabBar) : nullptr)
        tabs->setActive(true);
}

void EquipmentBesideInventory::onFrame() {
    // Closed with the sheet it stood beside, or giving way to the storage box opened after it.
    if ((besideMain_ && !mainShown()) || storageShown()) {
        if (auto* panel = object().get<Inventory>())
            panel->closeInventory();
        return;
    }
    if (wideWidth_ <= 0)
        wideWidth_ = spanOf(object()).right - spanOf(object()).left;
    reshape(crowded());
}
