// The screens around play: the first-run consent, the main menu, and the dialogs and scene
// changes of the gameplay scene.

#include "content/scenes/SceneNames.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "game/core/SavedKeys.h"
#include "runner/ScriptInput.h"
#include "runner/autoplay/Bot.h"

namespace {

// Frames to wait while a scene loads or a hand-over fades out.
constexpr std::uint64_t kSceneWaitFrames = 10;

}  // namespace

bool Bot::shown(std::string_view path) {
    std::string unused;
    const engine::Object* object = engine::findObjectByPath(session_.engine(), path, unused);
    return object && object->activeInHierarchy();
}

StepOutcome Bot::tapNamed(std::string_view path) {
    return tapObject(session_, path, engine::PointerButton::Primary);
}

bool Bot::handleScreens() {
    engine::Engine& engine = session_.engine();
    const std::string scene = engine.activeScene().name();
    StepOutcome outcome;
    if (scene == kFirstRunScene && shown("PrivcyDlg")) {
        outcome = tapNamed("AcceptButton");
    } else if (scene == kMainMenuScene && shown("NewGameButton") && !shown("LoadingImage")) {
        // Pick-ups are taken by walking over them, as the settings allow.
        if (!menuSetUp_) {
            menuSetUp_ = true;
            for (const char* control :
                 {"SettingsButton", "PickItemHandler/Auto", "Graphicdlg/CloseButton"}) {
                if (outcome = tapNamed(control); !outcome.ok())
                    break;
            }
        }
        if (outcome.ok())
            outcome =
                tapNamed(saved_keys::has(engine.prefs(), saved_keys::Mission) ? "ContinueButton"
                                                                              : "NewGameButton");
    } else if (scene != kGamePlayScene || shown("Fadebackground") || shown("LoadingImage")) {
        outcome = session_.runFrames(kSceneWaitFrames);
    } else if (shown("TaskDoneDlg")) {
        outcome = tapNamed("TaskDoneDlg/NextButton");
    } else if (shown("FailedDlg")) {
        outcome = tapNamed("FailedDlg/RetryButton");
    } else if (shown("StoryPannel")) {
        outcome = tapNamed("SkipButton");
    } else if (shown("HelpDialoug")) {
        // A resource's first pick-up explains it over the middle of the screen, where the
        // panels' controls are; a player reads it and closes it.
        outcome = tapNamed("HelpDialoug/CloseHelp");
    } else {
        return false;
    }
    if (!outcome.ok()) {
        note(outcome);
        session_.runFrames(kSceneWaitFrames);
    }
    return true;
}
