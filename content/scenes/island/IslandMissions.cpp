#include <cmath>
#include <string>

#include "content/scenes/island/IslandParts.h"
#include "content/scenes/island/IslandThings.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/world/MinimapMarker.h"

namespace island {

namespace {

// Every mission starts at the camp, each at its own place on a small ring around it.
engine::Vec3 startPoint(std::size_t mission) {
    const float angle = 0.45f * static_cast<float>(mission);
    return onGround(
        {kCamp.x + kStartRing * std::cos(angle), 0, kCamp.z + kStartRing * std::sin(angle)});
}

void addContent(engine::Object& group, const MissionContent& content, Respawner& respawner,
                engine::Random& random) {
    const bool resource = content.itemID != 0;
    if (resource) {
        // The map shows where the mission's screws lie.
        engine::Object& point = group.createChild("MapPoint");
        point.transform().setPosition(onGround(content.centre));
        point.add<MinimapMarker>();
    }
    for (std::size_t i = 0; i < content.count; ++i) {
        const engine::Vec3 at = herdPoint(random, content.centre);
        if (resource)
            plantResource(respawner, group, content.kind, content.itemID, at,
                          regrowthSeconds("Resource"));
        else
            plantAnimal(respawner, group, content.kind, at);
    }
}

}  // namespace

engine::Object& buildMissions(engine::Scene& scene, Respawner& respawner, engine::Random& random) {
    engine::Object& missions = scene.createObject("Missions");
    for (std::size_t m = 0; m < kMissionGroups; ++m) {
        engine::Object& group = missions.createChild("Mission" + std::to_string(m));
        group.setActive(false);
        group.createChild("StartPoint").transform().setPosition(startPoint(m));
        for (const MissionContent& content : kMissionContent) {
            if (content.mission == m)
                addContent(group, content, respawner, random);
        }
    }
    return missions;
}

}  // namespace island
