// The dialogs that tell the player things: the task dialog, the mission story panel, the help
// pop-up, and the notification dialog with its eight notices (built over every other dialog).
#include <array>
#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/DialogLooks.h"
#include "content/scenes/gameplay/DialogSheet.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/NoticePlace.h"
#include "content/scenes/gameplay/SideFollowsHand.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameController.h"
#include "game/world/ProcessingStation.h"

using ui_parts::Area;

namespace {

using gameplay_widgets::pressable;

constexpr Area kWhole{{0, 0}, {1, 1}};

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

using dialog_sheet::at;
using dialog_sheet::kGap;
using dialog_sheet::kMargin;
using dialog_sheet::kRow;

constexpr engine::Vec2 kTaskSize{756, 300};
constexpr engine::Vec2 kStorySize{560, 260};
constexpr engine::Vec2 kHelpSize{440, 300};
// Entries stand two to a row under the full-width mission entry, each with a small icon.
constexpr float kEntriesWidth = 280;
constexpr float kEntryIcon = 36;

// The close control in a sheet's top-right corner.
Area closeCorner(engine::Vec2 size) {
    return at(size, size.x - kMargin - kRow, kGap, kRow, kRow);
}

Area entryAt(std::size_t i) {
    const float pairWidth = (kEntriesWidth - kGap) / 2;
    const std::size_t row = (i + 1) / 2;
    const float left = i == 0 ? 0 : (i % 2 == 1 ? 0 : pairWidth + kGap);
    const float width = i == 0 ? kEntriesWidth : pairWidth;
    constexpr engine::Vec2 kEntries{kEntriesWidth, 4 * kRow + 3 * kGap};
    return at(kEntries, left, static_cast<float>(row) * (kRow + kGap), width, kRow);
}

// Each tab and entry is pressed as the selected object, which the handlers read.
void buildTaskDialog(engine::Object& canvas, GameController& game) {
    const engine::Vec2 size = kTaskSize;
    engine::Object& dialog = dialog_sheet::sheet(canvas, "TaskDlg", size);
    game.TaskDlg = dialog;
    engine::Object& tabs =
        ui_parts::area(dialog, "TaskTabs", at(size, kMargin, kGap, kEntriesWidth, kRow));
    const auto pickTab = handlerOf(game, [](GameController& c) { c.MissionTaskbutton(); });
    gameplay_widgets::highlightedButton(tabs, "Mission", "dialog.task.tabMission",
                                        {{0, 0}, {0.485f, 1}}, pickTab, true);
    gameplay_widgets::highlightedButton(tabs, "DailyTask", "dialog.task.tabDaily",
                                        {{0.515f, 0}, {1, 1}}, pickTab);

    const float below = kGap + kRow + kGap;
    engine::Object& entries = ui_parts::area(
        dialog, "Entries", at(size, kMargin, below, kEntriesWidth, 4 * kRow + 3 * kGap));
    const auto pickEntry = handlerOf(game, [](GameController& c) { c.DetailTaskHandler(); });
    for (std::size_t i = 0; i < kTaskEntries.size(); ++i) {
        const Area place = entryAt(i);
        engine::Object& entry = pressable(entries, kTaskEntries[i].name, place, pickEntry);
        const float width = (place.max.x - place.min.x) * kEntriesWidth;
        const float iconShare = kEntryIcon / width;
        // The resources show their item's picture; the mission entry a plain mark.
        const Area icon{{0.04f, 0.125f}, {0.04f + iconShare, 0.875f}};
        if (i == 0)
            gameplay_widgets::drawnDecoration(entry, "Icon", icon, theme::sign("Scroll"));
        else
            gameplay_widgets::drawnDecoration(entry, "Icon", icon,
                                              "Icons/" + std::string(kTaskEntries[i].name));
        // The dialog opens on the mission's page, so its entry starts out chosen.
        gameplay_widgets::highlight(entry, i == 0);
        engine::Text& words =
            ui_parts::label(entry, "Text", kTaskEntries[i].key, {{0.08f + iconShare, 0}, {1, 1}});
        // Off the entry's right rim.
        auto& wordsRect = *words.object().get<engine::RectTransform>();
        wordsRect.setSizeDelta({-ui_parts::kLabelInset, 0});
        wordsRect.setAnchoredPosition({-ui_parts::kLabelInset / 2, 0});
    }
    // The mission's page and a resource's help, one above the other beside the entries.
    const float textLeft = kMargin + kEntriesWidth + 2 * kGap;
    const float textWidth = size.x - textLeft - kMargin;
    constexpr float kMissionTextHeight = 112;
    game.MissionTextDescription = gameplay_widgets::valueText(
        dialog, "MissionTextDescription", at(size, textLeft, below, textWidth, kMissionTextHeight));
    const float detailTop = below + kMissionTextHeight + kGap;
    engine::Object& detail =
        ui_parts::area(dialog, "ResourceDetail",
                       at(size, textLeft, detailTop, textWidth, size.y - detailTop - kMargin));
    game.TaskTextDescription = gameplay_widgets::valueText(detail, "TaskTextDescription", kWhole);
    ui_parts::label(dialog, "Title", "dialog.task.title",
                    at(size, textLeft, kGap, textWidth - kRow - kGap, kRow))
        .setFontSize(dialog_sheet::kTitleFontSize);
    game.MissionTextDescription->setColor(theme::kInk);
    game.TaskTextDescription->setColor(theme::kInk);
    ui_parts::iconButton(dialog, "CloseTask", "", "Close", closeCorner(size),
                         handlerOf(game, [](GameController& c) { c.TaskDialougFun("Close"); }),
                         theme::Face::Round);
}

// Pins `child` to the sheet's top (or bottom) edge: `size` units, `inset` in from that edge's
// middle, so it keeps its place as the sheet grows to fit its text.
void pinToEdge(engine::Object& child, float edge, engine::Vec2 size, float inset) {
    auto& rect = *child.get<engine::RectTransform>();
    rect.setAnchors({0.5f, edge}, {0.5f, edge});
    rect.setPivot({0.5f, edge});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition({0, edge > 0 ? -inset : inset});
}

void buildStoryPanel(engine::Object& canvas, GameController& game) {
    const engine::Vec2 size = kStorySize;
    // Play may go on under the story (it is shown at every start), so its shade only dims.
    engine::Object& story = dialog_sheet::sheet(canvas, "StoryPannel", size, false);
    dialog_sheet::title(story, size, "dialog.story.title");
    pinToEdge(*story.find("Title"), 1, {size.x - 2 * kMargin, dialog_sheet::kTitleHeight}, kGap);
    // The mission's story: its key is picked by the label's name when the scene starts. It
    // fills the sheet between the title and the button, and the sheet grows to hold it.
    const float textTop = kGap + dialog_sheet::kTitleHeight + kGap;
    const float textBottom = kMargin + kRow + kGap;
    engine::Text& text = ui_parts::label(story, "StoryDetailText", "", kWhole);
    auto& textRect = *text.object().get<engine::RectTransform>();
    textRect.setSizeDelta({-2 * kMargin, -(textTop + textBottom)});
    textRect.setAnchoredPosition({0, (textBottom - textTop) / 2});
    game.StoryPannelText = text;
    // The way on reads as one: a wooden button with the forward arrow.
    constexpr float kContinueWidth = 200;
    engine::Button& go =
        ui_parts::iconButton(story, "SkipButton", "dialog.story.continue", "Continue", {},
                             handlerOf(game, [](GameController& c) { c.GernericFun("Skip"); }));
    pinToEdge(go.object(), 0, {kContinueWidth, kRow}, kMargin);
    auto& fit = story.add<SheetFitsText>();
    fit.text = text;
    fit.textWidth = size.x - 2 * kMargin;
    fit.around = textTop + textBottom;
    fit.least = 170;
    fit.most = 310;
    game.StoryPannel = story;
}

void buildHelpDialog(engine::Object& canvas, GameController& game) {
    const engine::Vec2 size = kHelpSize;
    // It also pops up at an item's first pick-up, in the middle of play, which goes on around and
    // under it: only its close control takes a tap.
    engine::Object& help = dialog_sheet::sheet(canvas, "HelpDialoug", size, false);
    help.get<engine::Image>()->setRaycastTarget(false);
    ui_parts::label(
        help, "Title", "dialog.help.title",
        at(size, kMargin + kRow + kGap, kGap, size.x - 2 * (kMargin + kRow + kGap), kRow))
        .setFontSize(dialog_sheet::kTitleFontSize);
    constexpr float kPicture = 112;
    const float pictureTop = kGap + kRow + kGap;
    game.HelpImage = gameplay_widgets::decoration(
        help, "HelpImage", at(size, (size.x - kPicture) / 2, pictureTop, kPicture, kPicture), 1.0f);
    // Filled by the resource entry that opened it; a label of its own would overwrite that.
    const float textTop = pictureTop + kPicture + kGap;
    game.HelpText = gameplay_widgets::valueText(
        help, "HelpText",
        at(size, kMargin, textTop, size.x - 2 * kMargin, size.y - textTop - kMargin));
    game.HelpText->setColor(theme::kInk);
    // The sheet reaches under the task button's corner: the close control keeps to the other.
    ui_parts::iconButton(help, "CloseHelp", "", "Close", closeCorner(size),
                         gameplay_widgets::hide(help), theme::Face::Round)
        .object()
        .add<SideFollowsHand>();
    game.HelpDialoug = help;
}

// The station whose done notice this is, or null.
ProcessingStation* stationOfDoneNotice(const GamePlayParts& parts, std::size_t notice) {
    for (const engine::Object* object :
         {parts.island.campfire.get(), parts.island.tanningRack.get()}) {
        auto* station = object ? object->get<ProcessingStation>() : nullptr;
        if (station && station->productNotice() == notice)
            return station;
    }
    return nullptr;
}

}  // namespace

void buildInfoDialogs(GamePlayParts& parts) {
    buildTaskDialog(parts.canvas, parts.game);
    buildStoryPanel(parts.canvas, parts.game);
    buildHelpDialog(parts.canvas, parts.game);
}

void buildNotifications(GamePlayParts& parts) {
    engine::Object& canvas = parts.canvas;
    GameController& game = parts.game;
    // The dialog is only where the notices stand; each notice is a note of its own with a
    // picture of what it is about. They stand along the top edge between the vitals and the view
    // controls, over no panel's rows, recipe page or control, and left of where the sheets keep
    // their close control; over the pause dialog's rewards while it is open.
    engine::Image& holder = gameplay_widgets::decoration(canvas, "Notification", {}, 0.1f);
    holder.setColor(engine::Color::clear());
    engine::Object& dialog = holder.object();
    auto& place = dialog.add<NoticePlace>();
    place.rest = {{0.5f, 1}, {0, -4}, {300, 58}};
    gameplay_widgets::pin(dialog, place.rest);
    place.dialog = game.PasueDlg;
    if (engine::Object* pause = game.PasueDlg.get())
        place.place = pause->find("NoticePlace");
    dialog.setActive(false);
    // What each notice shows beside its words.
    const std::array<std::string, 7> kNoticePictures = {std::string(theme::kCrossMark),
                                                        std::string(theme::kTickMark),
                                                        std::string(theme::kTickMark),
                                                        std::string(kRecipePictureFolder) + "Axe",
                                                        "Icons/CookedMeat",
                                                        "Icons/Leather",
                                                        std::string(theme::kLockMark)};
    constexpr float kPicture = 36;
    // `rim` units kept off the note's top and bottom edges.
    const auto besidePicture = [](engine::Object& label, ui_parts::Area area, float rim) {
        auto& rect = *label.get<engine::RectTransform>();
        rect.setAnchors(area.min, area.max);
        rect.setSizeDelta({-(kPicture + 24), -2 * rim});
        rect.setAnchoredPosition({(kPicture + 8) / 2, 0});
    };
    for (std::size_t k = 0; k < kNoticeKeys.size(); ++k) {
        engine::Object& notice =
            gameplay_widgets::notice(dialog, "Notice" + std::to_string(k), kNoticeKeys[k], kWhole);
        engine::Image& picture =
            gameplay_widgets::drawnDecoration(notice, "Picture", {}, kNoticePictures[k]);
        gameplay_widgets::pin(picture.object(), {{0, 0.5f}, {12, 0}, {kPicture, kPicture}});
        engine::Object& words = *notice.find("Text");
        ProcessingStation* station = stationOfDoneNotice(parts, k);
        if (k != GameController::ItemCrafted && !station) {
            // Two lines of the largest text keep the label margin off the note's edges.
            besidePicture(words, kWhole, ui_parts::kLabelInset);
            continue;
        }
        // The crafted and the stations' notices also name what was made, under their words.
        besidePicture(words, {{0, 0.5f}, {1, 1}}, 0);
        engine::Text& made = gameplay_widgets::valueText(notice, "Gained", {});
        made.setColor(theme::kLeafDeep);
        besidePicture(made.object(), {{0, 0}, {1, 0.5f}}, 0);
        if (station) {
            auto& look = notice.add<ProducedLook>();
            look.station = station;
            look.words = made;
            continue;
        }
        auto& look = notice.add<CraftedLook>();
        look.game = game;
        look.words = made;
        look.picture = picture;
    }
    engine::Image& general = gameplay_widgets::decoration(dialog, "Notice7", kWhole, 1);
    theme::dressSliced(general, theme::kPillFace);
    general.object().setActive(false);
    game.NotifcationText = gameplay_widgets::valueText(general.object(), "NotifcationText", kWhole);
    game.NotifcationText->setColor(theme::kInk);
    game.ItemCraftNotificationdlg = dialog;
}
