#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/inventory/JsonHelper.h"
#include "game/inventory/StorageInventory.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "tests/content/GamePlayFixture.h"

namespace {

constexpr std::int32_t kWood = 45, kStone = 43, kFiber = 38;

class GamePlayFlows : public GamePlayFixture {
protected:
    // A new scene with the materials of a stone axe, crafted with the dialog's buttons.
    void craftTheAxeByTaps() {
        load();
        tap("SkipButton");
        give(kWood, 5);
        give(kStone, 3);
        give(kFiber, 2);
        tap("CraftingButton");
        ASSERT_TRUE(controller().CraftDlg->activeSelf());
        tap("RecipeAxe");
        tap("CraftItemButton");
    }
};

TEST_F(GamePlayFlows, TheSceneStartsAtTheStoredMissionWithItsTaskText) {
    struct Case {
        std::int32_t stored;  // 0: an empty store
        std::int32_t mission;
        const char* task;
    };
    for (const Case& c :
         {Case{0, 5, "Craft Stone Axe and cut 3 Trees."},
          Case{4, 5, "Craft Stone Axe and cut 3 Trees."}, Case{8, 8, "Cut 5 Trees."}}) {
        SCOPED_TRACE(c.stored);
        prefs().deleteAll();
        if (c.stored)
            saved_keys::write(prefs(), saved_keys::Mission, c.stored);
        load();
        EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Mission), c.mission);
        EXPECT_EQ(textOf("MissionButtonText"), c.task);
        EXPECT_TRUE(named("StoryPannel").activeSelf());
        EXPECT_TRUE(named("Player").activeSelf());
    }
}

TEST_F(GamePlayFlows, TheInventoryButtonOpensTheInventoryWithItsTabsAndHint) {
    load();
    tap("SkipButton");
    EXPECT_FALSE(named("StoryPannel").activeSelf());
    EXPECT_FALSE(inventory().object().activeSelf());
    tap("Button-InevDlg");
    EXPECT_TRUE(inventory().object().activeSelf());
    EXPECT_TRUE(named("Tabs").activeSelf());
    // No hint has been taken before: the inventory's arrow points at the items.
    EXPECT_TRUE(controller().InvArrowTutorial->activeSelf());
    // With no stack pressed, there is nothing to use or throw away.
    EXPECT_FALSE(named("UseButton").activeSelf());
    EXPECT_FALSE(named("DeleteButton").activeSelf());
}

// The tab column's X and the panel's own close the same way: the hint arrows go with the panel.
TEST_F(GamePlayFlows, EitherCloseControlTakesTheHintArrowsWithTheInventory) {
    for (const char* close : {"CloseTab", "CloseButton"}) {
        load();
        tap("SkipButton");
        tap("Button-InevDlg");
        ASSERT_TRUE(controller().InvArrowTutorial->activeSelf()) << close;
        controller().ConArrowTutorial->setActive(true);
        tap(close);
        EXPECT_FALSE(inventory().object().activeSelf()) << close;
        EXPECT_FALSE(controller().InvArrowTutorial->activeSelf()) << close;
        EXPECT_FALSE(controller().ConArrowTutorial->activeSelf()) << close;
    }
}

// Pressed on a phone, an item's tooltip covers none of the controls a finger needs next.
TEST_F(GamePlayFlows, ThePressedItemsTooltipCoversNoControl) {
    load();
    tap("SkipButton");
    give(kWood, 3);
    tap("Button-InevDlg");
    engine::Object& slots = *inventory().object().child(1);
    engine::Object* item = nullptr;
    for (std::size_t i = 0; i < slots.childCount() && !item; ++i)
        item = slots.child(i)->childCount() ? slots.child(i)->child(0) : nullptr;
    ASSERT_NE(item, nullptr);
    auto& input = engine::EventSystem::find(engine)->input();
    const engine::Vec2 at = item->get<engine::RectTransform>()->screenRect()->center();
    input.pointerDown(engine::Input::kMouse, engine::PointerButton::Primary, at);
    frames(1);
    input.pointerUp(engine::Input::kMouse, engine::PointerButton::Primary, at);
    frames(1);
    engine::Object& tip = named("Tooltip");
    ASSERT_TRUE(tip.child(0)->activeInHierarchy());
    const engine::Rect shown = *tip.get<engine::RectTransform>()->screenRect();
    engine.activeScene().visit([&](engine::Object& o) {
        const auto* button = o.get<engine::Selectable>();
        const auto* rect = o.get<engine::RectTransform>();
        if (button && rect && o.activeInHierarchy() && !o.isDescendantOf(tip)) {
            const engine::Rect r = *rect->screenRect();
            const bool apart = r.max().x <= shown.min.x || shown.max().x <= r.min.x ||
                               r.max().y <= shown.min.y || shown.max().y <= r.min.y;
            EXPECT_TRUE(apart) << o.path();
        }
        return false;
    });
}

TEST_F(GamePlayFlows, OneTreeHitWithTheAxeBringsWoodAndSavesTheInventory) {
    saved_keys::write(prefs(), saved_keys::AxeHave, "Yes");
    load();
    tap("SkipButton");
    engine::Object& tree = *engine.findByTag("Wood");
    engine::Object& player = named("Player");
    engine::Vec3 front = tree.transform().position();
    front.z -= 1.5f;
    player.transform().setPosition(front);
    player.transform().setLocalEulerAngles({});
    pressKey(engine::KeyCode::Alpha2);
    seconds(0.5);
    ASSERT_EQ(engine.findOfType<WeaponsHolder>()->currentWeapon(), 1);

    tap("Button-Fire");
    seconds(1);
    EXPECT_EQ(count("Wood"), 1);
    const std::string saved = saved_keys::read(prefs(), saved_keys::DataInventory);
    EXPECT_NE(saved.find("45"), std::string::npos) << saved;
}

TEST_F(GamePlayFlows, TheCraftingButtonsMakeTheAxeFromTheInventory) {
    craftTheAxeByTaps();
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::AxeHave), "Yes");
    EXPECT_EQ(count("Wood") + count("Stone") + count("Fiber"), 0);
    // The button fills while the axe is made; then the crafted notice shows.
    engine::Object& crafted =
        *controller().ItemCraftNotificationdlg->child(GameController::ItemCrafted);
    for (int frame = 0; frame < 300 && !crafted.activeInHierarchy(); ++frame)
        frames(1);
    EXPECT_TRUE(crafted.activeInHierarchy());
    EXPECT_EQ(named("CraftItemButton").get<engine::Image>()->fillAmount(), 1.0f);
}

// Closing the crafting dialog while the button fills still tells of the item, and the notice
// dialog goes with that notice's close instead of staying up empty.
TEST_F(GamePlayFlows, ClosingTheCraftingDialogMidFillLeavesNoEmptyNotice) {
    craftTheAxeByTaps();
    tap("CloseCraft");
    engine::Object& dialog = *controller().ItemCraftNotificationdlg;
    EXPECT_TRUE(dialog.child(GameController::ItemCrafted)->activeSelf());
    seconds(2.5);
    EXPECT_FALSE(dialog.activeSelf());
}

TEST_F(GamePlayFlows, TheTaskDoneButtonReloadsTheSceneAtTheNextMission) {
    // Mission 13 is met once two kills are counted.
    saved_keys::write(prefs(), saved_keys::Mission, 13);
    saved_keys::write(prefs(), saved_keys::AllCounter, 2);
    load();
    ASSERT_TRUE(named("TaskDoneDlg").activeSelf());
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Mission), 14);
    seconds(2.5);  // the dialog's cover goes
    const engine::Ref<GameController> before = controller();
    tap("NextButton");
    EXPECT_TRUE(named("Fadebackground").activeSelf());
    seconds(4);
    ASSERT_FALSE(before);
    EXPECT_EQ(textOf("MissionButtonText"), "Build a Shelter");
    EXPECT_FALSE(named("TaskDoneDlg").activeSelf());
}

// On a slow device, where the frame that builds the scene blocks for a while: the island fades
// out rather than cutting to black, and the bar then fills through many frames, not in a leap.
TEST_F(GamePlayFlows, TheHandOverFadesOutAndTheLoadingBarFillsVisibly) {
    saved_keys::write(prefs(), saved_keys::Mission, 13);
    saved_keys::write(prefs(), saved_keys::AllCounter, 2);
    load();
    seconds(2.5);
    tap("NextButton");
    const engine::Ref<engine::Image> fade = *named("Fadebackground").get<engine::Image>();
    frames(5);
    EXPECT_LT(fade->color().a, 0.2f) << "five frames in, the island still shows";
    seconds(GameController::kFadeSeconds);
    EXPECT_FLOAT_EQ(fade->color().a, 1);

    const engine::Ref<engine::Image> bar = *named("LoadingFill").get<engine::Image>();
    constexpr double kSlowFrame = 0.25;
    std::vector<float> shown;
    for (int i = 0; i < 100 && bar; ++i) {
        engine.frame(kSlowFrame);
        if (bar && (shown.empty() || bar->fillAmount() != shown.back()))
            shown.push_back(bar->fillAmount());
    }
    ASSERT_FALSE(bar) << "the next mission is up";
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.size(), 10u) << "the bar moves through many steps";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.back(), 0.9f) << "the scene comes up in the frame the bar is full";
}

TEST_F(GamePlayFlows, TheStorageBoxButtonShowsNearTheBoxAndOpensItsSavedItems) {
    // Seven wood saved in the box by an earlier visit.
    load();
    auto wood = std::make_shared<Item>(*inventory().itemDatabase->getItemByID(kWood));
    wood->itemValue = 7;
    saved_keys::write(prefs(), saved_keys::DataStorage, JsonHelper::ToJson({wood}));
    saved_keys::write(prefs(), saved_keys::Storagebox, "Done");
    load();
    tap("SkipButton");
    engine::Object& box = *controller().StorageBox;
    ASSERT_TRUE(box.activeSelf());
    EXPECT_FALSE(named("StorageButton").activeSelf());  // too far away
    engine::Vec3 beside = box.transform().position();
    beside.x += 1.5f;
    named("Player").transform().setPosition(beside);
    frames(2);
    ASSERT_TRUE(named("StorageButton").activeSelf());

    tap("StorageButton");
    seconds(1);
    Inventory& storage = *named("Panel - Storage").get<Inventory>();
    ASSERT_TRUE(storage.object().activeSelf());
    const auto shown = storage.getItemList();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->itemID, kWood);
    EXPECT_EQ(shown[0]->itemValue, 7);

    // Walking away closes the panel; the box keeps its wood.
    beside.x += 10;
    named("Player").transform().setPosition(beside);
    frames(2);
    EXPECT_FALSE(storage.object().activeSelf());
    EXPECT_FALSE(named("StorageButton").activeSelf());
    const auto& kept = box.get<StorageInventory>()->storageItems;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->itemValue, 7);
}

TEST_F(GamePlayFlows, ThePortraitClosesWhicheverBoxIsOpenAndOpensTheEquipment) {
    saved_keys::write(prefs(), saved_keys::Storagebox, "Done");
    load();
    tap("SkipButton");
    ASSERT_TRUE(controller().StorageBox->activeSelf());
    // A random chest at the player's feet, found after the island's own box.
    engine::Object& chest = engine.activeScene().createObject("Chest");
    chest.setActive(false);
    auto& second = chest.add<StorageInventory>();
    second.inventory = &named("Panel - Storage");
    second.distanceToOpenStorage = 3;
    chest.transform().setPosition(named("Player").transform().position());
    chest.setActive(true);
    auto wood = std::make_shared<Item>(*inventory().itemDatabase->getItemByID(kWood));
    wood->itemValue = 7;
    second.storageItems = {wood};
    second.openstorage();
    frames(2);
    tap("Button-InevDlg");
    ASSERT_TRUE(named("Panel - Storage").activeSelf());

    tap("CharacterImage");
    frames(2);
    EXPECT_TRUE(named("Panel - Equipment").activeSelf());
    EXPECT_FALSE(named("Panel - Storage").activeSelf());
    EXPECT_FALSE(second.showStorage);
    ASSERT_EQ(second.storageItems.size(), 1u);
    EXPECT_EQ(second.storageItems[0]->itemValue, 7);
}

}  // namespace
