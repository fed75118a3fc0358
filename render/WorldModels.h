#pragma once

#include <cstddef>
#include <optional>

#include "render/MeshData.h"

namespace engine {
class Object;
}

namespace render {

// The low-poly shapes the world is drawn with, one per kind of thing on the island.
enum class Model {
    Tree,
    CoconutTree,
    Rock,
    Bush,
    Item,
    Rabbit,
    Stag,
    Crocodile,
    Bear,
    Wolf,
    Male,
    Female,
    MaleClothes,
    FemaleClothes,
    StorageBox,
    Campfire,
    Fire,
    TanningRack,
    Shelter,
    Boat,
    Raft,
    Windmill,
    Sails,
    RopeSegment,
};
inline constexpr std::size_t kModelCount = static_cast<std::size_t>(Model::RopeSegment) + 1;

// The shape an object is drawn with, chosen by its components, tag and name (and its parent's,
// for the parts of a thing); none for objects that have no look of their own.
std::optional<Model> modelFor(const engine::Object& object);

// The shape in object space, its foot at the origin, +z forward; `sides` rounds it.
MeshData buildModel(Model model, int sides);

// Items lying about all share one shape, told apart by colour.
Rgb itemColour(const engine::Object& item);

}  // namespace render
