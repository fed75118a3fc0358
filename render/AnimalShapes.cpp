/*
 * Builds the meshes of five animals out of boxes, lumps and cones. A table gives each kind its
 * colours and legs, and one function per kind places the body parts by fixed numbers in object
 * space, with y up, the ground at 0 and the head towards +z. Body and leg are separate meshes, so
 * one leg mesh can hang from all four hips and swing there. The builders and legLayoutOf() find
 * their row through the same lookup.
 */
#include "render/AnimalShapes.h"

#include <algorithm>

namespace render {

namespace {

// Also the colour of the eyes.
constexpr Rgb kNose{0.10f, 0.08f, 0.07f};
constexpr Rgb kWhite{0.93f, 0.91f, 0.86f};

// One kind's look: its coat and a lighter belly or muzzle, and its legs.
struct AnimalLook {
    Model body;
    Rgb coat;
    Rgb light;
    // The leg's length stands in three places that must agree: the hips' y, legs.length and
    // legSize.y. The bear has 0.6 in each, so its soles rest at y = 0.
    LegLayout legs;
    engine::Vec3 legSize;  // width, length, depth of one leg
    Rgb foot;
};

// Rows are found by search, so their order is free. A new kind needs a larger array and its own
// case in buildAnimalBody(), where the default builds the wolf.
constexpr std::array<AnimalLook, 5> kLooks{{
    {Model::Rabbit,
     {0.66f, 0.55f, 0.43f},
     kWhite,
     {Model::RabbitLeg,
      {{{-0.07f, 0.12f, 0.12f},
        {0.07f, 0.12f, 0.12f},
        {-0.09f, 0.12f, -0.1f},
        {0.09f, 0.12f, -0.1f}}},
      0.12f,
      true},
     {0.05f, 0.12f, 0.1f},
     {0.55f, 0.45f, 0.35f}},
    {Model::Stag,
     {0.62f, 0.38f, 0.19f},
     {0.90f, 0.84f, 0.72f},
     {Model::StagLeg,
      {{{-0.13f, 0.85f, 0.42f},
        {0.13f, 0.85f, 0.42f},
        {-0.13f, 0.85f, -0.42f},
        {0.13f, 0.85f, -0.42f}}},
      0.85f,
      false},
     {0.08f, 0.85f, 0.1f},
     {0.18f, 0.13f, 0.10f}},
    {Model::Crocodile,
     {0.22f, 0.36f, 0.16f},
     {0.62f, 0.60f, 0.38f},
     {Model::CrocodileLeg,
      {{{-0.38f, 0.18f, 0.5f},
        {0.38f, 0.18f, 0.5f},
        {-0.38f, 0.18f, -0.5f},
        {0.38f, 0.18f, -0.5f}}},
      0.18f,
      false},
     {0.13f, 0.18f, 0.16f},
     {0.17f, 0.27f, 0.12f}},
    {Model::Bear,
     {0.34f, 0.22f, 0.13f},
     {0.55f, 0.40f, 0.26f},
     {Model::BearLeg,
      {{{-0.3f, 0.6f, 0.5f}, {0.3f, 0.6f, 0.5f}, {-0.3f, 0.6f, -0.5f}, {0.3f, 0.6f, -0.5f}}},
      0.6f,
      false},
     {0.22f, 0.6f, 0.26f},
     {0.20f, 0.13f, 0.08f}},
    {Model::Wolf,
     {0.50f, 0.50f, 0.53f},
     {0.80f, 0.78f, 0.74f},
     {Model::WolfLeg,
      {{{-0.1f, 0.55f, 0.38f},
        {0.1f, 0.55f, 0.38f},
        {-0.1f, 0.55f, -0.38f},
        {0.1f, 0.55f, -0.38f}}},
      0.55f,
      false},
     {0.07f, 0.55f, 0.09f},
     {0.35f, 0.35f, 0.37f}},
}};

// Matches a row by its body or by its leg, so both builders can use it. The pointer goes into the
// constant table and stays valid; null means the model is no animal.
const AnimalLook* lookOf(Model model) {
    const auto it = std::find_if(kLooks.begin(), kLooks.end(), [&](const AnimalLook& look) {
        return look.body == model || look.legs.leg == model;
    });
    return it == kLooks.end() ? nullptr : &*it;
}

// A mirrored pair: x is the distance of each eye from the middle, so 0.07 puts them at -0.07 and
// 0.07.
void eyes(MeshData& m, float x, float y, float z, float size) {
    for (float sx : {-x, x})
        addBox(m, {sx, y, z}, {size, size, size}, kNose);
}

void rabbit(MeshData& m, const AnimalLook& a, int sides) {
    addLump(m, {0, 0.24f, -0.02f}, {0.14f, 0.14f, 0.22f}, sides, 0.05f, 1, a.coat);
    addLump(m, {0, 0.38f, 0.19f}, {0.1f, 0.1f, 0.11f}, sides, 0.05f, 2, a.coat);
    // Box sizes are full extents around the centre: the ears reach from 0.56 - 0.12 = 0.44 up to
    // 0.68.
    for (float sx : {-0.045f, 0.045f})
        addBox(m, {sx, 0.56f, 0.15f}, {0.04f, 0.24f, 0.07f}, a.coat);
    // Small round parts like this tail keep 5 sides at every level of detail.
    addLump(m, {0, 0.28f, -0.24f}, {0.06f, 0.06f, 0.06f}, 5, 0, 3, a.light);
    eyes(m, 0.07f, 0.41f, 0.26f, 0.03f);
    addBox(m, {0, 0.36f, 0.3f}, {0.03f, 0.03f, 0.02f}, {0.85f, 0.55f, 0.55f});
}

void stag(MeshData& m, const AnimalLook& a, int sides) {
    addLump(m, {0, 1.06f, 0}, {0.25f, 0.27f, 0.6f}, sides, 0.04f, 4, a.coat);
    // The neck spans y 1.11 to 1.61 and so bridges the body centred at 1.06 and the head at 1.62.
    addBox(m, {0, 1.36f, 0.52f}, {0.16f, 0.5f, 0.18f}, a.coat);
    addLump(m, {0, 1.62f, 0.68f}, {0.11f, 0.12f, 0.21f}, sides, 0.04f, 5, a.coat);
    addBox(m, {0, 1.57f, 0.88f}, {0.1f, 0.08f, 0.06f}, kNose);
    addLump(m, {0, 1.14f, -0.6f}, {0.09f, 0.1f, 0.06f}, 5, 0, 6, a.light);
    eyes(m, 0.09f, 1.66f, 0.74f, 0.035f);
    // Antlers: a beam up from each side of the head, with tines forward and out.
    const Rgb antler{0.86f, 0.80f, 0.66f};
    // Here sx is only a sign that mirrors one antler. The parts join end to end: the beam at x
    // 0.12 rises to 2.11, the bar at 2.08 runs out from 0.12 to 0.36, and the outer tine at 0.34
    // climbs from 2.09 to 2.31.
    for (float sx : {-1.0f, 1.0f}) {
        addBox(m, {sx * 0.12f, 1.9f, 0.6f}, {0.04f, 0.42f, 0.04f}, antler);
        addBox(m, {sx * 0.24f, 2.08f, 0.6f}, {0.24f, 0.04f, 0.04f}, antler);
        addBox(m, {sx * 0.34f, 2.2f, 0.6f}, {0.04f, 0.22f, 0.04f}, antler);
        addBox(m, {sx * 0.12f, 1.98f, 0.7f}, {0.04f, 0.04f, 0.18f}, antler);
    }
}

void crocodile(MeshData& m, const AnimalLook& a, int sides) {
    addLump(m, {0, 0.22f, 0}, {0.36f, 0.16f, 0.9f}, sides, 0.05f, 7, a.coat);
    addBox(m, {0, 0.1f, 0}, {0.55f, 0.06f, 1.4f}, a.light);
    addLump(m, {0, 0.2f, 1.02f}, {0.23f, 0.11f, 0.3f}, sides, 0.04f, 8, a.coat);
    addBox(m, {0, 0.15f, 1.5f}, {0.24f, 0.1f, 0.6f}, a.coat);
    addBox(m, {0, 0.11f, 1.5f}, {0.22f, 0.02f, 0.58f}, kWhite);  // the teeth of a closed jaw
    for (float sx : {-0.1f, 0.1f})
        addLump(m, {sx, 0.31f, 1.0f}, {0.05f, 0.05f, 0.05f}, 5, 0, 9, {0.75f, 0.70f, 0.25f});
    // The tail tapers in steps behind the body.
    const float widths[] = {0.42f, 0.32f, 0.22f, 0.12f};
    // Pieces 0.42 deep stand 0.4 apart, so neighbours overlap by 0.02 and leave no gap. Height and
    // centre both follow the width, which keeps the underside near y = 0.1 while the top comes
    // down towards the tip.
    for (int i = 0; i < 4; ++i) {
        const float w = widths[i];
        addBox(m, {0, 0.1f + w * 0.2f, -0.95f - 0.4f * static_cast<float>(i)},
               {w, w * 0.45f, 0.42f}, a.coat);
    }
    // A row of ridges along the back, from z 0.6 to -0.8.
    for (int i = 0; i < 5; ++i)
        addBox(m, {0, 0.38f, 0.6f - 0.35f * static_cast<float>(i)}, {0.08f, 0.06f, 0.12f},
               {0.16f, 0.27f, 0.12f});
}

void bear(MeshData& m, const AnimalLook& a, int sides) {
    addLump(m, {0, 0.98f, 0}, {0.5f, 0.46f, 0.85f}, sides, 0.05f, 10, a.coat);
    // A second lump above the front of the body makes the heavy shoulders.
    addLump(m, {0, 1.3f, 0.35f}, {0.4f, 0.25f, 0.4f}, sides, 0.05f, 11, a.coat);
    addLump(m, {0, 1.18f, 0.95f}, {0.28f, 0.26f, 0.3f}, sides, 0.04f, 12, a.coat);
    addBox(m, {0, 1.1f, 1.25f}, {0.22f, 0.18f, 0.24f}, a.light);
    // The muzzle ends at z 1.37 and the nose at 1.395, so the nose stands out a little instead of
    // sharing a face with it.
    addBox(m, {0, 1.14f, 1.38f}, {0.09f, 0.07f, 0.03f}, kNose);
    for (float sx : {-0.19f, 0.19f})
        addLump(m, {sx, 1.42f, 0.9f}, {0.08f, 0.08f, 0.05f}, 5, 0, 13, a.coat);
    eyes(m, 0.12f, 1.26f, 1.2f, 0.05f);
}

void wolf(MeshData& m, const AnimalLook& a, int sides) {
    addLump(m, {0, 0.76f, -0.05f}, {0.2f, 0.21f, 0.55f}, sides, 0.04f, 14, a.coat);
    // The lighter chest is wider and taller than the body lump, so it shows around it as a ruff.
    addLump(m, {0, 0.8f, 0.33f}, {0.22f, 0.25f, 0.3f}, sides, 0.04f, 15, a.light);
    addLump(m, {0, 1.0f, 0.7f}, {0.14f, 0.14f, 0.17f}, sides, 0.04f, 16, a.coat);
    addBox(m, {0, 0.95f, 0.9f}, {0.1f, 0.1f, 0.22f}, a.coat);
    addBox(m, {0, 0.97f, 1.01f}, {0.05f, 0.04f, 0.03f}, kNose);
    for (float sx : {-0.07f, 0.07f})
        addCone(m, {sx, 1.08f, 0.66f}, 0.05f, 0.16f, 4, a.coat);
    eyes(m, 0.07f, 1.05f, 0.82f, 0.03f);
    // A bushy tail held low.
    addBox(m, {0, 0.76f, -0.66f}, {0.11f, 0.11f, 0.3f}, a.coat);
    // Each tail piece overlaps the one above: this one runs from y 0.73 down to 0.47, the light
    // tip from 0.50 to 0.42.
    addBox(m, {0, 0.6f, -0.82f}, {0.13f, 0.26f, 0.13f}, a.coat);
    addBox(m, {0, 0.46f, -0.84f}, {0.09f, 0.08f, 0.09f}, a.light);
}

}  // namespace

std::optional<LegLayout> legLayoutOf(Model body) {
    const AnimalLook* look = lookOf(body);
    // The lookup also accepts leg models, so asking with BearLeg finds the bear's row and is
    // turned away here.
    if (!look || look->body != body)
        return std::nullopt;
    return look->legs;
}

MeshData buildAnimalBody(Model body, int sides) {
    MeshData m;
    const AnimalLook* a = lookOf(body);
    // A model that is no animal gives an empty mesh.
    if (!a)
        return m;
    // Bounds the detail of the larger lumps: 3 becomes 5 and 12 becomes 8.
    sides = std::clamp(sides, 5, 8);
    switch (body) {
        case Model::Rabbit:
            rabbit(m, *a, sides);
            break;
        case Model::Stag:
            stag(m, *a, sides);
            break;
        case Model::Crocodile:
            crocodile(m, *a, sides);
            break;
        case Model::Bear:
            bear(m, *a, sides);
            break;
        default:
            wolf(m, *a, sides);
            break;
    }
    return m;
}

MeshData buildAnimalLeg(Model leg) {
    MeshData m;
    const AnimalLook* a = lookOf(leg);
    if (!a)
        return m;
    const engine::Vec3 s = a->legSize;
    // The foot takes the lowest 18% of the leg. For the bear that is 0.108 of 0.6, so the upper
    // part runs from the hip at 0 down to -0.492 and the foot from there to -0.6.
    const float foot = s.y * 0.18f;
    addBox(m, {0, -(s.y - foot) / 2, 0}, {s.x, s.y - foot, s.z}, a->coat);
    // A foot 1.2 times as deep, moved forward by 0.1 of the depth, lies flush with the leg at the
    // back and sticks out only in front, by 0.052 for the bear.
    addBox(m, {0, -s.y + foot / 2, s.z * 0.1f}, {s.x * 1.1f, foot, s.z * 1.2f}, a->foot);
    return m;
}

}  // namespace render
