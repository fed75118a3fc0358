#pragma once

#include <array>
#include <optional>

#include "render/MeshData.h"
#include "render/WorldModels.h"

namespace render {

// How an animal's legs hang from its body: the hips (front left, front right, back left, back
// right) in object space, the leg's length, and whether it hops (rabbits) or trots.
struct LegLayout {
    Model leg;
    std::array<engine::Vec3, 4> hips;
    float length;
    bool hops;
};

// The legs of an animal's body shape; none for anything else.
std::optional<LegLayout> legLayoutOf(Model body);

// An animal's body (head, ears, tail; no legs) and one of its legs, hanging from the origin.
MeshData buildAnimalBody(Model body, int sides);
MeshData buildAnimalLeg(Model leg);

}  // namespace render
