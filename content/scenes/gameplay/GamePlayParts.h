#pragma once

#include "content/scenes/island/Island.h"
#include "engine/core/Math.h"

class GameController;
class Inventory;

namespace engine {
class Object;
}

// The canvases' reference size; anchors place everything as fractions of it.
inline constexpr engine::Vec2 kGamePlayScreenSize{1280, 720};

// What each piece of the gameplay canvas is built against: the controller whose fields it
// sets, the canvas it goes under and the world it points at.
struct GamePlayParts {
    GameController& game;
    engine::Object& canvas;
    const Island& island;
};

// The pieces, in the canvas's child order: the main inventory and storage panels (children 0
// and 1), the crafting dialog (2), the tab bar (3), the player's kit panels (equipment, crafting
// grid), the dialogs, the notices over them, the tooltip and dragging container, and the loading
// screen on top of everything. The hotbar, the heads-up display and the touch controls are canvases
// of their own below it, so open panels and dialogs cover them.
void buildItemPanels(GamePlayParts& parts);
// The close control, the handle that drags the panel about and the panel's restyling, which
// every free-standing panel has (after the children the rules reach by index). The handle
// starts at `handleLeft` from the sheet's left edge.
void addPanelControls(Inventory& panel, float handleLeft);
void buildCraftDialog(GamePlayParts& parts);
void buildTabBar(GamePlayParts& parts);
void buildKitPanels(GamePlayParts& parts);
void buildHud(GamePlayParts& parts);
void buildTouchControls(GamePlayParts& parts);
// After the touch controls, so theirs stay the heads-up display's first children.
void buildVitals(GamePlayParts& parts);
void buildInfoDialogs(GamePlayParts& parts);
void buildResultDialogs(GamePlayParts& parts);
void buildPauseDialog(GamePlayParts& parts);
void buildNotifications(GamePlayParts& parts);
void buildPointerLayer(GamePlayParts& parts);
void buildLoadingScreen(GamePlayParts& parts);
// The options page over everything, and the pause dialog's button that opens it.
void buildPauseOptions(GamePlayParts& parts);
// The words beside the hint chain's glow, last on the heads-up display.
void buildHintCallout(GamePlayParts& parts);
void buildStationProgress(GamePlayParts& parts);
