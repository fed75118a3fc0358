// The touch controls over the heads-up display: the fire control with the tool overlays, the
// hinted controls (fire, map, inventory, pick-up mode), the pick-up, station and storage buttons
// and the movement stick.
#include <array>
#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/TutorialHandler.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/StorageInventory.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "game/world/FireCampHandler.h"
#include "game/world/TanningRackHandler.h"

using ui_parts::Area;

namespace {

using gameplay_widgets::highlightedButton;

// Children 1 to 4 of the fire control, each holding its tool's wear gauge as child 0.
constexpr std::array<const char*, 4> kToolOverlays = {"KnifeOverlay", "BowOverlay", "AxeOverlay",
                                                      "PickAxeOverlay"};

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

void buildFireControl(engine::Object& hud, const Island& island, HintChain& chain) {
    WeaponsHolder& holder = *island.player->getInChildren<WeaponsHolder>(true);
    engine::Object& fire =
        gameplay_widgets::pressable(hud, "Button-Fire", {{0.84f, 0.1f}, {0.96f, 0.3f}},
                                    handlerOf(holder, [](WeaponsHolder& h) { h.fire(); }));
    constexpr Area kWhole{{0, 0}, {1, 1}};
    gameplay_widgets::highlight(fire, true);
    for (const char* name : kToolOverlays) {
        engine::Object& overlay = ui_parts::area(fire, name, kWhole);
        engine::Image& gauge =
            gameplay_widgets::decoration(overlay, "Gauge", {{0.05f, 0.02f}, {0.95f, 0.1f}}, 0.9f);
        gauge.setType(engine::ImageType::Filled);
    }
    ui_parts::label(fire, "Text", "control.attack", kWhole);
    chain.fire = &fire.add<TutorialHandler>();
    fire.get<engine::Button>()->onClick().add(hintTaken(*chain.fire));
}

void buildHintedControls(engine::Object& hud, GameController& game, HintChain& chain) {
    engine::Object& map = *hud.find("Minimap");
    engine::Button& mapButton =
        highlightedButton(hud, "MapButton", "control.map", {{0.17f, 0.6f}, {0.23f, 0.68f}},
                          [shown = engine::Ref(map)] {
                              if (engine::Object* m = shown.get())
                                  m->setActive(!m->activeSelf());
                          });
    chain.map = &hinted(mapButton);
    mapButton.onClick().add(handlerOf(*chain.map, [](TutorialHandler& h) { h.MapButtonNExt(); }));

    engine::Button& inventory = highlightedButton(
        hud, "Button-InevDlg", "control.inventory", {{0.84f, 0.34f}, {0.96f, 0.44f}},
        handlerOf(game, [](GameController& c) { c.ActiveInventoryDlg(); }));
    chain.inventory = &hinted(inventory);
    inventory.onClick().add(hintTaken(*chain.inventory));

    engine::Button& autoPick =
        highlightedButton(hud, "AutoButton", "pickup.mode", {{0.7f, 0.34f}, {0.82f, 0.44f}},
                          handlerOf(game, [](GameController& c) { c.AutoPickItemHandler(); }));
    // The game tints this face white or green by the pick-up mode.
    engine::Image& face = *autoPick.object().get<engine::Image>();
    face.setSprite(hud.engine().resources().loadSprite(std::string(kButtonFacePicture)));
    face.setColor(engine::Color::white());
    game.AutoImage = face;
    chain.autoPick = &hinted(autoPick);
    autoPick.onClick().add(hintTaken(*chain.autoPick));

    chain.fire->NextButton = &mapButton.object();
    chain.map->NextButton = &inventory.object();
    chain.inventory->NextButton = &autoPick.object();
}

// Child 0 the pick-up button, 1 the campfire's, 2 the tanning rack's; all hidden until the
// player stands by something to take or a station to use.
void buildPickupButtons(engine::Object& hud, GameController& game) {
    engine::Object& buttons = ui_parts::area(hud, "PickupButton", {{0.7f, 0.1f}, {0.82f, 0.3f}});
    buttons.setTag("PickupButton");
    constexpr Area kWhole{{0, 0}, {1, 1}};
    engine::Engine& engine = hud.engine();
    const std::array<engine::Button*, 3> made = {
        &ui_parts::button(buttons, "PickUp", "pickup.button", kWhole,
                          handlerOf(game, [](GameController& c) { c.PickupItemOnGround(); })),
        &ui_parts::button(buttons, "CampfireButton", "station.campfire", kWhole,
                          onActiveStation<FireCampHandler>(engine)),
        &ui_parts::button(buttons, "TanningRackButton", "station.tanningRack", kWhole,
                          onActiveStation<TanningRackHandler>(engine)),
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
        ui_parts::button(hud, "StorageButton", "station.storageBox", {{0.58f, 0.1f}, {0.68f, 0.2f}},
                         handlerOf(*storage, [](StorageInventory& s) { s.openstorage(); }));
    button.object().setActive(false);
    storage->StorageButton = button.object();
    storage->inventory = parts.canvas.child(1);
}

// Only pictures: the kit reads the left half's touches itself, and a widget there would take
// them away from it. A fixed size about a fixed spot keeps pad and knob round on any screen.
void buildMoveStick(engine::Object& hud) {
    constexpr engine::Vec2 kCentre{0.11f, 0.2f};
    constexpr float kPadSide = 176, kKnobSide = 72;
    engine::Image& pad =
        gameplay_widgets::drawnDecoration(hud, "MoveStick", {kCentre, kCentre}, kStickPadPicture);
    pad.object().get<engine::RectTransform>()->setSizeDelta({kPadSide, kPadSide});
    constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
    engine::Image& knob = gameplay_widgets::drawnDecoration(pad.object(), "Knob",
                                                            {kMiddle, kMiddle}, kStickKnobPicture);
    knob.object().get<engine::RectTransform>()->setSizeDelta({kKnobSide, kKnobSide});
}

}  // namespace

void buildTouchControls(GamePlayParts& parts) {
    engine::Object& hud = *parts.game.Canvess;
    HintChain chain;
    buildFireControl(hud, parts.island, chain);
    buildHintedControls(hud, parts.game, chain);
    buildPickupButtons(hud, parts.game);
    buildStorageButton(hud, parts);
    buildMoveStick(hud);
}
