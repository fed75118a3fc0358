// The dialogs that tell the player things: the notification dialog with its eight notices, the
// task dialog, the mission story panel, the help pop-up and the rating dialog.
#include <array>
#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameController.h"

using ui_parts::Area;

namespace {

using gameplay_widgets::pressable;

constexpr Area kWhole{{0, 0}, {1, 1}};
constexpr Area kCloseCorner{{0.86f, 0.88f}, {0.98f, 0.98f}};

// In the order of the controller's notices; the last one shows the controller's own text.
constexpr std::array<const char*, 7> kNoticeKeys = {
    "notice.notEnoughMaterials",  "notice.toolAlreadyOwned", "notice.alreadyBuilt",
    "notice.itemCrafted",         "notice.meatCooked",       "notice.leatherMade",
    "notice.clothesNotAvailable",
};

// The task dialog's entries, child order; the resources match the help texts by name.
struct TaskEntry {
    const char* name;
    const char* key;
};
constexpr std::array<TaskEntry, 7> kTaskEntries = {{
    {"Mission", "dialog.task.currentMission"},
    {"Apple", "dialog.task.apple"},
    {"Coconut", "dialog.task.coconut"},
    {"Fiber", "dialog.task.fiber"},
    {"Metal", "dialog.task.metal"},
    {"Stone", "dialog.task.stone"},
    {"Wood", "dialog.task.wood"},
}};

engine::Object& dialogPanel(engine::Object& canvas, std::string name, Area at) {
    engine::Object& panel =
        ui_parts::picture(canvas, std::move(name), at, ui_parts::kPanelGrey).object();
    panel.setActive(false);
    return panel;
}

void buildNotifications(engine::Object& canvas, GameController& game) {
    engine::Object& dialog =
        gameplay_widgets::decoration(canvas, "Notification", {{0.3f, 0.45f}, {0.7f, 0.6f}}, 0.1f)
            .object();
    dialog.setActive(false);
    for (std::size_t k = 0; k < kNoticeKeys.size(); ++k)
        gameplay_widgets::notice(dialog, "Notice" + std::to_string(k), kNoticeKeys[k], kWhole);
    engine::Object& general =
        gameplay_widgets::decoration(dialog, "Notice7", kWhole, ui_parts::kPanelGrey).object();
    general.setActive(false);
    game.NotifcationText = gameplay_widgets::valueText(general, "NotifcationText", kWhole);
    game.ItemCraftNotificationdlg = dialog;
}

// Each tab and entry is pressed as the selected object, which the handlers read.
void buildTaskDialog(engine::Object& canvas, GameController& game) {
    engine::Object& dialog = dialogPanel(canvas, "TaskDlg", {{0.1f, 0.1f}, {0.9f, 0.9f}});
    game.TaskDlg = dialog;
    engine::Object& tabs = ui_parts::area(dialog, "TaskTabs", {{0.02f, 0.86f}, {0.5f, 0.98f}});
    const auto pickTab = handlerOf(game, [](GameController& c) { c.MissionTaskbutton(); });
    gameplay_widgets::highlightedButton(tabs, "Mission", "dialog.task.tabMission",
                                        {{0, 0}, {0.48f, 1}}, pickTab, true);
    gameplay_widgets::highlightedButton(tabs, "DailyTask", "dialog.task.tabDaily",
                                        {{0.52f, 0}, {1, 1}}, pickTab);

    engine::Object& entries = ui_parts::area(dialog, "Entries", {{0.02f, 0.05f}, {0.35f, 0.84f}});
    const auto pickEntry = handlerOf(game, [](GameController& c) { c.DetailTaskHandler(); });
    for (std::size_t i = 0; i < kTaskEntries.size(); ++i) {
        const float top = 1 - 0.14f * static_cast<float>(i);
        engine::Object& entry =
            pressable(entries, kTaskEntries[i].name, {{0, top - 0.13f}, {1, top}}, pickEntry);
        gameplay_widgets::decoration(entry, "Icon", {{0, 0}, {0.25f, 1}}, 0.6f);
        gameplay_widgets::highlight(entry, false);
        ui_parts::label(entry, "Text", kTaskEntries[i].key, {{0.3f, 0}, {1, 1}});
    }
    game.MissionTextDescription = gameplay_widgets::valueText(dialog, "MissionTextDescription",
                                                              {{0.4f, 0.5f}, {0.98f, 0.84f}});
    engine::Object& detail =
        ui_parts::area(dialog, "ResourceDetail", {{0.4f, 0.05f}, {0.98f, 0.45f}});
    game.TaskTextDescription = gameplay_widgets::valueText(detail, "TaskTextDescription", kWhole);
    ui_parts::label(dialog, "Title", "dialog.task.title", {{0.5f, 0.88f}, {0.84f, 0.98f}});
    ui_parts::button(dialog, "CloseTask", "common.close", kCloseCorner,
                     handlerOf(game, [](GameController& c) { c.TaskDialougFun("Close"); }));
}

void buildStoryPanel(engine::Object& canvas, GameController& game) {
    engine::Object& story = dialogPanel(canvas, "StoryPannel", {{0.15f, 0.2f}, {0.85f, 0.8f}});
    ui_parts::label(story, "Title", "dialog.story.title", {{0.05f, 0.82f}, {0.95f, 0.98f}});
    // The mission's story: its key is picked by the label's name when the scene starts.
    game.StoryPannelText =
        ui_parts::label(story, "StoryDetailText", "", {{0.05f, 0.25f}, {0.95f, 0.8f}});
    ui_parts::button(story, "SkipButton", "dialog.story.skip", {{0.35f, 0.04f}, {0.65f, 0.2f}},
                     handlerOf(game, [](GameController& c) { c.GernericFun("Skip"); }));
    game.StoryPannel = story;
}

void buildHelpDialog(engine::Object& canvas, GameController& game) {
    engine::Object& help = dialogPanel(canvas, "HelpDialoug", {{0.25f, 0.2f}, {0.75f, 0.8f}});
    ui_parts::label(help, "Title", "dialog.help.title", {{0.05f, 0.84f}, {0.8f, 0.98f}});
    game.HelpImage =
        gameplay_widgets::decoration(help, "HelpImage", {{0.35f, 0.45f}, {0.65f, 0.82f}}, 1.0f);
    // Filled by the resource entry that opened it; a label of its own would overwrite that.
    game.HelpText = gameplay_widgets::valueText(help, "HelpText", {{0.05f, 0.05f}, {0.95f, 0.42f}});
    ui_parts::button(help, "CloseHelp", "common.close", kCloseCorner, gameplay_widgets::hide(help));
    game.HelpDialoug = help;
}

void buildRateDialog(engine::Object& canvas, GameController& game) {
    engine::Object& rate = dialogPanel(canvas, "RateUsDialoug", {{0.3f, 0.3f}, {0.7f, 0.7f}});
    ui_parts::label(rate, "Title", "dialog.rate.title", {{0.05f, 0.75f}, {0.95f, 0.95f}});
    ui_parts::label(rate, "Text", "dialog.rate.text", {{0.05f, 0.35f}, {0.95f, 0.72f}});
    ui_parts::button(rate, "RateNow", "dialog.rate.rateNow", {{0.05f, 0.05f}, {0.45f, 0.28f}},
                     handlerOf(game, [](GameController& c) { c.RateUsHandler(); }));
    ui_parts::button(rate, "Later", "dialog.rate.later", {{0.55f, 0.05f}, {0.95f, 0.28f}},
                     handlerOf(game, [](GameController& c) { c.Rate(); }));
    game.RateUsDialoug = rate;
}

}  // namespace

void buildInfoDialogs(GamePlayParts& parts) {
    buildTaskDialog(parts.canvas, parts.game);
    buildStoryPanel(parts.canvas, parts.game);
    buildHelpDialog(parts.canvas, parts.game);
    buildRateDialog(parts.canvas, parts.game);
    buildNotifications(parts.canvas, parts.game);
}
