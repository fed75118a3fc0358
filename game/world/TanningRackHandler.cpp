/*
 * Supplies the constant rules by which the shared station code runs as a tanning rack.
 */
#include "game/world/TanningRackHandler.h"

#include "game/core/ItemIds.h"

namespace {

// The base class keeps only a reference to this table, so it must outlive every rack.
constexpr StationRules kTanningRack{
    .buttonChild = 2,
    .fillKey = saved_keys::LeatherTimer,
    .materials = {{{"Rawhide", 1}, {}}},
    .materialCount = 1,
    .saveDelay = 0.5,
    .saveLogLine = "Del",
    .hasFire = false,
    .product = items::kLeather.id,
    .productNotice = GameController::LeatherMade,
    .flag = &TanningRackHandler::flag,
    .Buttonflag = &TanningRackHandler::Buttonflag,
};

}  // namespace

TanningRackHandler::TanningRackHandler() : ProcessingStation(kTanningRack) {}
