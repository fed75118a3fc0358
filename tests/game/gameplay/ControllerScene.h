/*
 * Builds a small gameplay scene by hand, wires its objects into the controller's fields, and gives
 * tests short ways to run and read it. SetUp() only registers assets and scene builders; load()
 * then makes the engine call build() and runs the first frames. Tests may therefore change
 * preferences or the fixture's public settings between the two. build() records objects by name in
 * a map that named() reads, while other helpers find them by their position among siblings, so the
 * order of creation matters as much as the names.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "content/InventoryTemplates.h"
#include "content/scenes/island/IslandLayout.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/ItemAssets.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GatheringWear.h"
#include "game/gameplay/RecipeTable.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "game/services/sound/SoundManager.h"
#include "tests/support/InventoryUnits.h"
#include "tests/support/ShippedAssets.h"

// The gameplay scene as the controller meets it. The canvas (tagged "Canvas") holds the main
// inventory (child 0), the storage panel, the crafting panel (child 2: the recipe group with its
// buttons in recipe order, four more children with the detail pages as the second, and
// "CraftItemButton")
// and the tab bar (child 3: four tabs, each with a highlight). Around them: the notification
// dialog with its eight notices, the task dialog with its tabs and resource entries, the texts and
// images, "Button-Fire" with five overlays holding a gauge each, "Missions" with one group per
// mission (each with its start point), four player models, five buildings, the player (vitals and
// PlayerInventory) and the kit's weapons "Hands", "Axe", "PickAxe", "Knife" and "Bow". The real
// item database is used.
struct ControllerScene : ::testing::Test {
    // Every frame has this fixed length, so a test's timing does not depend on the speed of the
    // machine.
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;
    // The camera's third-person flag as the kit has it before the controller runs.
    bool kitThirdPerson = true;
    // build() reads these and kitThirdPerson, so a test has to change them before load(); a later
    // change takes effect at the next build.
    std::int32_t inventoryWidth = 5, inventoryHeight = 5;

    void SetUp() override {
        // Class values outlive a single test, so they are reset before anything is set up, and
        // again in TearDown() for whichever test runs next in the process.
        resetRun();
        engine.log().setEcho(false);
        useShippedAssets(engine);
        registerItemAssets(engine);
        registerInventoryTemplates(engine.resources());
        // The builder runs again on each load of "GamePlay", a reload by the game included, and
        // captures the fixture so that it sees the current settings.
        engine.registerScene("GamePlay", [this](engine::Scene& s) { build(s); });
        // The main menu is a single marker object. It has no controller or canvas, so the helpers
        // that look for those can't be used after a change to this scene.
        engine.registerScene("MainMenu", [](engine::Scene& s) { s.createObject("Menu"); });
        // The pictures the controller loads by path, each named after its path.
        for (const char* path :
             {"Hints/Wood", "Hints/Apple", "Loading/1", "Loading/2", "Loading/3", "Loading/4",
              "Loading/5", "Characters/1", "Characters/2", "Characters/3", "Characters/4"})
            engine.resources().addSprite(
                path, std::make_shared<engine::Sprite>(engine::Sprite{
                          .name = path, .width = 1, .height = 1, .rgba = {0, 0, 0, 255}}));
    }
    void TearDown() override { resetRun(); }

    // Builds the scene, runs its first frame and lets the main inventory finish restoring.
    void load() {
        // A failed assertion leaves load() only, and the calling test carries on after it.
        ASSERT_TRUE(engine.loadScene("GamePlay"));
        seconds(0.6);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest whole frame, where plain truncation could lose one to
    // floating-point error: 1.1 s is 66 frames and 0.6 s is 36.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::PrefStore& prefs() { return engine.prefs(); }
    // An image without a sprite gives an empty string, so tests can compare names without checking
    // for null.
    std::string spriteOf(const engine::Ref<engine::Image>& image) {
        return image->sprite() ? image->sprite()->name : "";
    }
    GameController& controller() { return *engine.findOfType<GameController>(true); }
    Inventory& inventory() { return *canvas().child(0)->get<Inventory>(); }
    engine::Object& canvas() { return *engine.findByTag("Canvas"); }
    engine::Object& tabs() { return *canvas().child(3); }
    // Throws std::out_of_range for a name that build() did not record. The pointers belong to the
    // gameplay scene built last and are not cleared when another scene replaces it.
    engine::Object& named(const std::string& name) { return *objects.at(name); }
    bool shown(const std::string& name) { return named(name).activeSelf(); }
    engine::Object& notices() { return *controller().ItemCraftNotificationdlg; }
    // activeSelf() reads an object's own flag, so a notice left active inside a closed dialog
    // needs the check on the dialog too.
    bool noticeShown(std::size_t k) {
        return notices().activeSelf() && notices().child(k)->activeSelf();
    }
    std::string noticeText() { return controller().NotifcationText->text(); }
    bool taskDone() { return controller().TaskDoneDlg->activeSelf(); }
    // Relies on the gauge being the first child of its overlay, as build() creates it.
    engine::Image& gauge(std::size_t overlay) {
        return *named("Button-Fire").child(overlay)->child(0)->get<engine::Image>();
    }
    WeaponBehaviour& weapon(const std::string& name) { return *named(name).get<WeaponBehaviour>(); }
    int mission() { return saved_keys::read(prefs(), saved_keys::Mission); }
    // Presses a button: it becomes the selected object, as the event system does on a click.
    void select(engine::Object& pressed) {
        engine::EventSystem::find(engine)->setSelected(&pressed);
    }

    // Puts a stack into the first empty slot without saving.
    void give(std::int32_t id, std::int32_t amount) {
        inventory().addItemToInventoryStorage(id, amount);
        inventory().updateItemList();
    }
    // Puts `total` units of the named item into the main inventory in full stacks.
    void giveMany(const std::string& name, std::int32_t total) {
        const auto record = inventory().itemDatabase->getItemByName(name);
        ASSERT_NE(record, nullptr) << name;
        // With a stack limit of 10, 25 units become stacks of 10, 10 and 5, and the count left
        // then drops to -5, which ends the loop. The limit has to be above zero for the loop to
        // end.
        for (std::int32_t left = total; left > 0; left -= record->maxStack)
            give(record->itemID, std::min(left, record->maxStack));
    }
    // How many of the item the main inventory holds, over all its stacks.
    int count(const std::string& name) { return unitsIn(inventory(), name); }
    // Counts occupied slots, not units: one stack of 10 adds 1.
    int stacks() {
        int n = 0;
        engine::Object* slots = inventory().SlotContainer.get();
        for (std::size_t i = 0; i < slots->childCount(); ++i)
            n += slot_icons::itemIn(*slots->child(i)) ? 1 : 0;
        return n;
    }

private:
    static void resetRun() { engine::resetClassValues(); }

    std::map<std::string, engine::Object*> objects;

    // Records the object under the name it has at this moment. A second object with the same name
    // replaces the first in the map, and renaming an object later does not change its key.
    engine::Object& keep(engine::Object& o, bool active = true) {
        o.setActive(active);
        objects[o.name()] = &o;
        return o;
    }
    engine::Object& ui(engine::Object& parent, const std::string& name, bool active = true) {
        return keep(engine::createRectChild(parent, name), active);
    }
    engine::Text& label(engine::Object& parent, const std::string& name) {
        engine::Text& text = ui(parent, name).add<engine::Text>();
        // A label that still reads this has not been written to since the scene was built.
        text.setText("scene text");
        return text;
    }
    engine::Image& picture(engine::Object& parent, const std::string& name, bool active = true) {
        return ui(parent, name, active).add<engine::Image>();
    }
    // An object with `children` children named prefix0, prefix1, ..., each with a highlight.
    engine::Object& withHighlights(engine::Object& parent, const std::string& name,
                                   std::size_t children, const std::string& prefix) {
        // For "Tabs" with 4 children and prefix "Tab", this makes Tab0 to Tab3, each with one
        // hidden child such as Tab0Highlight. The group itself starts active.
        engine::Object& group = ui(parent, name);
        for (std::size_t i = 0; i < children; ++i)
            ui(ui(group, prefix + std::to_string(i)), prefix + std::to_string(i) + "Highlight",
               false);
        return group;
    }

    void build(engine::Scene& s) {
        // A rebuild has to drop the pointers into the previous scene before it records new ones.
        objects.clear();
        s.createObject("EventSystem").add<engine::EventSystem>();
        engine::Object& canvasObject = engine::createCanvas(s, "Canvas", {1280, 720});
        canvasObject.setTag("Canvas");
        // The panels go onto the canvas in the order inventory, storage, crafting, tabs, because
        // inventory() and tabs() fetch children 0 and 3. A new panel belongs after these four.
        Inventory& main = buildInventoryPanel(canvasObject, {.name = "Inventory",
                                                             .tag = "MainInventory",
                                                             .width = inventoryWidth,
                                                             .height = inventoryHeight});
        ui(main.object(), "UseButton");
        ui(main.object(), "DeleteButton");
        ui(canvasObject, "Storage");
        engine::Object& craft = ui(canvasObject, "CraftDlg", false);
        withHighlights(canvasObject, "Tabs", 4, "Tab").setActive(false);

        GameController& game = s.createObject("GameController").add<GameController>();
        game.CraftDlg = craft;
        // The recipe buttons take the first places, so a button's child index equals its recipe's
        // index in kRecipes. The extra children follow and continue the numbering in their names.
        engine::Object& recipes = withHighlights(craft, "Recipes", kRecipes.size(), "Recipe");
        for (std::size_t i = kRecipes.size(); i < kRecipes.size() + kRecipeGroupExtras; ++i)
            ui(recipes, "Extra" + std::to_string(i));
        // One hidden page for each recipe, in recipe order, under the child at kRecipeDetailPages.
        // That index has to fall within the group filled above.
        for (std::size_t i = 0; i < kRecipes.size(); ++i)
            ui(*recipes.child(kRecipeDetailPages), "Page" + std::to_string(i), false);
        picture(craft, "CraftItemButton");
        for (std::size_t i = 0; i < game.ItemAvail.size(); ++i)
            game.ItemAvail[i] = label(craft, "Avail" + std::to_string(i));

        engine::Object& dialog = ui(canvasObject, "Notification", false);
        // Notices are addressed by child index, as in noticeShown(k), so their order counts and
        // their names don't.
        for (int k = 0; k < 8; ++k)
            ui(dialog, "Notice" + std::to_string(k), false);
        game.ItemCraftNotificationdlg = dialog;
        // The text that noticeText() reads sits inside the last of the eight notices.
        game.NotifcationText = label(*dialog.child(7), "NoticeText");

        game.TaskDoneDlg = ui(canvasObject, "TaskDoneDlg", false);
        engine::Object& taskDlg = ui(canvasObject, "TaskDlg", false);
        game.TaskDlg = taskDlg;
        engine::Object& taskTabs = ui(taskDlg, "TaskTabs");
        // The inner call makes the tab and the outer one its hidden highlight.
        ui(ui(taskTabs, "Mission"), "MissionTabHighlight", false);
        ui(ui(taskTabs, "DailyTask"), "DailyTabHighlight", false);
        engine::Object& entries = ui(taskDlg, "Entries");
        for (const char* entry : {"Mission", "Wood", "Apple", "Stone", "Rock"}) {
            // Recorded with a prefix and then given its bare name, so the map holds "EntryWood"
            // for an object called "Wood". Without the prefix, the "Mission" entry would replace
            // the "Mission" tab recorded above.
            engine::Object& e = ui(entries, std::string("Entry") + entry);
            e.setName(entry);
            ui(e, std::string(entry) + "Icon");
            ui(e, std::string(entry) + "Highlight", false);
        }
        game.TaskTextDescription = label(ui(taskDlg, "ResourceDetail"), "TaskTextDescription");
        game.HelpDialoug = ui(canvasObject, "HelpDialoug", false);
        game.HelpText = label(*game.HelpDialoug, "HelpText");
        game.HelpImage = picture(*game.HelpDialoug, "HelpImage");

        game.StoryPannel = ui(canvasObject, "StoryPannel", false);
        game.StoryPannelText = label(*game.StoryPannel, "StoryPannelText");
        game.Canvess = ui(canvasObject, "Canvess", false);
        game.PasueDlg = ui(canvasObject, "PasueDlg", false);
        game.Fadebackground = ui(canvasObject, "Fadebackground", false);
        game.MissionTextButton = label(canvasObject, "MissionTextButton");
        game.MissionTextDescription = label(canvasObject, "MissionTextDescription");
        game.HintTextLoading = label(canvasObject, "HintTextLoading");
        game.LoadingImage = picture(canvasObject, "LoadingImage", false);
        game.LoadingFill = picture(canvasObject, "LoadingFill");
        game.CharacterImage = picture(canvasObject, "CharacterImage");
        game.AutoImage = picture(canvasObject, "AutoImage");
        game.Volumeslider = ui(canvasObject, "Volumeslider").add<engine::Slider>();
        game.ControlHandler = ui(canvasObject, "ControlHandler").add<engine::Slider>();
        game.dropdwn = ui(canvasObject, "dropdwn").add<engine::Dropdown>();
        game.dropdwn->setOptions({"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"});
        engine::Object& bar = ui(canvasObject, "Bar");
        game.OpenBar = bar.add<engine::Animator>();
        ui(bar, "BarBody");
        // The arrow lies two levels below the bar, inside its second child; tests reach it by name
        // and read its direction from the sign of its x scale.
        ui(ui(bar, "BarHolder"), "BarArrow");
        game.InvArrowTutorial = ui(canvasObject, "InvArrow");
        game.ConArrowTutorial = ui(canvasObject, "ConArrow");

        // Each gauge starts half full, so a controller that empties or refills one leaves a
        // visible change.
        engine::Object& fire = ui(canvasObject, "Button-Fire");
        for (int overlay = 0; overlay < 5; ++overlay)
            picture(ui(fire, "Overlay" + std::to_string(overlay)),
                    "Gauge" + std::to_string(overlay))
                .setFillAmount(0.5f);

        engine::Object& missions = keep(s.createObject("Missions"));
        for (std::size_t m = 0; m < island::kMissionGroups; ++m) {
            engine::Object& group =
                keep(missions.createChild("Mission" + std::to_string(m)), false);
            // The start of group m lies at x = m, for example x = 7 for group 7, so a position
            // tells which mission it came from. "Start" is not recorded, because each group has a
            // child of that name.
            group.createChild("Start").transform().setLocalPosition({static_cast<float>(m), 0, 0});
        }
        game.Missions = missions;
        game.Env = keep(s.createObject("Env"), false);
        game.AudioBirdVoice = keep(s.createObject("BirdVoice"), false);
        // Created hidden and then assigned by name below, so a building that shows during a test
        // was switched on after the build.
        for (const char* name : {"StorageBox", "Campfire", "TanningRack", "Shelter", "Boat"})
            keep(s.createObject(name), false);
        game.StorageBox = named("StorageBox");
        game.Campfire = named("Campfire");
        game.TanningRack = named("TanningRack");
        game.Shelter = named("Shelter");
        game.Boat = named("Boat");

        engine::Object& player = keep(s.createObject("Player"), false);
        player.setTag("Player");
        player.add<FirstPersonPlayer>();
        // The player carries the same panel that inventory() returns, so items given by a test are
        // the ones the player holds.
        player.add<PlayerInventory>().inventory = main.object();
        game.PlayerObj = player;
        for (std::size_t i = 0; i < game.PlayerModels.size(); ++i)
            game.PlayerModels[i] = keep(player.createChild("Model" + std::to_string(i)), false);

        engine::Object& holder = keep(s.createObject("Weapons"));
        game.obj = holder.add<WeaponsHolder>();
        // The weapons start active and are recorded by name, which is how weapon() finds them.
        for (const char* name : {"Hands", "Axe", "PickAxe", "Knife", "Bow"})
            keep(holder.createChild(name)).add<WeaponBehaviour>();
        CameraController& camera = keep(s.createObject("Camera")).add<CameraController>();
        // Set while the scene is being built, so the controller finds the flag in place when it
        // first runs.
        camera.thirdPerson = kitThirdPerson;
        game.ChangeMode = camera;
    }
};
