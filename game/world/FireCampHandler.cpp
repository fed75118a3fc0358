/*
 * Describes the campfire as a set of rules for ProcessingStation, which does the cooking, and adds
 * only the sign-in with the engine.
 */
#include "game/world/FireCampHandler.h"

#include "engine/core/Engine.h"
#include "game/core/ItemIds.h"

namespace {

// The flags point at class-wide values, so one campfire at work keeps every other campfire from
// starting.
constexpr StationRules kCampfire{
    .buttonChild = 1,
    .fillKey = saved_keys::MeatTimer,
    .materials = {{{"Wood", 10}, {"Meat", 1}}},
    .materialCount = 2,
    .saveDelay = 1.0,
    .saveLogLine = {},
    .hasFire = true,
    .product = items::kCookedMeat.id,
    .productNotice = GameController::MeatCooked,
    .flag = &FireCampHandler::flag,
    .Buttonflag = &FireCampHandler::Buttonflag,
};

}  // namespace

FireCampHandler::FireCampHandler() : ProcessingStation(kCampfire) {}

void FireCampHandler::onCreate() {
    ProcessingStation::onCreate();
    engine().signedIn().add(typeid(FireCampHandler), *this);
}

// Pairs with the sign-in in onCreate, under the same type key.
void FireCampHandler::onDestroy() {
    engine().signedIn().remove(typeid(FireCampHandler), *this);
}
