// The touch controls over the heads-up display: the fire control with the tool overlays, the
// hinted controls (fire, map, inventory, pick-up mode), the pick-up, station and storage buttons,
// the movement stick and the tool buttons. Each has a fixed size pinned to a corner: the stick
// bottom left under the left thumb, the fire control bottom right under the right one with the
// tools above it, the panels' buttons above those.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "content/scenes/Handlers.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/HintCallout.h"
#include "content/scenes/gameplay/HudLooks.h"
#include "content/scenes/gameplay/PanelPlaces.h"
#include "content/scenes/gameplay/PickUpModeWord.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/dialogs/TutorialHandler.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ToolTray.h"
#include "game/inventory/StorageInventory.h"
#include "game/services/localization/LocalizedText.h"
#include "game/services/playerkit/HoldToStrike.h"
#include "game/services/playerkit/MoveStickView.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "game/world/FireCampHandler.h"
#include "game/world/TanningRackHandler.h"

using ui_parts::Area;

namespace {

using gameplay_widgets::highlightedButton;
using gameplay_widgets::Pin;

constexpr float kSide = gameplay_widgets::kHudSide, kBottom = 16;
constexpr Pin kFireAt{{1, 0}, {-kSide, kBottom}, {88, 88}};
constexpr Pin kPickupAt{{1, 0}, {-144, kBottom}, {132, 48}};
constexpr Pin kStorageAt{{1, 0}, {-144, 66}, {132, 44}};
// The tools fill a block of two rows of three above the fire control, the inventory button in its
// upper corner by the screen's edge, however tall the screen: the right thumb finds them all in
// one corner, and the open panels' sheets and tabs beside and over the block cover none of them.
constexpr float kToolSide = 48, kToolStep = kToolSide + 6, kToolRowStep = kToolSide + 10;
constexpr Pin kToolTrayAt{{1, 0}, {-kSide, 114}, {3 * kToolStep - 6, 2 * kToolRowStep - 10}};
constexpr Pin kInventoryAt{{1, 0}, {-kSide, 114 + kToolRowStep}, {kToolSide, kToolSide}};
// The pick-up mode is switched now and then, not in a fight: it stands in the top strip left of
// the bar's toggle, wide enough for its word in every language ("Ramassage : manuel") and clear
// of the open panels' tabs and the item tooltip over them.
constexpr Pin kAutoPickAt{{1, 1}, {-98, -8}, {118, 48}};
constexpr Pin kMapButtonAt{{0, 1}, {150, gameplay_widgets::kMinimapRowTop}, {48, 48}};
// The tool's wear, a ring round the fire control a little outside its face.
constexpr float kGaugeOutside = 10;

// The weapons whose tool overlays are children 1 to 4 of the fire control, each holding its
// tool's wear gauge as child 0.
constexpr std::array<const char*, 4> kOverlayWeapons = {"Knife", "Bow", "Axe", "PickAxe"};
// The tool buttons from the fire control leftward.
constexpr std::array<const char*, 5> kTrayWeapons = {"Hands", "Axe", "PickAxe", "Knife", "Bow"};

// The hint chain's controls, each lighting the next when pressed; the first starts lit.
struct HintChain {
    TutorialHandler *fire = nullptr, *map = nullptr, *inventory = nullptr, *autoPick = nullptr;
};

std::function<void()> hintTaken(TutorialHandler& hint) {
    return handlerOf(hint, [](TutorialHandler& h) { h.InvItemsHandle(); });
}

TutorialHandler& hinted(engine::Button& control) {
    return control.object().add<TutorialHandler>();
}

// Runs the operation on the active station of the kind, the one whose button is showing.
template <class Station>
std::function<void()> onActiveStation(engine::Engine& engine) {
    return [&engine] {
        if (Station* station = engine.findOfType<Station>())
            station->CookedItem();
    };
}

std::string picturePath(std::string_view weapon) {
    return std::string(kToolPictureFolder) + std::string(weapon);
}

// The weapon's picture on the fire control, shown by the tool buttons while it is in hand.
engine::Object& firePicture(engine::Object& parent, std::string_view weapon) {
    return gameplay_widgets::drawnDecoration(parent, "Picture", {{0.2f, 0.2f}, {0.8f, 0.8f}},
                                             picturePath(weapon))
        .object();
}

// Children: 0 the highlight, 1 to 4 the tool overlays (wear gauge, then the tool's picture),
// 5 the label, 6 the bare hands' picture.
void buildFireControl(engine::Object& hud, WeaponsHolder& holder, HintChain& chain,
                      std::map<std::string, engine::Object*>& pictures) {
    engine::Object& fire = gameplay_widgets::roundButton(
        hud, "Button-Fire", "", handlerOf(holder, [](WeaponsHolder& h) { h.fire(); }));
    gameplay_widgets::pin(fire, kFireAt);
    constexpr Area kWhole{{0, 0}, {1, 1}};
    gameplay_widgets::highlightRing(fire, true);
    engine::Resources& resources = hud.engine().resources();
    for (const char* weapon : kOverlayWeapons) {
        engine::Object& overlay = ui_parts::area(fire, std::string(weapon) + "Overlay", kWhole);
        // The wear runs round the control clockwise from its foot, full when the tool is new.
        engine::Image& gauge = gameplay_widgets::decoration(overlay, "Gauge", kWhole, 1);
        gauge.setSprite(resources.loadSprite(std::string(theme::kGaugeRing)));
        gauge.object().get<engine::RectTransform>()->setSizeDelta({kGaugeOutside, kGaugeOutside});
        gauge.setColor(theme::kLeaf);
        gauge.setType(engine::ImageType::Filled);
        gauge.setFillMethod(engine::FillMethod::Radial360);
        firePicture(overlay, weapon);
        pictures[weapon] = &overlay;
    }
    // The control is its picture; the word stays for screen readers and scripts, unshown.
    ui_parts::label(fire, "Text", "control.attack", {{0, 0.74f}, {1, 1}}).object().setActive(false);
    pictures["Hands"] = &firePicture(fire, "Hands");
    fire.add<HoldToStrike>().holder = holder;
    chain.fire = &fire.add<TutorialHandler>();
    fire.get<engine::Button>()->onClick().subscribe(hintTaken(*chain.fire));
}

// The tool buttons, each its tool's picture with the in-hand frame; the tray shows and places
// them.
void buildToolButtons(engine::Object& hud, WeaponsHolder& holder,
                      const std::map<std::string, engine::Object*>& pictures) {
    engine::Object& tray = gameplay_widgets::pinnedArea(hud, "ToolButtons", kToolTrayAt);
    auto& tools = tray.add<ToolTray>();
    tools.holder = holder;
    tools.step = kToolStep;
    tools.places = {{0, 0},
                    {kToolStep, 0},
                    {2 * kToolStep, 0},
                    {kToolStep, kToolRowStep},
                    {2 * kToolStep, kToolRowStep}};
    for (std::size_t i = 0; i < kTrayWeapons.size(); ++i) {
        const std::string weapon = kTrayWeapons[i];
        engine::Object& button =
            gameplay_widgets::roundButton(tray, weapon + "Button", picturePath(weapon),
                                          handlerOf(tools, [i](ToolTray& t) { t.take(i); }));
        gameplay_widgets::pin(button, {{1, 0}, {0, 0}, {kToolSide, kToolSide}});
        engine::Image& frame = gameplay_widgets::highlightRing(button, false);
        const auto shown = pictures.find(weapon);
        tools.entries.push_back(
            {weapon, button, frame.object(), shown == pictures.end() ? nullptr : shown->second});
    }
}

// A round control of the heads-up display with its hint ring as child 0 and its sign on it.
engine::Button& hintedRound(engine::Object& hud, std::string name, std::string_view sign,
                            const Pin& at, std::function<void()> onClick) {
    engine::Object& face =
        gameplay_widgets::roundButton(hud, std::move(name), "", std::move(onClick));
    gameplay_widgets::pin(face, at);
    gameplay_widgets::highlightRing(face, false);
    gameplay_widgets::drawnDecoration(face, "Picture", {{0.2f, 0.2f}, {0.8f, 0.8f}},
                                      theme::sign(sign));
    return *face.get<engine::Button>();
}

void buildHintedControls(engine::Object& hud, GameController& game, HintChain& chain) {
    engine::Object& map = *hud.find("Minimap");
    engine::Button& mapButton =
        hintedRound(hud, "MapButton", "Map", kMapButtonAt, [shown = engine::Ref(map)] {
            if (engine::Object* m = shown.get())
                m->setActive(!m->activeSelf());
        });
    chain.map = &hinted(mapButton);
    mapButton.onClick().subscribe(
        handlerOf(*chain.map, [](TutorialHandler& h) { h.MapButtonNExt(); }));

    engine::Button& inventory =
        hintedRound(hud, "Button-InevDlg", "Bag", kInventoryAt,
                    handlerOf(game, [](GameController& c) { c.ActiveInventoryDlg(); }));
    chain.inventory = &hinted(inventory);
    inventory.onClick().subscribe(hintTaken(*chain.inventory));

    // The pick-up mode: a hand on a lamp the game lights green in the automatic mode, with the
    // mode's word (PickUpModeWord) and, while automatic, a filled face and a tick (PickModeLook).
    engine::Button& autoPick = highlightedButton(
        hud, "AutoButton", "pickup.modeManual", {{0, 0}, {1, 1}},
        handlerOf(game, [](GameController& c) { c.AutoPickItemHandler(); }), false);
    engine::Object& autoObject = autoPick.object();
    gameplay_widgets::pin(autoObject, kAutoPickAt);
    // Child 0 is the hint's frame: no tick there, the mode has its own.
    autoObject.child(0)->child(0)->setActive(false);
    engine::Object& word = *autoObject.child(1);
    // Clear of the lamp at the left end.
    ui_parts::clearLabelLeft(word, 29);
    ui_parts::clearLabelRight(word, 0);
    ui_parts::clearLabelTopBottom(word);
    word.add<PickUpModeWord>();
    engine::Image& lamp = gameplay_widgets::decoration(autoObject, "Lamp", {}, 1);
    lamp.setSprite(hud.engine().resources().loadSprite(theme::sign("Lamp")));
    gameplay_widgets::pin(lamp.object(), {{0, 0.5f}, {4, 0}, {30, 30}});
    lamp.setColor(engine::Color::white());
    game.AutoImage = lamp;
    gameplay_widgets::drawnDecoration(autoObject, "Picture", {}, theme::sign("Hand"))
        .object()
        .get<engine::RectTransform>();
    gameplay_widgets::pin(*autoObject.find("Picture"), {{0, 0.5f}, {8, 0}, {22, 22}});
    engine::Image& tick = gameplay_widgets::decoration(autoObject, "Tick", {}, 1);
    tick.setSprite(hud.engine().resources().loadSprite(std::string(theme::kTickMark)));
    gameplay_widgets::pin(tick.object(), {{0, 1}, {-4, 4}, {18, 18}});
    tick.object().setActive(false);
    autoObject.add<PickModeLook>();
    chain.autoPick = &hinted(autoPick);
    autoPick.onClick().subscribe(hintTaken(*chain.autoPick));

    chain.fire->NextButton = &mapButton.object();
    chain.map->NextButton = &inventory.object();
    chain.inventory->NextButton = &autoPick.object();
}

// Child 0 the pick-up button, 1 the campfire's, 2 the tanning rack's; all hidden until the
// player stands by something to take or a station to use.
void buildPickupButtons(engine::Object& hud, GameController& game) {
    engine::Object& buttons = gameplay_widgets::pinnedArea(hud, "PickupButton", kPickupAt);
    buttons.setTag("PickupButton");
    constexpr Area kWhole{{0, 0}, {1, 1}};
    engine::Engine& engine = hud.engine();
    const std::array<engine::Button*, 3> made = {
        &ui_parts::iconButton(buttons, "PickUp", "pickup.button", "Hand", kWhole,
                              handlerOf(game, [](GameController& c) { c.PickupItemOnGround(); })),
        &ui_parts::iconButton(buttons, "CampfireButton", "station.campfire", "Fire", kWhole,
                              onActiveStation<FireCampHandler>(engine)),
        &ui_parts::iconButton(buttons, "TanningRackButton", "station.tanningRack", "Icons/Leather",
                              kWhole, onActiveStation<TanningRackHandler>(engine)),
    };
    for (engine::Button* button : made)
        button->object().setActive(false);
}

// Shown while the player stands by the storage box; a press opens the storage panel (canvas
// child 1) with the box's items, the next press closes it.
void buildStorageButton(engine::Object& hud, GamePlayParts& parts) {
    engine::Object* box = parts.island.storageBox.get();
    StorageInventory* storage = box ? box->get<StorageInventory>() : nullptr;
    if (!storage)
        return;
    engine::Button& button =
        ui_parts::iconButton(hud, "StorageButton", "station.storageBox", "Chest", {{0, 0}, {1, 1}},
                             handlerOf(*storage, [](StorageInventory& s) { s.openstorage(); }));
    gameplay_widgets::pin(button.object(), kStorageAt);
    button.object().setActive(false);
    storage->StorageButton = button.object();
    storage->inventory = parts.canvas.child(1);
}

// Only pictures: the kit reads the left half's touches itself, and a widget there would take
// them away from it. The ring holds the knob's whole travel, the kit's full push.
void buildMoveStick(engine::Object& hud) {
    constexpr float kKnobSide = 56;
    engine::Image& pad =
        gameplay_widgets::drawnDecoration(hud, "MoveStick", {{0, 0}, {1, 1}}, kStickPadPicture);
    auto& view = pad.object().add<MoveStickView>();
    const float padSide = 2 * view.travel() + kKnobSide;
    gameplay_widgets::pin(pad.object(), {{0, 0}, {kSide, kBottom}, {padSide, padSide}});
    // Centred, so the view moves the pad about where the thumb lands.
    auto& rect = *pad.object().get<engine::RectTransform>();
    rect.setPivot({0.5f, 0.5f});
    rect.setAnchoredPosition({kSide + padSide / 2, kBottom + padSide / 2});
    constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
    engine::Image& knob = gameplay_widgets::drawnDecoration(pad.object(), "Knob",
                                                            {kMiddle, kMiddle}, kStickKnobPicture);
    knob.object().get<engine::RectTransform>()->setSizeDelta({kKnobSide, kKnobSide});
    view.knob = knob.object();
}

}  // namespace

// After everything else on the display, so the controls' places among its children stay.
void buildHintCallout(GamePlayParts& parts) {
    engine::Object& hud = *parts.game.Canvess;
    // Narrow enough to stand between the fire control and the hotbar on the phone.
    constexpr Pin kAt{{1, 0}, {0, 0}, {170, 40}};
    engine::Object& callout = gameplay_widgets::pinnedArea(hud, "HintCallout", kAt);
    ui_parts::textPlate(callout, "Plate", {{0, 0}, {1, 1}});
    engine::Text& text = ui_parts::label(callout, "Text", "hint.nextRight", {{0, 0}, {1, 1}});
    text.setColor(ui_parts::kOnPlateText);
    // Long words at the largest text keep the label margin off the plate's ends.
    ui_parts::clearLabelLeft(text.object(), 0);
    ui_parts::clearLabelRight(text.object(), 0);
    auto& words = hud.add<HintCallout>();
    words.callout = callout;
    words.words = *text.object().get<LocalizedText>();
    for (const char* name : {"Button-Fire", "MapButton", "Button-InevDlg", "AutoButton"})
        if (engine::Object* control = hud.find(name))
            words.controls.push_back(*control);
    callout.setActive(false);
}

void buildTouchControls(GamePlayParts& parts) {
    engine::Object& hud = *parts.game.Canvess;
    HintChain chain;
    WeaponsHolder& holder = *parts.island.player->getInChildren<WeaponsHolder>(true);
    std::map<std::string, engine::Object*> firePictures;
    buildFireControl(hud, holder, chain, firePictures);
    buildHintedControls(hud, parts.game, chain);
    buildPickupButtons(hud, parts.game);
    buildStorageButton(hud, parts);
    buildMoveStick(hud);
    buildToolButtons(hud, holder, firePictures);
    // What the player gains flies into the inventory button or floats up as a note, over the
    // panels and dialogs too (a reward is earned from the pause dialog).
    engine::Object& gains =
        engine::createCanvas(parts.canvas.scene(), "GainCanvas", kGamePlayScreenSize);
    gains.get<engine::Canvas>()->setSortOrder(parts.canvas.get<engine::Canvas>()->sortOrder() + 1);
    auto& feed = gains.add<GainFeed>();
    feed.game = parts.game;
    feed.inventoryButton = hud.find("Button-InevDlg");
}
