#pragma once

namespace engine {
class Object;
class Terrain;
}  // namespace engine

namespace island {

// The height of the island's ground at world x and z: the sea floor, the shelf, the beach, the
// plain and the hill. The terrain is sampled from it, so things placed with it stand on the ground.
float groundHeight(float x, float z);

// The ground ("Terrain", the physics terrain everything stands on) and the sea ("Water", at sea
// level) under `env`, whose position must be the origin.
engine::Terrain& buildTerrain(engine::Object& env);

}  // namespace island
