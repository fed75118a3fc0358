/*
 * Checks that one call to engine::resetClassValues() undoes a change to every registered class
 * value. A table holds one row per value, pairing its address with closures that change it and
 * read it back as an integer, so flags, counters, hooks, events and references go through the same
 * loops. The test matches the registry against the rows by address, notes each start, changes each
 * value, resets once and compares. The closures hold references to the static values and to
 * objects in the fixture's scene, so the rows must not outlive that scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/core/CreateAttributeDatabase.h"
#include "game/core/CreateBlueprintDatabase.h"
#include "game/core/CreateInputManager.h"
#include "game/core/CreateItemDatabase.h"
#include "game/dialogs/LoadPlayAreaADs.h"
#include "game/frontend/DailyRewardClock.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GatheringWear.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/DataStorage.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/RandomChestLootSystem.h"
#include "game/inventory/RandomLootSystem.h"
#include "game/inventory/SplitItem.h"
#include "game/inventory/StorageInventory.h"
#include "game/inventory/Tooltip.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/sound/CoroutineHandler.h"
#include "game/services/sound/SoundManager.h"
#include "game/world/FireCampHandler.h"
#include "game/world/StoneCut.h"
#include "game/world/TanningRackHandler.h"
#include "game/world/TreeCut.h"

namespace {

// One class value: how a scene or test changes it, and what it reads as.
struct Row {
    // Used only in failure messages; rows are matched by address.
    std::string name;
    // The address of the value itself, seen through its base type, so it can be compared with the
    // pointers the registry hands out.
    const engine::ClassValueEntry* entry;
    // Must leave the value reading differently from its start, or the test reports that it did not
    // change.
    std::function<void()> change;
    // The integer has meaning only against another reading of the same row: a number, an address
    // or a yes/no, depending on the helper that built it.
    std::function<std::intptr_t()> look;
};

template <class T>
Row plain(std::string name, engine::ClassValue<T>& value) {
    const auto change = [&value] {
        // A bool is flipped because adding one cannot change a true: true + 1 is 2, which converts
        // back to true.
        if constexpr (std::is_same_v<T, bool>)
            value = !value;
        else
            value = value + 1;
    };
    return {std::move(name), &value, change,
            [&value] { return static_cast<std::intptr_t>(value); }};
}

// Compares which object is held, not its contents. The replacement is allocated while the old
// object is still held, so the two addresses differ, and after the reset the pointer must equal
// the one noted at the start.
template <class T>
Row shared(std::string name, engine::ClassValue<std::shared_ptr<T>>& value) {
    return {std::move(name), &value, [&value] { value = std::make_shared<T>(); },
            [&value] { return reinterpret_cast<std::intptr_t>(value.get()); }};
}

// Two std::function values cannot be compared, so the row reads only whether one is set: 0 when
// empty, 1 after the change. This works only for hooks that start empty; one that starts set would
// read 1 both times and fail as unchanged.
template <class R, class... Args>
Row hook(std::string name, engine::ClassValue<std::function<R(Args...)>>& value) {
    return {std::move(name), &value, [&value] { value = [](Args...) -> R { return R(); }; },
            [&value] { return static_cast<std::intptr_t>(static_cast<bool>(value)); }};
}

// Reads 1 while the list is empty and 0 once subscribed, so a passing row goes 1, 0, 1. The event
// must therefore start without subscribers.
template <class... Args>
Row event(std::string name, engine::ClassValue<engine::CallbackList<Args...>>& value) {
    return {std::move(name), &value, [&value] { value.subscribe([](Args...) {}); },
            [&value] { return static_cast<std::intptr_t>(value.empty()); }};
}

// Target is deduced apart from T, so the object pointed at may be of another type as long as its
// address can be assigned to the reference. It is captured by reference and must still exist when
// the change runs.
template <class T, class Target>
Row ref(std::string name, engine::ClassValue<engine::Ref<T>>& value, Target& target) {
    return {std::move(name), &value, [&value, &target] { value = &target; },
            [&value] { return reinterpret_cast<std::intptr_t>(value.get()); }};
}

// The single-instance services keep their registration to themselves.
struct AdGlueSlot : AdGlue {
    using engine::Singleton<AdGlue>::instance;
};
// The using declaration makes the inherited static accessible under a public name. It is still the
// same variable, so its address matches the registry's entry; no object of this type is needed.
struct DataStorageSlot : DataStorage {
    using engine::Singleton<DataStorage>::instance;
};
struct CoroutineHandlerSlot : CoroutineHandler {
    using engine::Singleton<CoroutineHandler>::instance;
};

// Class values are static and outlast any one engine, so the fixture resets them on both sides of
// the test.
struct ClassValuesTest : ::testing::Test {
    engine::Engine engine;

    void SetUp() override {
        engine.log().setEcho(false);
        // The scene builds nothing; it is there so that table() has an active scene to create its
        // targets in.
        engine.registerScene("Bare", [](engine::Scene&) {});
        ASSERT_TRUE(engine.loadScene("Bare"));
        // Comes after the load, so anything loading did to a class value is cleared before the
        // starts are noted.
        engine::resetClassValues();
    }
    // Runs while the engine member still exists, so references to its objects are dropped before
    // those objects go.
    void TearDown() override { engine::resetClassValues(); }

    // A component to point a reference at, on a hidden object so none of its own steps run.
    template <class T>
    T& target() {
        engine::Object& holder = engine.activeScene().createObject("Target");
        // Hidden before the component is added; the other way round, it would join an active
        // object.
        holder.setActive(false);
        return holder.add<T>();
    }

    // Building the table also creates the target objects in the active scene, so it needs SetUp's
    // loaded scene and is called once per test.
    std::vector<Row> table() {
        return {
            plain("GameController::pickupitemflag", GameController::pickupitemflag),
            plain("GameController::dailyrewardflg", GameController::dailyrewardflg),
            plain("GameController::automoveflag", GameController::automoveflag),
            plain("GameController::IndexofModel", GameController::IndexofModel),
            plain("GatheringWear::countaxe", GatheringWear::countaxe),
            plain("GatheringWear::pickaxecount", GatheringWear::pickaxecount),
            plain("TreeCut::MissionCount", TreeCut::MissionCount),
            plain("StoneCut::MissionCount", StoneCut::MissionCount),
            plain("FireCampHandler::flag", FireCampHandler::flag),
            plain("FireCampHandler::Buttonflag", FireCampHandler::Buttonflag),
            plain("TanningRackHandler::flag", TanningRackHandler::flag),
            plain("TanningRackHandler::Buttonflag", TanningRackHandler::Buttonflag),
            plain("AnimalDamage::knifeAttacks", AnimalDamage::knifeAttacks),
            plain("AnimalDamage::bowAttacks", AnimalDamage::bowAttacks),
            plain("StorageInventory::storageflag", StorageInventory::storageflag),
            plain("LoadPlayAreaADs::toogle", LoadPlayAreaADs::toogle),
            hook("AnimalDamage::hitAllowed", AnimalDamage::hitAllowed),
            hook("AnimalDamage::onKilled", AnimalDamage::onKilled),
            hook("FirstPersonPlayer::onDeath", FirstPersonPlayer::onDeath),
            hook("FirstPersonPlayer::useFemaleVoice", FirstPersonPlayer::useFemaleVoice),
            hook("WeaponBehaviour::gatheringRouter", WeaponBehaviour::gatheringRouter),
            event("Inventory::ItemConsumed", Inventory::ItemConsumed),
            event("Inventory::ItemEquip", Inventory::ItemEquip),
            event("Inventory::UnEquipItem", Inventory::UnEquipItem),
            event("Inventory::InventoryOpen", Inventory::InventoryOpen),
            event("Inventory::AllInventoriesClosed", Inventory::AllInventoriesClosed),
            event("DragItem::updateInventoryList", DragItem::updateInventoryList),
            shared("DragItem::temp", DragItem::temp),
            shared("SplitItem::inputManagerDatabase", SplitItem::inputManagerDatabase),
            shared("RandomLootSystem::inventoryItemList", RandomLootSystem::inventoryItemList),
            shared("RandomChestLootSystem::inventoryItemList",
                   RandomChestLootSystem::inventoryItemList),
            shared("CreateInputManager::asset", CreateInputManager::asset),
            shared("CreateItemDatabase::asset", CreateItemDatabase::asset),
            shared("CreateAttributeDatabase::asset", CreateAttributeDatabase::asset),
            shared("CreateBlueprintDatabase::asset", CreateBlueprintDatabase::asset),
            ref("ConsumeItem::tooltip", ConsumeItem::tooltip, target<Tooltip>()),
            ref("ConsumeItem::eS", ConsumeItem::eS, target<EquipmentSystem>()),
            ref("ConsumeItem::mainInventory", ConsumeItem::mainInventory,
                engine.activeScene().createObject("MainInventory")),
            ref("SoundManager::Instance", SoundManager::Instance, target<SoundManager>()),
            ref("LocalizationManager::instance", LocalizationManager::instance,
                target<LocalizationManager>()),
            ref("DailyRewardClock::instance", DailyRewardClock::instance,
                target<DailyRewardClock>()),
            ref("DataStorage::Instance", DataStorageSlot::instance, target<DataStorage>()),
            ref("AdGlue::Instance", AdGlueSlot::instance, target<AdGlue>()),
            ref("CoroutineHandler::Instance", CoroutineHandlerSlot::instance,
                target<CoroutineHandler>()),
        };
    }
};

// A value changed in one scene or test is back to its declared start after the reset. Every
// registered value must have its row, so a new class value is covered as soon as it is declared.
TEST_F(ClassValuesTest, EveryRegisteredValueIsBackToItsStartAfterTheReset) {
    const std::vector<Row> rows = table();
    // A non-fatal check, so each value without a row is reported in one run.
    for (const engine::ClassValueEntry* entry : engine::registeredClassValues()) {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
            return row.entry == entry;
        })) << "a class value has no row here";
    }
    std::vector<std::intptr_t> start;
    for (const Row& row : rows) {
        // Read before the change, and pushed in row order so that start[i] belongs to rows[i].
        start.push_back(row.look());
        row.change();
        // Without this check, a change that did nothing would pass the final comparison even if
        // the reset did nothing either.
        EXPECT_NE(row.look(), start.back()) << row.name << " did not change";
    }
    // Called once, after all rows have changed, so the single call has to restore them together.
    engine::resetClassValues();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].look(), start[i]) << rows[i].name;
}

}  // namespace
