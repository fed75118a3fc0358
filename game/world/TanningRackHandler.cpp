#include "game/world/TanningRackHandler.h"

namespace {

constexpr StationRules kTanningRack{
    .buttonChild = 2,
    .fillKey = SavedKeys::LeatherTimer,
    .materials = {{{"Rawhide", 1}, {}}},
    .materialCount = 1,
    .saveDelay = 0.5,
    .saveLogLine = "Del",
    .hasFire = false,
    .product = 39,
    .productNotice = GameController::LeatherMade,
    .countsForLeatherMission = true,
    .flag = &TanningRackHandler::flag,
    .Buttonflag = &TanningRackHandler::Buttonflag,
};

}  // namespace

TanningRackHandler::TanningRackHandler() : ProcessingStation(kTanningRack) {}
