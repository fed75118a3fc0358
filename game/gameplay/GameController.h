#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/inventory/InventoryHost.h"
#include "game/services/localization/LoadingHintSource.h"

class Inventory;
class ItemDataBaseList;
class WeaponsHolder;
class CameraController;
class FirstPersonPlayer;
class WeaponBehaviour;
class AnimalDamage;

// Runs the gameplay scene: restores the saved game when the scene starts, checks the panel tabs,
// count goals and tool wear every frame, owns the notification dialog and the loading screen, and
// carries the handlers of the scene's buttons. One instance per load of the scene; every other
// behaviour finds it by type. The implementation is split by concern into
// GameController_<concern>.cpp (_notices, _crafting, _missions, ...); the fields are wired by the
// scene.
class GameController : public engine::Behaviour, public InventoryHost, public LoadingHintSource {
public:
    // ---- Class-level values: shared for the whole run, never saved ----
    // pickupitemflag and dailyrewardflg: InventoryHost.
    inline static engine::ClassValue<bool> automoveflag = false;
    inline static engine::ClassValue<int> IndexofModel = 0;

    // ---- World roots and buildings ----
    engine::Ref<engine::Object> Env, PlayerObj, Missions;
    engine::Ref<engine::Object> StorageBox, Campfire, TanningRack, Shelter, Boat;
    // 0 male, 1 female, 2 male in crafted clothes, 3 female in crafted clothes.
    std::array<engine::Ref<engine::Object>, 4> PlayerModels;

    // ---- Panels and dialogs ----
    engine::Ref<engine::Object> InventoryPannel, CraftDlg, ItemCraftNotificationdlg, TaskDlg,
        TaskDoneDlg, StoryPannel, Canvess, PasueDlg, RateUsDialoug, Fadebackground;
    engine::Ref<engine::Object> AudioBirdVoice;

    // ---- Settings widgets ----
    engine::Ref<engine::Slider> Volumeslider, ControlHandler;
    engine::Ref<engine::Dropdown> dropdwn;

    // ---- Texts and images ----
    engine::Ref<engine::Text> MissionTextButton, MissionTextDescription, StoryPannelText,
        TaskTextDescription, HintTextLoading, NotifcationText;
    std::array<engine::Ref<engine::Text>, 4> ItemAvail;
    engine::Ref<engine::Image> LoadingImage, LoadingFill, CharacterImage;

    // ---- Heads-up bar ----
    engine::Ref<engine::Animator> OpenBar;
    bool OpenBarFlag = false;

    // ---- Player kit ----
    engine::Ref<WeaponsHolder> obj;
    engine::Ref<CameraController> ChangeMode;
    engine::Ref<FirstPersonPlayer> fps;
    std::vector<engine::Ref<WeaponBehaviour>> weaponBehaviors;

    // ---- Inventory ----
    engine::Ref<Inventory> _inventory;
    engine::Ref<Inventory> addit;
    std::shared_ptr<ItemDataBaseList> inventStroage;

    // ---- Crafting state ----
    std::string CraftItemName;
    std::vector<std::string> listitem;
    std::vector<int> listitemamount;
    int BreadCount = 0, woodcount = 0, stonecount = 0, ropecount = 0, rawhidecount = 0,
        metalcount = 0, fibercount = 0, leathercount = 0, thickclothecount = 0, woodboardcount = 0,
        screwcount = 0, meatcount = 0;

    // ---- Tool flags ----
    bool axeflag = false, pickaxeflag = false, knifflag = false, bowflag = false;

    // ---- Per-load flags ----
    bool mission2flag = true;
    bool flaghandlebuttons = false;

    // Number of the hint the last loading screen showed.
    int temp = 0;

    // ---- Notification dialog (_notices.cpp) ----
    // The eight notices, by child index of the notification dialog.
    enum Notice {
        NotEnoughMaterials = 0,
        ToolAlreadyOwned = 1,
        AlreadyBuilt = 2,
        ItemCrafted = 3,
        MeatCooked = 4,
        LeatherMade = 5,
        ClothesNotAvailable = 6,
        GeneralNotice = 7,
    };
    // Shows notice k (notice 7 with the given text) and closes the dialog 2 s later.
    void showNotice(int notice, const std::string& text = {});
    void InventoryFullDialoug() override;
    void ErrorDlg();

    // ---- Button handlers (_buttons.cpp) ----
    void GernericFun(const std::string& action);
    void ActiveInventoryDlg();
    void CraftPanelActive();
    void CraftPanelDisable();
    void BarController();
    void ButtonSounds();
    // Logs the name of the item in slot `no` of the main inventory.
    void ItemDetailOnClick(int no);
    // The loading screen's hint 1..5; any other number leaves the text.
    void HintsLoading(int val);

    // ---- Scene changes (_loading.cpp) ----
    // Fades out, asks for a video and reloads the scene 1.5 s later at the mission now stored.
    void EndResultNextMission();
    void loadscene();
    // The loading screen: a hint and a picture, then the scene load with its progress bar.
    engine::Task LoadingTask(std::string sceneName);
    int loadingHintNumber() const override { return temp; }

    // ---- Tally and crafting (_tally.cpp, _crafting.cpp) ----
    void CountTotalitems();
    void ResetAllCounter();
    // Takes the amounts from the main inventory's slots, first slots first (a twin and its
    // hotbar stack together).
    void HandleInventoryToCraftThings(const std::vector<std::string>& Items,
                                      const std::vector<int>& Itemsamount);
    void setitemavailble();
    void CraftItemDesicion(const std::string& ItemName);
    void CraftingItems();
    engine::Task CraftButtonFill();
    // The tally counter fed by an item name, or null for a name the tally ignores.
    int* tallyCounter(std::string_view itemName);

    // ---- Inventory changes and saves (_inventorySaves.cpp) ----
    // Adds to the main inventory, or shows the inventory-full notice; true when placed.
    bool additeminventory(int itemid, int itemvalue);
    void UpdateInventoryUser();
    void SaveInventoryData();
    void ReturnInventoryData();
    void add();

    // ---- Missions and the task dialog (_missions.cpp) ----
    void TasklistHandler();
    // The one completion every goal ends in: "Mission" + 1 and the task-done dialog.
    void OpenTaskDone() override;
    // The goal checks outside the controller complete through InventoryHost::completeMission.
    void MissionsHandler(int quantity);
    void TaskDialougFun(const std::string& work);
    void MissionTaskbutton();
    void DetailTaskHandler();

    // ---- Daily spin reward (_spinReward.cpp) ----
    // Runs 1 s after the scene starts: grants a pending spin reward, if there is one.
    void TutorialSystemHandleFunction();
    // Puts the item of the stored "SpinValue" into the main inventory and deletes the key.
    void SpinItemsAdd();

    // ---- Tools and pick-up (_tools.cpp) ----
    void WeaponStates();
    void setweapons();
    void HandleGuns(const std::string& name);
    void AutoPickItemHandler();
    void PickupItemOnGround();

    // ---- Eating and drinking (_eating.cpp) ----
    // The main inventory's use ("Consume") and delete ("Delete") buttons, acting on the item
    // pressed last; any other word only refreshes the buttons and saves.
    void HandleConsumeItems(const std::string& Type);

    // ---- In-game settings, rewarded videos and rating (_settings.cpp) ----
    // Where the rating button sends the player: the store's host and this game's identifier
    // (build settings the scene may change).
    std::string storeHost = "play.google.com";
    std::string applicationId = "com.tidewild.island";
    void OnControlSetting();
    void OnGraphicSetting();
    // "On", "Off" or "Volume" (the volume slider's value).
    void SoundControl(const std::string& soundaction);
    // Applies the saved sound setting when the scene starts.
    void setGamePlaySound();
    // "Thirst", "Hunger", "Health" or "Rawhide", granted as soon as the video is asked for.
    void WatchVideoAdded(const std::string& actions);
    void RateUsHandler();
    // Hides the rating dialog.
    void Rate();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    // ---- Scene layout ----
    // Child 3 of the object tagged "Canvas".
    engine::Object* tabBar() const;
    // Child 1 of the main inventory panel.
    engine::Object* slotContainer() const;
    // The main inventory panel's Inventory: what the tally counts and the removal takes from.
    Inventory* heldInventory() const;
    // The wear gauge of the tool whose overlay is child `overlay` of "Button-Fire".
    engine::Image* wearGauge(std::size_t overlay) const;
    engine::Image* craftProgress() const;
    engine::Object* selectedObject() const;
    void playClick();

    // ---- Start-up pieces (_creation.cpp) ----
    void placePlayerModel();
    void restoreSettingsWidgets();
    void restoreBuildings();
    // A building or suit made less than 1.7 s before the scene reloaded never completed its
    // mission, and it cannot be made twice: the next load completes that mission instead.
    void completeMadeGoal();

    // ---- Frame loop pieces (_frameLoop.cpp) ----
    void updatePanelTabs();
    void checkCountGoal();

    // ---- The save's health (_saveHealth.cpp) ----
    // Shows what the settings store has to tell about the save, in the player's language, and
    // retries a failed save now and then while changes wait.
    void tellSaveHealth();
    // Real time of the last retry of a failed save.
    double lastSaveRetry_ = 0;

    // ---- Crafting pieces (_crafting.cpp) ----
    // Schedules the completion of the mission current now, 1.7 s later. A completion whose
    // mission has moved on by the time it runs is dropped, so a double press cannot skip one.
    void scheduleTaskDone();
    // Whether one unit of the item fits once the given ingredients are taken.
    bool fitsAfterTaking(int itemid, const std::vector<std::string>& names,
                         const std::vector<int>& amounts);

    // ---- Tools (_tools.cpp) ----
    void breakWornTools();
    void breakTool(std::size_t tool);

    // ---- Player kit and ads (_playerKit.cpp) ----
    // Lets the kit hand a death over, ask for the player's voice and apply the kill rules.
    void installKitHooks();
    void setThirdPerson(bool thirdPerson);
    void collectWeaponBehaviours();
    void lookUpPlayer();
    void selectBareHands();
    // Takes a freshly made tool's weapon out at once, so the player holds what they crafted.
    void takeInHand(std::string_view weapon);
    // Sets the owned flag of every weapon behaviour named `weapon`.
    void setWeaponOwned(std::string_view weapon, bool owned);
    void requestVideo();

    // ---- Kill rules (_kills.cpp) ----
    // Installs the two rules below into the kit's animal damage hooks.
    void installKillRules();
    // The knife or the bow is in hand: only they hurt animals.
    bool huntingToolInHand() const;
    // Counts a kill towards the hunting missions, drops meat and hide, wears the hunting tool.
    void onAnimalKilled(AnimalDamage& animal);
};
