#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Inventory;
class ItemDataBaseList;
class WeaponsHolder;
class CameraController;
class FirstPersonPlayer;
class WeaponBehaviour;

// Runs the gameplay scene: restores the saved game when the scene starts, checks the panel tabs,
// count goals and tool wear every frame, owns the notification dialog and the loading screen, and
// carries the handlers of the scene's buttons. One instance per load of the scene; every other
// behaviour finds it by type. The implementation is split by concern (notices.cpp, crafting.cpp,
// missions.cpp, ...); the fields are wired by the scene.
class GameController : public engine::Behaviour {
public:
    // ---- Class-level values: shared for the whole run, never saved ----
    static bool pickupitemflag;
    static bool dailyrewardflg;
    static bool automoveflag;
    static int IndexofModel;
    // Puts the class-level values back to their start values (a fresh run).
    static void resetClassValues();

    // ---- World roots and buildings ----
    engine::Ref<engine::Object> Env, PlayerObj, Missions;
    engine::Ref<engine::Object> StorageBox, Campfire, TanningRack, Shelter, Boat;
    // 0 male, 1 female, 2 male in crafted clothes, 3 female in crafted clothes.
    std::array<engine::Ref<engine::Object>, 4> PlayerModels;

    // ---- Panels and dialogs ----
    engine::Ref<engine::Object> InventoryPannel, CraftDlg, ItemCraftNotificationdlg, TaskDlg,
        TaskDoneDlg, StoryPannel, Canvess, PasueDlg, HelpDialoug, RateUsDialoug, Fadebackground;
    engine::Ref<engine::Object> InvArrowTutorial, ConArrowTutorial;
    engine::Ref<engine::Object> AudioBirdVoice;

    // ---- Settings widgets ----
    engine::Ref<engine::Slider> Volumeslider, ControlHandler;
    engine::Ref<engine::Dropdown> dropdwn;

    // ---- Texts and images ----
    engine::Ref<engine::Text> MissionTextButton, MissionTextDescription, StoryPannelText,
        TaskTextDescription, HelpText, HintTextLoading, NotifcationText;
    std::array<engine::Ref<engine::Text>, 4> ItemAvail;
    engine::Ref<engine::Image> LoadingImage, LoadingFill, CharacterImage, HelpImage, AutoImage;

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

    // ---- Notification dialog ----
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
    void InventoryFullDialoug();
    void ErrorDlg();
};
