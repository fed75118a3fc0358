#pragma once

#include <cstdint>
#include <string_view>

#include "content/scenes/island/Island.h"
#include "content/scenes/island/IslandLayout.h"
#include "game/world/Respawner.h"

namespace engine {
class Object;
class Random;
class Scene;
}  // namespace engine

// The pieces buildIsland puts together, each under the object it is given.
namespace island {

// A point of a scatter ring, drawn from the engine's seeded random.
engine::Vec3 scatterPoint(engine::Random& random, const Scatter& scatter);
// A point of a herd, drawn likewise.
engine::Vec3 herdPoint(engine::Random& random, engine::Vec3 centre);
// Makes the first thing of a spot and has the respawner bring it back `seconds` after it is gone.
void plant(Respawner& respawner, engine::Object& parent, double seconds, Respawner::Spawn spawn);
// The same for an item lying about and for an animal, with their regrowth times.
void plantResource(Respawner& respawner, engine::Object& parent, std::string_view itemName,
                   std::int32_t itemID, engine::Vec3 at, double seconds);
void plantAnimal(Respawner& respawner, engine::Object& parent, std::string_view kind,
                 engine::Vec3 at);

// Trees, coconut trees, rocks (the hint rock among them), bushes with apples, the resources lying
// about and the roaming herds, in one group each under `env`.
void buildNature(engine::Object& env, Respawner& respawner, engine::Random& random);
// "Missions": children 0 to 27, hidden, each with its start point as child 0 and its own animals
// or screws after it.
engine::Object& buildMissions(engine::Scene& scene, Respawner& respawner, engine::Random& random);
// The player tagged "Player" with its kit and four models, and the view that follows it.
void buildPlayer(engine::Scene& scene, Island& island);
// The five buildings under "Buildings", hidden until made.
void buildBuildings(engine::Object& env, Island& island);
// The day cycle, the rope bridge, the board, the windmill, the minimap camera, the climbing
// triggers, the castaway's sign and the loot spawner.
void buildScenery(engine::Object& env);

}  // namespace island
