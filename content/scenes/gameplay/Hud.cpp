// The heads-up display "Canvess", a canvas under the main one: the task button with the mission
// text, the sliding bar, the minimap and the gathering notices "WoodCut"; and the tutorial arrows,
// which go on the main canvas.
#include <cmath>

#include "content/scenes/Handlers.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/HudLooks.h"
#include "content/scenes/gameplay/HudOptionsView.h"
#include "content/scenes/gameplay/MinimapView.h"
#include "content/scenes/gameplay/PanelPlaces.h"
#include "content/scenes/gameplay/SideFollowsHand.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/gameplay/GameController.h"
#include "game/world/CameraLens.h"

using ui_parts::Area;

namespace {

using gameplay_widgets::pressable;

using gameplay_widgets::Pin;
using gameplay_widgets::pinnedArea;

constexpr float kSide = gameplay_widgets::kHudSide;
// Canvas units from the screen's top.
constexpr float kTop = 8;
// Under the vitals, which take the top-left corner.
// Tall enough for two lines of the longest mission text under its title.
constexpr Pin kTaskButtonAt{{0, 1}, {kSide, -88}, {232, 64}};
// The card's title and task text keep clear of its frame.
constexpr float kCardInset = 10, kCardTitle = 22;
constexpr Pin kMinimapAt{{0, 1}, {kSide, gameplay_widgets::kMinimapRowTop}, {100, 76}};
// Top right: the bar's toggle, and below it the bar's body with pause and crafting.
constexpr Pin kBarAt{{1, 1}, {-kSide, -kTop}, {48, 156}};
constexpr Pin kBarHolderAt{{1, 1}, {0, 0}, {48, 48}};
constexpr Pin kBarBodyAt{{1, 1}, {0, -54}, {48, 102}};
constexpr Pin kNoticesAt{{0.5f, 1}, {0, -kTop}, {240, 40}};

void buildTaskButton(engine::Object& hud, GameController& game) {
    engine::Object& face =
        pressable(hud, "TaskButton", {{0, 0}, {1, 1}},
                  handlerOf(game, [](GameController& c) { c.TaskDialougFun("Open"); }));
    gameplay_widgets::pin(face, kTaskButtonAt);
    engine::Text& title = ui_parts::label(face, "Title", "hud.task", {});
    title.setColor(theme::kWoodDark);
    const engine::Vec2 card = kTaskButtonAt.size;
    gameplay_widgets::pin(title.object(),
                          {{0, 1}, {kCardInset, -2}, {card.x - 2 * kCardInset, kCardTitle}});
    // The mission's task text: its key is picked by the label's name when the scene starts.
    engine::Text& task = ui_parts::label(face, "MissionButtonText", "", {});
    gameplay_widgets::pin(
        task.object(),
        {{0, 0}, {kCardInset, 5}, {card.x - 2 * kCardInset, card.y - kCardTitle - 5}});
    game.MissionTextButton = task;
}

// The bar slides its body in and out; child 1 holds the arrow the controller flips.
void buildBar(engine::Object& hud, GameController& game) {
    engine::Object& bar = pinnedArea(hud, "Bar", kBarAt);
    game.OpenBar = bar.add<engine::Animator>();
    engine::Object& body = pinnedArea(bar, "BarBody", kBarBodyAt);
    engine::Object& pause = gameplay_widgets::roundButton(
        body, "PauseButton", "Pause",
        handlerOf(game, [](GameController& c) { c.GernericFun("Pause"); }));
    gameplay_widgets::pin(pause, {{1, 1}, {0, 0}, {48, 48}});
    engine::Object& craft = gameplay_widgets::roundButton(
        body, "CraftingButton", "Hammer",
        handlerOf(game, [](GameController& c) { c.CraftPanelActive(); }));
    gameplay_widgets::pin(craft, {{1, 1}, {0, -54}, {48, 48}});
    engine::Object& holder = gameplay_widgets::roundButton(
        bar, "BarHolder", "", handlerOf(game, [](GameController& c) { c.BarController(); }));
    gameplay_widgets::pin(holder, kBarHolderAt);
    // The controller flips the arrow as the bar opens and closes: pointing the way the body goes,
    // out towards the screen's edge while it is open, as it starts. Its picture is mirrored with
    // the hand's layout, which moves the bar to the other edge.
    engine::Object& arrow = ui_parts::area(holder, "BarArrow", {{0.28f, 0.25f}, {0.72f, 0.75f}});
    arrow.transform().setLocalScale({-1, 1, 1});
    gameplay_widgets::drawnDecoration(arrow, "Picture", {{0, 0}, {1, 1}}, kBarArrowPicture)
        .object()
        .add<SideFollowsHand>()
        .mirrorsDrawing = true;
    auto& slide = bar.add<BarSlide>();
    slide.bar = *game.OpenBar;
    slide.body = body;
}

// The looking-down camera of the island's scenery.
const CameraLens* minimapCamera(const engine::Scene& scene) {
    const CameraLens* found = nullptr;
    scene.visit([&found](engine::Object& o) {
        if (const auto* lens = o.get<CameraLens>(); lens && lens->orthographic)
            found = lens;
        return found != nullptr;
    });
    return found;
}

// A framed card like the task card above it, holding the open sea in a rounded window (its rim
// darker, its middle lighter); the renderer draws the island with its shallows and the markers on
// the sea.
constexpr float kMapFrame = 5;
constexpr engine::Color kSeaTint{0.36f, 0.74f, 1, 1};
void buildMinimap(engine::Object& hud) {
    engine::Image& plate = ui_parts::picture(hud, "Minimap", {{0, 0}, {1, 1}}, 1);
    gameplay_widgets::pin(plate.object(), kMinimapAt);
    theme::dressSliced(plate, theme::kCardFace);
    plate.setRaycastTarget(false);
    engine::Image& sea = gameplay_widgets::decoration(plate.object(), "Sea", {{0, 0}, {1, 1}}, 1);
    theme::dressSliced(sea, theme::kSlotFace);
    sea.setColor(kSeaTint);
    sea.object().get<engine::RectTransform>()->setSizeDelta({-2 * kMapFrame, -2 * kMapFrame});
    sea.object().add<MinimapView>().camera = minimapCamera(hud.scene());
}

// The tutorial's arrows point at what to use next: the picture points rightwards, turned by
// `turn` (radians, anticlockwise) so its tip stands just short of `tip`, from the canvas's top
// middle.
constexpr engine::Vec2 kArrowSize{36, 32};
engine::Object& tutorialArrow(engine::Object& canvas, std::string name, engine::Vec2 tip,
                              float turn) {
    engine::Image& arrow = gameplay_widgets::decoration(canvas, std::move(name), {}, 1.0f);
    arrow.setSprite(canvas.engine().resources().loadSprite(kTutorialArrowPicture));
    arrow.setRotation(turn);
    const engine::Vec2 towards{std::cos(turn), std::sin(turn)};
    const engine::Vec2 middle = tip - towards * (kArrowSize.x / 2 + 2);
    panel_places::boxFromTop(arrow.object(), middle - kArrowSize * 0.5f, kArrowSize);
    arrow.object().setActive(false);
    return arrow.object();
}

// Each gathering notice is a note with the resource's picture that floats up: "+1 Wood (6)".
void buildGatheringNotices(engine::Object& hud, GameController& game) {
    engine::Object& notices = pinnedArea(hud, "WoodCut", kNoticesAt);
    struct Gathered {
        const char* name;
        const char* item;
        int amount;
    };
    // What each hit gives: a tree's wood, a rock's two stones, a palm's four coconuts.
    constexpr Gathered kGathered[] = {
        {"WoodNotice", "Wood", 1}, {"StoneNotice", "Stone", 2}, {"CoconutNotice", "Coconut", 4}};
    for (const Gathered& g : kGathered) {
        engine::Image& pill = gameplay_widgets::decoration(notices, g.name, {{0, 0}, {1, 1}}, 1);
        theme::dressSliced(pill, theme::kPillFace);
        engine::Object& notice = pill.object();
        gameplay_widgets::drawnDecoration(notice, "Picture", {}, "Icons/" + std::string(g.item));
        gameplay_widgets::pin(*notice.find("Picture"), {{0, 0.5f}, {10, 1}, {28, 28}});
        engine::Text& words = gameplay_widgets::valueText(notice, "Text", {{0, 0}, {1, 1}});
        words.setColor(theme::kInk);
        auto& wordsRect = *words.object().get<engine::RectTransform>();
        wordsRect.setSizeDelta({-48, 0});
        wordsRect.setAnchoredPosition({18, 1});
        auto& floating = notice.add<GainFloat>();
        floating.game = game;
        floating.item = g.item;
        floating.amount = g.amount;
        floating.words = words;
        notice.setActive(false);
    }
}

void buildArrows(engine::Object& canvas, GameController& game) {
    namespace places = panel_places;
    // Down and leftwards into the main inventory's first slot from the panel's header, inside the
    // sheet and right of the portrait that opens the equipment: beside the sheet stand the task
    // card or, for the left hand, the panels' tabs.
    // Its tip at the slot's top right corner, so that it points across the slot.
    constexpr float kDownLeft = -2.3561945f;
    constexpr engine::Vec2 kIntoSlot{2, 6};
    game.InvArrowTutorial = tutorialArrow(
        canvas, "InvArrow",
        {places::kMainGridLeft + static_cast<float>(places::kGrid.slotSize) - kIntoSlot.x,
         places::kGridTop - kIntoSlot.y},
        kDownLeft);
    // Down onto the use button from the header above it, near the button's left end: from
    // beside it the arrow would cover the first row's last slot, and the button shows only once
    // a stack is pressed.
    constexpr float kDown = -1.5707964f;
    constexpr float kAlongButton = 24;
    game.ConArrowTutorial = tutorialArrow(
        canvas, "ConArrow", {places::kUseButtonLeft + kAlongButton, places::kGridTop}, kDown);
}

}  // namespace

void buildHud(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& hud =
        engine::createCanvas(parts.canvas.scene(), "Canvess", kGamePlayScreenSize);
    hud.get<engine::Canvas>()->setSortOrder(parts.canvas.get<engine::Canvas>()->sortOrder() - 1);
    game.Canvess = hud;
    hud.add<HudOptionsView>();
    buildTaskButton(hud, game);
    buildBar(hud, game);
    buildMinimap(hud);
    buildGatheringNotices(hud, game);
    // Above the open inventory, which they point into.
    buildArrows(parts.canvas, game);
}
