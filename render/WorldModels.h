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
    // Items lying about: a crate for anything without a shape of its own.
    Item,
    LogItem,
    StoneItem,
    FibreItem,
    AppleItem,
    CoconutItem,
    MetalItem,
    ScrewItem,
    MeatItem,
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
    // Parts that move on their own: one leg of each animal (swung from its hip by the gait), the
    // tools in hand, the chips a strike throws, and the castaway's right arm (hung from its
    // shoulder, it swings with each strike).
    RabbitLeg,
    StagLeg,
    CrocodileLeg,
    BearLeg,
    WolfLeg,
    AxeTool,
    PickAxeTool,
    KnifeTool,
    BowTool,
    Chip,
    CastawayArm,
    // A gentle ring of light under an item in reach.
    Glow,
};
inline constexpr std::size_t kModelCount = static_cast<std::size_t>(Model::Glow) + 1;

// The shape an object is drawn with, chosen by its components, tag and name (and its parent's,
// for the parts of a thing); none for objects that have no look of their own.
std::optional<Model> modelFor(const engine::Object& object);

// One of the castaway's four bodies.
bool isPlayerBody(Model model);
// Where the castaway's right arm (CastawayArm) hangs from the body, in the body's space.
inline constexpr engine::Vec3 kCastawayShoulder{0.32f, 1.45f, 0};

// The shape in object space, its foot at the origin, +z forward; `sides` rounds it.
MeshData buildModel(Model model, int sides);

// Items lying about, by their name: a log, a stone, a bundle of fibre, an apple, a coconut, a bar
// of metal, a screw; anything else a small crate.
Model itemModel(const engine::Object& item);

}  // namespace render
