/*
 * Builds the world in a fixed order and returns references to its main objects. World models are
 * registered before any builder runs, and the single Respawner exists before the nature and
 * mission builders that share it. The result is passed through the building and player steps on
 * the way.
 */
#include "content/scenes/island/Island.h"

#include "content/scenes/island/IslandParts.h"
#include "content/scenes/island/IslandTerrain.h"
#include "content/scenes/island/IslandThings.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

Island buildIsland(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    island::registerWorldModels(engine.resources());
    Island built;
    engine::Object& env = scene.createObject("Env");
    built.environment = env;
    island::buildTerrain(env);
    // Everything that comes back is watched from here; it runs while the world does.
    Respawner& respawner = env.createChild("Respawner").add<Respawner>();
    island::buildNature(env, respawner, engine.random());
    island::buildBuildings(env, built);
    island::buildScenery(env);
    built.missions = island::buildMissions(scene, respawner, engine.random());
    island::buildPlayer(scene, built);
    return built;
}
