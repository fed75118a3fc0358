#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class Object;
class Scene;
class Text;
}  // namespace engine
class MainMenuController;
class TimeCounter;

// What the main menu's builder hands back, for the code that drives it.
struct MainMenuScreen {
    engine::Ref<MainMenuController> menu;
    engine::Ref<TimeCounter> countdown;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Object> malePreview, femalePreview;
};

// "MainMenu": the main panel "CloseThings" (character previews, gender switch, the game, settings,
// daily reward, exit and link buttons, the countdown), the settings dialog "Graphicdlg", the exit
// dialog "ExitDlg", the spin dialog "SpinDlg" and the loading screen "LoadingImage". The menu's
// controller, its countdown and the daily reward clock sit on objects of their own.
MainMenuScreen buildMainMenu(engine::Scene& scene);

// The dialogs and the loading screen, under the menu's canvas
// (game/frontend/MainMenuController_dialogs.cpp).
void buildSettingsDialog(engine::Object& canvas, MainMenuController& m);
void buildExitDialog(engine::Object& canvas, MainMenuController& m);
void buildSpinDialog(engine::Object& canvas, MainMenuController& m);
void buildLoadingScreen(engine::Object& canvas, MainMenuController& m);
// The options page over everything, and the settings dialog's button that opens it.
void buildSettingsOptionsButton(engine::Object& canvas, MainMenuController& m);
// Export, import and the good saves, over everything, opened from the settings dialog
// (SaveFileDialogs.cpp).
void buildSaveFileDialogs(engine::Object& canvas, MainMenuController& m);
