/*
 * Creates the storage box, campfire, tanning rack, shelter and boat under one "Buildings" object
 * and records each in the Island it is given. Each goes through building(), which sets it on the
 * ground and leaves it inactive. The campfire and the rack also pass through station(), which adds
 * their handler and the image it fills.
 */
#include <string>

#include "content/scenes/island/IslandParts.h"
#include "content/scenes/island/IslandThings.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/inventory/StorageInventory.h"
#include "game/world/FireCampHandler.h"
#include "game/world/TanningRackHandler.h"

namespace island {

namespace {

// The player opens the box from this near, and the panel opens this long after the press.
constexpr std::int32_t kStorageReach = 3;
constexpr float kStorageOpenSeconds = 0.5f;

engine::Object& building(engine::Object& buildings, std::string name, engine::Vec3 at) {
    engine::Object& o = buildings.createChild(std::move(name));
    // Only x and z of the place count, as the height comes from the terrain. The boat at z 31 is
    // 69 from the centre, so it stands on the beach at 0.4.
    o.transform().setPosition(onGround(at));
    o.setActive(false);
    return o;
}

// A station: child 0 the display with the progress image, then (the campfire's) the fire.
template <class Handler>
engine::Object& station(engine::Object& buildings, std::string name, engine::Vec3 at,
                        bool withFire) {
    engine::Object& o = building(buildings, std::move(name), at);
    engine::Object& display = o.createChild("Display");
    display.setActive(false);
    if (withFire)
        o.createChild("Fire").setActive(false);
    // The handler sits on the station itself, while the image it fills sits on the hidden display.
    o.add<Handler>().cookfill = display.add<engine::Image>();
    return o;
}

}  // namespace

void buildBuildings(engine::Object& env, Island& island) {
    engine::Object& buildings = env.createChild("Buildings");
    engine::Object& box = building(buildings, "StorageBox", kStorageBoxAt);
    auto& storage = box.add<StorageInventory>();
    storage.distanceToOpenStorage = kStorageReach;
    storage.timeToOpenStorage = kStorageOpenSeconds;
    island.storageBox = box;
    island.campfire = station<FireCampHandler>(buildings, "Campfire", kCampfireAt, true);
    island.tanningRack =
        station<TanningRackHandler>(buildings, "TanningRack", kTanningRackAt, false);
    island.shelter = building(buildings, "Shelter", kShelterAt);
    island.boat = building(buildings, "Boat", kBoatAt);
}

}  // namespace island
