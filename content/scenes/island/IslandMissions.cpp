/*
 * Builds one inactive group per mission number under "Missions", so that a child's index is its
 * mission's number. Each group gets a start point, and a group whose number findMission knows also
 * gets its map point and its animals or items, planted through the respawner.
 */
#include <cmath>
#include <string>

#include "content/scenes/island/IslandParts.h"
#include "content/scenes/island/IslandThings.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/ItemIds.h"
#include "game/core/MissionTable.h"
#include "game/world/MinimapMarker.h"

namespace island {

namespace {

// Every mission starts at the camp, each at its own place on a small ring around it.
engine::Vec3 startPoint(std::size_t mission) {
    // Fourteen steps of 0.45 radians make 6.3, just over a full turn, so mission 14 starts about
    // 0.05 units along the ring from mission 0.
    const float angle = 0.45f * static_cast<float>(mission);
    return onGround(
        {kCamp.x + kStartRing * std::cos(angle), 0, kCamp.z + kStartRing * std::sin(angle)});
}

// The animals a hunting mission counts, or the items it wants lying about.
void addContent(engine::Object& group, const Mission& mission, Respawner& respawner,
                engine::Random& random) {
    const MissionSpawn& spawn = mission.spawn;
    if (spawn.mapPoint) {
        engine::Object& point = group.createChild("MapPoint");
        point.transform().setPosition(onGround(spawn.centre));
        point.add<MinimapMarker>();
    }
    // An empty animal name makes this an item mission, so mission.item is read only then.
    const bool animals = !mission.animal.empty();
    for (std::size_t i = 0; i < spawn.count; ++i) {
        const engine::Vec3 at = herdPoint(random, spawn.centre);
        if (animals)
            plantAnimal(respawner, group, mission.animal, at);
        else
            plantResource(respawner, group, mission.item, items::idOf(mission.item), at,
                          regrowthSeconds("Resource"));
    }
}

}  // namespace

engine::Object& buildMissions(engine::Scene& scene, Respawner& respawner, engine::Random& random) {
    engine::Object& missions = scene.createObject("Missions");
    for (std::size_t m = 0; m < kMissionGroups; ++m) {
        engine::Object& group = missions.createChild("Mission" + std::to_string(m));
        group.setActive(false);
        // Created before any content, so that the start point stays child 0.
        group.createChild("StartPoint").transform().setPosition(startPoint(m));
        if (const Mission* mission = findMission(static_cast<int>(m)))
            addContent(group, *mission, respawner, random);
    }
    return missions;
}

}  // namespace island
