#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LoadingHintSource.h"

class TimeCounter;

// Drives the "MainMenu" scene: restores the setting widgets from the saved settings when the scene
// starts, starts a new game or continues the saved one behind a loading screen, and carries the
// handlers of the menu's controls and of the daily spin. The fields are wired by the scene; the
// implementation is split by concern into MainMenuController_<concern>.cpp (_start, _gameStart,
// _settings, _dialogs, _spin).
class MainMenuController : public engine::Behaviour, public LoadingHintSource {
public:
    // ---- Loading screen ----
    // Every picture of the resource folder "Loading", read when the scene starts.
    std::vector<std::shared_ptr<const engine::Sprite>> loadings;
    // The loading screen, inactive until a game is started, and its progress bar.
    engine::Ref<engine::Image> LoadingImage, LoadingFill;
    engine::Ref<engine::Text> HintTextLoading;
    // The hint number drawn for this visit, 1 to 4; drawn at creation (see LoadingHintSource).
    std::int32_t temp = 0;

    // ---- Panels and dialogs ----
    // The main panel: hidden while a dialog or the loading screen is up. Child 0 is the male
    // character preview, child 1 the female one.
    engine::Ref<engine::Object> CloseThings;
    engine::Ref<engine::Object> ExitDlg, Graphicdlg;
    // Ambient birds: active while sound is on and the volume is above 0.
    engine::Ref<engine::Object> BirdSound;

    // ---- Settings widgets ----
    engine::Ref<engine::Dropdown> dropdwn;           // graphics quality 0..5
    engine::Ref<engine::Dropdown> LanguageDropDown;  // by position in kLanguageFiles
    engine::Ref<engine::Slider> SoundHandler;        // 0 sound on, 1 off
    engine::Ref<engine::Slider> ControlHandler;      // 0 "Second", 1 "First"
    engine::Ref<engine::Slider> PickItemHandler;     // 0 "Mannual", 1 "Auto"
    engine::Ref<engine::Slider> Genderslider;        // 0 male, 1 female
    engine::Ref<engine::Slider> Volumeslider;        // music volume 0..1

    // ---- Daily spin ----
    engine::Ref<engine::Object> SpinDlg;
    // The wheel's six pictures, in the order of the rewards; the shown one is SpinChangeImage.
    std::vector<std::shared_ptr<const engine::Sprite>> SpinSprites;
    engine::Ref<engine::Image> SpinChangeImage;
    // Clickable only while a spin is allowed.
    engine::Ref<engine::Button> DailyRewardButton;
    // The countdown on this same object, fetched when the scene starts.
    engine::Ref<TimeCounter> Timeobj;
    // The male and the female character beside the wheel.
    engine::Ref<engine::Object> ModelDaily, ModelDaily1;
    // Steps done by the current spin.
    std::int32_t count = 0;

    // ---- Starting a game ----
    void NewGame();
    void LoadGame();

    // ---- Dialogs, links and clicks ----
    // "Open" opens the exit dialog, "Yes" quits, any other word closes the dialog.
    void OnExit(std::string_view action);
    // Only http and https addresses are opened (see AppServices::openAddress).
    void OnLink(std::string_view link);
    // "Open" shows the graphics dialog, any other word closes it.
    void onGraphicDlg(std::string_view action);
    void ButtonSounds();

    // ---- Settings ----
    // Switches sound by SoundHandler's position.
    void soundmange();
    // "On", "Off" or "Volume" (from Volumeslider); any other word does nothing.
    void SoundControl(std::string_view soundaction);
    // Applies the quality of the option entry just picked in dropdwn.
    void OnGraphicSetting();
    void OnControlSetting();
    void OnPickItemMode();
    void GenderHandler();
    void languageControl();

    // ---- Daily spin ----
    // "Open", "Close" or "Run"; any other word does nothing. "Run" is refused while the reward
    // button is unusable.
    void SpinRun(std::string_view task);
    // The spin: 40 steps of 0.05 s through random pictures; the last one is the reward.
    engine::Task SpinHandler();

    int loadingHintNumber() const override { return temp; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    // Deletes the saved game, keeping the settings and the daily reward state.
    void ResetAllData();
    // Shows loading hint `val` (1 to 4); any other number leaves the label as it is.
    void HintsLoading(std::int32_t val);
    // Applies the saved sound switch to the music, the birds and SoundHandler.
    void setGamePlaySound();
    // Loads the named scene, showing its progress on LoadingFill.
    engine::Task LoadingFun(std::string SceneName);

    // Shows the loading screen and loads "GamePlay" behind it.
    void startGamePlay();
    // The birds sing while sound is on and the saved volume is above 0.
    void refreshBirdSound();
    // Shows the preview of the saved gender (any other value leaves both previews alone).
    void showGenderPreview();
    void showLoadingPicture();
    void restoreQuality();
    void restoreVolume();
    void restoreSwitches();
    void restoreDailyRewardButton();
    bool spinAllowed() const;
    void openSpinDialog();
    void closeSpinDialog();
    void runSpin();
};
