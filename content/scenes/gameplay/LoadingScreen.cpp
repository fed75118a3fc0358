// On top of everything: the cover the result dialogs show for a moment when they open, and the
// loading screen of the scene changes with its hint and progress bar.
#include <string>

#include "content/scenes/SharpLoadingPicture.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/CoverProgress.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/FailedDlg.h"
#include "game/dialogs/LoadingScreenADS.h"
#include "game/dialogs/PauseCompleteDlg.h"
#include "game/gameplay/GameController.h"

namespace {

constexpr ui_parts::Area kWhole{{0, 0}, {1, 1}};

// A progress bar's track `name` + "Bar" with its fill `name` + "Fill", which is returned.
engine::Image& progressBar(engine::Object& parent, const std::string& name, ui_parts::Area at) {
    engine::Image& track = gameplay_widgets::decoration(parent, name + "Bar", at, 0.3f);
    theme::dressSliced(track, theme::kTrackFace);
    return ui_parts::loadingFill(track.object(), name + "Fill", kWhole);
}

// The dialogs' cover reads as a short wait, not a frozen screen: "Loading..." over a bar that
// fills in the cover's time. It stays a picture that takes every tap.
void coverProgress(engine::Object& cover) {
    engine::Image& plate = ui_parts::loadingPlate(cover, "TextPlate", {});
    gameplay_widgets::pin(plate.object(), {{0.5f, 0}, {0, 24}, {360, 72}});
    ui_parts::label(plate.object(), "LoadingLabel", "loading.text", {{0, 0.5f}, {1, 0.95f}})
        .setColor(ui_parts::kOnPlateText);
    auto& fills = cover.add<CoverProgress>();
    fills.fill = progressBar(plate.object(), "Cover", {{0.06f, 0.12f}, {0.94f, 0.44f}});
}

void coverDialogs(engine::Object& canvas, GameController& game, engine::Object& cover) {
    for (const engine::Ref<engine::Object>& dialog : {game.TaskDoneDlg, game.PasueDlg})
        dialog->get<PauseCompleteDlg>()->Loading = cover;
    canvas.find("FailedDlg")->get<FailedDlg>()->Loading = cover;
}

}  // namespace

void buildLoadingScreen(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& cover = ui_parts::picture(parts.canvas, "Loading", kWhole, 1.0f).object();
    cover.add<SharpLoadingPicture>();
    coverProgress(cover);
    cover.setActive(false);
    coverDialogs(parts.canvas, game, cover);

    engine::Image& screen = ui_parts::picture(parts.canvas, "LoadingImage", kWhole, 1.0f);
    engine::Object& object = screen.object();
    object.add<SharpLoadingPicture>();
    // The hint and the progress stand on a plate, to read over any of the pictures.
    ui_parts::loadingPlate(object, "TextPlate", {{0.06f, 0.03f}, {0.94f, 0.35f}});
    // The hint drawn for this loading: its key is picked by the label's name when shown.
    engine::Text& hint = ui_parts::label(object, "HintText", "", {{0.1f, 0.2f}, {0.9f, 0.32f}});
    hint.setColor(ui_parts::kOnPlateText);
    game.HintTextLoading = hint;
    ui_parts::label(object, "LoadingLabel", "loading.text", {{0.4f, 0.12f}, {0.6f, 0.18f}})
        .setColor(ui_parts::kOnPlateText);
    engine::Image& fill = progressBar(object, "Loading", {{0.1f, 0.05f}, {0.9f, 0.11f}});
    ui_parts::loadingTitle(object);
    game.LoadingFill = fill;
    game.LoadingImage = screen;
    object.add<LoadingScreenADS>();
    object.setActive(false);
}
