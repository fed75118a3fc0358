// The main inventory and the storage box panel, canvas children 0 and 1.
#include "content/InventoryTemplates.h"
#include "content/scenes/Handlers.h"
#include "content/scenes/InventorySheet.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiParts.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/PanelPlaces.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/CloseInventory.h"
#include "game/inventory/DesignForInventory.h"
#include "game/inventory/DragInventory.h"
#include "game/inventory/SplitItem.h"

namespace places = panel_places;

namespace {

// The starting backpack: 12 slots, 4 by 3.
constexpr std::int32_t kMainWidth = 4, kMainHeight = 3;
constexpr std::int32_t kStorageWidth = 4, kStorageHeight = 4;
// The header's controls stand centred in it.
constexpr float kHeaderInset = (places::kHeader - places::kControl) / 2;

// Stretches the drag handle across the header between `left` and the close control.
void spanHeader(engine::Object& handle, float left) {
    const float right = places::kSheetMargin + places::kControl + places::kGap;
    auto& rect = *handle.get<engine::RectTransform>();
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({-(left + right), places::kControl});
    rect.setAnchoredPosition({(left - right) / 2, -kHeaderInset});
}

}  // namespace

void addPanelControls(Inventory& panel, float handleLeft) {
    engine::Object& object = panel.object();
    engine::Image& closeFace = ui_parts::picture(object, "CloseButton", {}, 0.6f);
    theme::dressFace(closeFace, theme::Face::Round);
    gameplay_widgets::drawnDecoration(closeFace.object(), "Picture", {{0.2f, 0.2f}, {0.8f, 0.8f}},
                                      theme::sign("Close"));
    engine::Object& close = closeFace.object();
    places::pinToCorner(close, {1, 1}, {places::kControl, places::kControl},
                        {places::kSheetMargin, kHeaderInset});
    close.add<CloseInventory>().inv = panel;
    // Faint, so the title under it reads: the header is the handle.
    engine::Image& handle = ui_parts::picture(object, "DragHandle", {}, 0.4f);
    handle.setColor({1, 1, 1, 0});
    spanHeader(handle.object(), handleLeft);
    handle.object().add<DragInventory>();
    // The title keeps to the handle's stretch, the label margin clear of what stands left of it
    // (the portrait, the edge) and of the close control, so long titles never run under them.
    engine::Object& title = *object.child(2);
    ui_parts::clearLabelLeft(title, handleLeft - ui_parts::kLabelInset);
    ui_parts::clearLabelRight(title, places::kSheetMargin + places::kControl);
    object.add<DesignForInventory>();
}

void buildItemPanels(GamePlayParts& parts) {
    GameController& game = parts.game;
    InventoryPanelSetup mainSetup =
        places::bandPanel("Panel - Inventory(Clone)", "MainInventory", InventoryKind::Ordinary,
                          kMainWidth, kMainHeight, "panel.inventory");
    mainSetup.side = places::kSheetMargin + places::kActionColumn;
    Inventory& main = buildInventoryPanel(parts.canvas, mainSetup);
    // The tabs stand beside it.
    main.object().get<InventorySheet>()->keepsEdgeByTabs = true;
    places::placeFromTop(main.object(), {places::kMainGrid, places::kGridTop});
    engine::Object& mainObject = main.object();
    // Children 3 and 4: the item action buttons in a column right of the grid, acting on the
    // item pressed last.
    engine::Button& use = ui_parts::iconButton(
        mainObject, "UseButton", "inventory.use", "Use", {},
        handlerOf(game, [](GameController& c) { c.HandleConsumeItems("Consume"); }));
    const engine::Vec2 actionSize{places::kActionColumn, places::kControl};
    places::pinToCorner(use.object(), {1, 1}, actionSize, {places::kSheetMargin, places::kHeader});
    engine::Button& remove = ui_parts::iconButton(
        mainObject, "DeleteButton", "inventory.delete", "Bin", {},
        handlerOf(game, [](GameController& c) { c.HandleConsumeItems("Delete"); }));
    places::pinToCorner(remove.object(), {1, 1}, actionSize,
                        {places::kSheetMargin, places::kHeader + places::kControl + places::kGap});
    // Hidden until a stack is pressed: pressing one shows what it allows.
    use.object().setActive(false);
    remove.object().setActive(false);
    // The portrait stands at the header's left end, before the handle.
    addPanelControls(main, places::kSheetMargin + places::kControl + places::kGap);
    // Under them, the split button a phone has instead of the split key; shown while the stack
    // pressed last can be split.
    engine::Button& split =
        ui_parts::iconButton(mainObject, kSplitButtonName, "inventory.split", "Split", {},
                             [&engine = mainObject.engine()] { SplitItem::splitSelected(engine); });
    places::pinToCorner(
        split.object(), {1, 1}, actionSize,
        {places::kSheetMargin, places::kHeader + 2 * (places::kControl + places::kGap)});
    split.object().setActive(false);
    engine::Image& portrait = gameplay_widgets::decoration(mainObject, "CharacterImage", {}, 1.0f);
    places::pinToCorner(portrait.object(), {0, 1}, {places::kControl, places::kControl},
                        {places::kSheetMargin, kHeaderInset});
    game.CharacterImage = portrait;

    Inventory& storage = buildInventoryPanel(
        parts.canvas, places::bandPanel("Panel - Storage", "Storage", InventoryKind::Ordinary,
                                        kStorageWidth, kStorageHeight, "panel.storage"));
    places::placeFromTop(storage.object(), {places::kLeftGrid, places::kGridTop});
    addPanelControls(storage, places::kSheetMargin);
}
