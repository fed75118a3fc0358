/*
 * Clears state that lives in the classes rather than in their objects, and so outlasts a destroyed
 * scene. Each class resets its own values through a static function, so the call needs neither a
 * scene nor a living object. The list is kept by hand: a behaviour that gains class-level values
 * needs its reset added here, or they carry over into the next test.
 */
#include "content/scenes/gameplay/GamePlayClassValues.h"

#include "game/dialogs/LoadPlayAreaADs.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GatheringWear.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/DataStorage.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/RandomChestLootSystem.h"
#include "game/inventory/RandomLootSystem.h"
#include "game/inventory/SplitItem.h"
#include "game/inventory/StorageInventory.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/world/FireCampHandler.h"
#include "game/world/StoneCut.h"
#include "game/world/TanningRackHandler.h"
#include "game/world/TreeCut.h"

void resetGamePlayClassValues() {
    GameController::resetClassValues();
    GatheringWear::resetClassValues();
    TreeCut::resetClassValues();
    StoneCut::resetClassValues();
    FireCampHandler::resetClassValues();
    TanningRackHandler::resetClassValues();
    AnimalDamage::resetClassValues();
    FirstPersonPlayer::resetClassValues();
    WeaponBehaviour::resetClassValues();
    Inventory::resetClassValues();
    DragItem::resetClassValues();
    ConsumeItem::resetClassValues();
    SplitItem::resetClassValues();
    StorageInventory::resetClassValues();
    RandomLootSystem::resetClassValues();
    RandomChestLootSystem::resetClassValues();
    // Named apart from the others, so a search for resetClassValues misses this one.
    DataStorage::resetStatics();
    LoadPlayAreaADs::resetClassValues();
}
