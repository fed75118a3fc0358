#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Object;
class Resources;
class Scene;
}  // namespace engine

// The things of the island, one at a time: each stands on the ground at world x and z of `at`
// under `parent`. The same makers place the island and bring things back when they are gone.
namespace island {

// `at` lifted onto the ground.
engine::Vec3 onGround(engine::Vec3 at);

// A tree (tagged "Wood") or a coconut tree ("Coconut"): mesh collider, kinematic body and its
// gathering behaviour on one object.
engine::Object& makeTree(engine::Object& parent, engine::Vec3 at);
engine::Object& makeCoconutTree(engine::Object& parent, engine::Vec3 at);
// A rock (tagged "Stone"); one named "Hint" carries a minimap marker on its child "Marker".
engine::Object& makeRock(engine::Object& parent, engine::Vec3 at, std::string name = "Rock");
// A bush; its apples are resources below it.
engine::Object& makeBush(engine::Object& parent, engine::Vec3 at);
// An item lying about: its world model with a PickUpItem.
engine::Object& makeResource(engine::Object& parent, std::string_view itemName, std::int32_t itemID,
                             engine::Vec3 at);
// An animal of a kind the player kit knows ("Rabbit", "Stag", "CROCODILE", "Bear", "Wolf"),
// named after its kind and tagged "Animal".
engine::Object& makeAnimal(engine::Object& parent, std::string_view kind, engine::Vec3 at);

// The world model of an item: an object named after the item, tagged with its resource tag
// ("Wood", "metal", ...) or "Untagged". Under `parent`, or a scene root when null.
engine::Object& makeWorldModel(engine::Scene& scene, engine::Object* parent,
                               const std::string& itemName, std::int32_t itemID);
// Registers "Prefabs/World/<item name>" for every item of the loaded "ItemDatabase" that has no
// template yet, so items dropped or scattered by the loot spawner lie in the world as models.
void registerWorldModels(engine::Resources& resources);

}  // namespace island
