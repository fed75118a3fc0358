#include "content/InventoryTemplates.h"

#include "content/scenes/InventorySheet.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/InventoryTemplatePaths.h"
#include "game/inventory/ItemOnObject.h"
#include "game/inventory/ShowTooltip.h"
#include "game/inventory/SplitItem.h"
#include "game/services/localization/LocalizedText.h"

namespace {

namespace paths = inventory_template_paths;

// An icon fills a slot of the panels' usual size; its picture leaves a small margin.
constexpr float kIconSide = 50, kPictureSide = 42;
constexpr engine::Color kFrameColour{1, 1, 1, 0.12f};
// A small plate, wide enough for two digits (no stack holds more) at the amount's size, 2 pt in
// from the corner.
constexpr engine::Vec2 kAmountSize{22, 17};
constexpr int kAmountFontSize = 14;
constexpr std::int32_t kAmountInset = 2;
// Opaque: a see-through plate let the picture's lines under it read as marks on the digits.
constexpr engine::Color kAmountBadgeColour{1, 0.97f, 0.88f, 1};
constexpr engine::Color kAmountColour{0.1f, 0.08f, 0.06f, 1};
// The title is dark to read on the parchment sheet.
constexpr engine::Color kTitleColour = theme::kInk;

// A UI object under the parent, or a scene root when there is none.
engine::Object& rectObject(engine::Scene& scene, engine::Object* parent, std::string name) {
    if (parent)
        return engine::createRectChild(*parent, std::move(name));
    engine::Object& root = scene.createObject(std::move(name));
    root.add<engine::RectTransform>();
    return root;
}

// Hangs from its parent's top edge, so the slots fill downwards from there.
engine::Object& slotContainer(engine::Scene& scene, engine::Object* parent) {
    engine::Object& container = rectObject(scene, parent, "Slots - Inventory");
    auto& rect = *container.get<engine::RectTransform>();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    container.add<engine::GridLayout>();
    return container;
}

engine::Object& slot(engine::Scene& scene, engine::Object* parent) {
    engine::Object& made = rectObject(scene, parent, "Slot - Inventory");
    made.setTag("Slot");
    theme::dressSliced(made.add<engine::Image>(), theme::kSlotFace);
    return made;
}

// The behaviours go last: they are created as soon as they are added to a live object and look
// for the children then.
// The icon starts at the size of a slot, since only some add forms resize it; the frame is a
// faint sheet over the picture, so it shows the slot's edge without hiding the item.
engine::Object& itemIcon(engine::Scene& scene, engine::Object* parent) {
    engine::Object& icon = rectObject(scene, parent, "Item");
    icon.get<engine::RectTransform>()->setSizeDelta({kIconSide, kIconSide});
    engine::Object& picture = engine::createRectChild(icon, "Icon");
    picture.setTag("ItemIcon");
    picture.get<engine::RectTransform>()->setSizeDelta({kPictureSide, kPictureSide});
    picture.add<engine::Image>().setRaycastTarget(false);
    // The amount sits on a small light badge whose bottom-right corner the panel's number
    // position places (the slot's corner), so dark digits read over any picture.
    engine::Object& amount = engine::createRectChild(icon, "Amount");
    auto& amountRect = *amount.get<engine::RectTransform>();
    amountRect.setPivot({1, 0});
    amountRect.setSizeDelta(kAmountSize);
    auto& badge = amount.add<engine::Image>();
    badge.setColor(kAmountBadgeColour);
    badge.setRaycastTarget(false);
    auto& digits = amount.add<engine::Text>();
    digits.setAlignment(engine::TextAlignment::MiddleCenter);
    digits.setFontSize(kAmountFontSize);
    digits.setColor(kAmountColour);
    digits.setRaycastTarget(false);
    engine::Object& frame = engine::createRectChild(icon, "Frame");
    frame.get<engine::RectTransform>()->setSizeDelta({kIconSide, kIconSide});
    frame.add<engine::Image>().setColor(kFrameColour);
    icon.add<ItemOnObject>();
    icon.add<ConsumeItem>();
    icon.add<DragItem>();
    icon.add<SplitItem>();
    icon.add<ShowTooltip>();
    return icon;
}

engine::Object& draggingItem(engine::Scene& scene, engine::Object* parent) {
    return rectObject(scene, parent, "DraggingItem");
}

// A child covering its parent's whole rectangle.
engine::Object& wholeChild(engine::Object& parent, std::string name) {
    engine::Object& child = engine::createRectChild(parent, std::move(name));
    auto& rect = *child.get<engine::RectTransform>();
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    return child;
}

// The sheet lets the pointer through, so only the slots and controls on it take taps.
engine::Object& panel(engine::Scene& scene, engine::Object* parent) {
    engine::Object& made = rectObject(scene, parent, "Panel - Inventory");
    made.get<engine::RectTransform>()->setSizeDelta({300, 330});
    engine::Object& background = wholeChild(made, "Background");
    auto& sheet = wholeChild(background, "Image").add<engine::Image>();
    theme::dressSheet(sheet);
    sheet.setRaycastTarget(false);
    slotContainer(scene, &made);
    engine::Object& title = engine::createRectChild(made, "Title");
    auto& titleRect = *title.get<engine::RectTransform>();
    titleRect.setAnchors({0, 1}, {1, 1});
    titleRect.setPivot({0.5f, 1});
    titleRect.setSizeDelta({0, kInventoryPanelHeader});
    auto& titleText = title.add<engine::Text>();
    titleText.setAlignment(engine::TextAlignment::MiddleCenter);
    titleText.setColor(kTitleColour);
    titleText.setRaycastTarget(false);
    made.add<Inventory>();
    return made;
}

engine::Object& canvasWithPanel(engine::Scene& scene, engine::Object* parent) {
    engine::Object& canvas = rectObject(scene, parent, "Canvas - Inventory");
    canvas.add<engine::Canvas>();
    panel(scene, &canvas);
    return canvas;
}

void addKindBehaviour(engine::Object& panel, InventoryKind kind) {
    switch (kind) {
        case InventoryKind::Hotbar:
            panel.add<Hotbar>();
            break;
        case InventoryKind::Crafting:
            panel.add<CraftSystem>();
            break;
        case InventoryKind::Equipment:
            panel.add<EquipmentSystem>();
            break;
        case InventoryKind::Ordinary:
            break;
    }
}

void applyGrid(Inventory& inventory, const InventoryGridSetup& grid) {
    const auto set = [](std::int32_t& field, std::int32_t value) {
        if (value >= 0)
            field = value;
    };
    set(inventory.slotSize, grid.slotSize);
    set(inventory.paddingBetweenX, grid.spacingX);
    set(inventory.paddingBetweenY, grid.spacingY);
    for (std::int32_t* side : {&inventory.paddingLeft, &inventory.paddingRight,
                               &inventory.paddingTop, &inventory.paddingBottom})
        set(*side, grid.padding);
}

}  // namespace

void registerInventoryTemplates(engine::Resources& resources) {
    resources.addTemplate(std::string(paths::CanvasWithPanel), canvasWithPanel);
    resources.addTemplate(std::string(paths::Slot), slot);
    resources.addTemplate(std::string(paths::SlotContainer), slotContainer);
    resources.addTemplate(std::string(paths::Item), itemIcon);
    resources.addTemplate(std::string(paths::DraggingItem), draggingItem);
    resources.addTemplate(std::string(paths::Panel), panel);
}

Inventory& buildInventoryPanel(engine::Object& parent, const InventoryPanelSetup& setup) {
    engine::Object& made =
        *parent.engine().resources().instantiate(paths::Panel, parent.scene(), &parent);
    made.setName(setup.name);
    made.setTag(setup.tag);
    addKindBehaviour(made, setup.kind);
    Inventory& inventory = *made.get<Inventory>();
    inventory.itemDatabase = parent.engine().resources().loadData<ItemDataBaseList>("ItemDatabase");
    inventory.setImportantVariables();
    inventory.setDefaultSettings();
    if (setup.width > 0)
        inventory.width = setup.width;
    if (setup.height > 0)
        inventory.height = setup.height;
    inventory.stackable = setup.stackable;
    applyGrid(inventory, setup.grid);
    // The amount's badge stands in the slot's bottom-right corner, clear of the picture's middle.
    inventory.positionNumberX = inventory.slotSize / 2 - kAmountInset;
    inventory.positionNumberY = -inventory.positionNumberX;
    inventory.adjustInventorySize();
    inventory.updateSlotAmount();
    inventory.updateSlotSize();
    inventory.updatePadding();
    auto& sheet = made.add<InventorySheet>();
    const auto orDefault = [](float set, float fallback) { return set > 0 ? set : fallback; };
    sheet.header = orDefault(setup.header, sheet.header);
    sheet.footer = orDefault(setup.footer, sheet.footer);
    sheet.margin = orDefault(setup.margin, sheet.margin);
    sheet.side = setup.side;
    sheet.fit();
    made.child(2)->get<engine::RectTransform>()->setSizeDelta({0, sheet.header});
    if (!setup.titleKey.empty()) {
        auto& title = made.child(2)->add<LocalizedText>();
        title.key = setup.titleKey;
        ui_parts::fillNow(title);
    }
    return inventory;
}
