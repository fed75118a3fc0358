/*
 * Builds each model's mesh out of boxes, cylinders, cones, lumps and single triangles, and picks
 * an item's model from its name. buildModel is the way in: it hands animal bodies on first, then a
 * switch runs the shape code for the model, and what the switch does not list is built as an
 * animal's leg. Shapes append to the mesh they are given, in object space with y up. Box sizes are
 * full extents, while lump radii are half-extents. `sides` sets the roundness, and many shapes
 * hold it to a range of their own.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "render/AnimalShapes.h"
#include "render/WorldModels.h"

namespace render {

namespace {

constexpr Rgb kBark{0.45f, 0.30f, 0.18f};
constexpr Rgb kPalmBark{0.58f, 0.44f, 0.28f};
constexpr Rgb kPalmBand{0.46f, 0.34f, 0.21f};
constexpr Rgb kLeaves{0.22f, 0.40f, 0.25f};
constexpr Rgb kLeavesLight{0.42f, 0.60f, 0.31f};
constexpr Rgb kPalmLeaves{0.36f, 0.62f, 0.24f};
constexpr Rgb kStone{0.55f, 0.55f, 0.53f};
constexpr Rgb kStoneDark{0.43f, 0.43f, 0.42f};
constexpr Rgb kMoss{0.36f, 0.46f, 0.25f};
constexpr Rgb kPlank{0.62f, 0.45f, 0.26f};
constexpr Rgb kWoodDark{0.36f, 0.23f, 0.12f};
constexpr Rgb kCoconut{0.40f, 0.26f, 0.13f};
constexpr Rgb kMetal{0.62f, 0.66f, 0.72f};
constexpr Rgb kRed{0.80f, 0.14f, 0.12f};
constexpr Rgb kCloth{0.93f, 0.90f, 0.82f};
constexpr Rgb kEmber{1.0f, 0.45f, 0.12f};
constexpr Rgb kSkin{0.93f, 0.74f, 0.60f};
constexpr Rgb kHide{0.72f, 0.58f, 0.40f};

// The castaway: shirt and trousers colours tell the bodies apart.
struct Body {
    Rgb shirt;
    Rgb trousers;
    bool longHair;
};

constexpr Body kMale{{0.20f, 0.45f, 0.75f}, {0.80f, 0.70f, 0.50f}, false};
constexpr Body kFemale{{0.85f, 0.30f, 0.35f}, {0.30f, 0.35f, 0.60f}, true};
constexpr Body kMaleClothes{{0.50f, 0.36f, 0.22f}, {0.38f, 0.27f, 0.16f}, false};
constexpr Body kFemaleClothes{{0.58f, 0.42f, 0.26f}, {0.42f, 0.30f, 0.18f}, true};

// The body's left arm and the separate CastawayArm both use this box, so a change here keeps the
// two arms alike.
constexpr float kArmLength = 0.6f;
constexpr engine::Vec3 kArm{0.13f, kArmLength, 0.15f};

// Stacked from the ground up: legs to 0.9, shirt from 0.89 to 1.51, head from 1.52 to 1.82 and
// hair over its top. Long hair hangs at -z, which makes +z the front.
void person(MeshData& m, const Body& b, int sides) {
    for (float sx : {-0.12f, 0.12f})
        addBox(m, {sx, 0.45f, 0}, {0.18f, 0.9f, 0.2f}, b.trousers);
    addBox(m, {0, 1.2f, 0}, {0.5f, 0.62f, 0.28f}, b.shirt);
    // The left arm; the right one is a part of its own (CastawayArm), swung in a strike.
    addBox(m, {-kCastawayShoulder.x, kCastawayShoulder.y - kArmLength / 2, 0}, kArm, kSkin);
    addCylinder(m, {0, 1.52f, 0}, 0.16f, 0.3f, sides, kSkin);
    const Rgb hair{0.25f, 0.16f, 0.10f};
    addBox(m, {0, 1.84f, -0.02f}, {0.34f, 0.08f, 0.34f}, hair);
    if (b.longHair)
        addBox(m, {0, 1.6f, -0.16f}, {0.34f, 0.4f, 0.06f}, hair);
}

// Each cone starts below the tip of the one under it (2.4 to 5.2, 3.9 to 6.4, 5.3 to 7.6 with the
// middle one bridging), so the crown has no gaps. The trunk ends at 4.5, hidden inside the leaves.
void tree(MeshData& m, int sides) {
    addCylinder(m, {}, 0.35f, 4.5f, sides, kBark);
    addCone(m, {0, 2.4f, 0}, 2.1f, 2.8f, sides, kLeaves);
    addCone(m, {0, 3.9f, 0}, 1.7f, 2.5f, sides, {0.26f, 0.46f, 0.27f});
    addCone(m, {0, 5.3f, 0}, 1.2f, 2.3f, sides, kLeavesLight);
}

// A strip from `from` to `to`, `width` wide at its start and `tipWidth` at its end, lying flat
// (its face up).
void addFrondSegment(MeshData& m, engine::Vec3 from, engine::Vec3 to, engine::Vec3 across,
                     float width, float tipWidth, Rgb colour) {
    // Each width is laid off to both sides of the middle line, so with a unit `across` a width of
    // 0.12 makes the strip 0.24 wide there.
    const engine::Vec3 a = from - across * width, b = from + across * width;
    const engine::Vec3 c = to + across * tipWidth, d = to - across * tipWidth;
    // The order of the corners decides which way a triangle faces. When the cross product points
    // down, two corners are swapped, so callers may pass `across` in either sense. The corners are
    // copies, so the swap does not upset the second triangle.
    auto upward = [&](engine::Vec3 p, engine::Vec3 q, engine::Vec3 r) {
        if ((q - p).cross(r - p).y < 0)
            std::swap(q, r);
        m.addTriangle(p, q, r, colour);
    };
    upward(a, b, c);
    upward(a, c, d);
}

// A palm: a trunk that leans and bends in banded steps, drooping fronds from its crown and a
// bunch of coconuts under them.
void coconutTree(MeshData& m, int sides) {
    constexpr int kSteps = 5;
    constexpr float kHeight = 7.5f, kLean = 1.2f;
    // The lean grows with the square of the height, which bends the trunk: halfway up, at 3.75, it
    // has moved only 0.3 of the full 1.2 aside.
    auto along = [&](float t) { return engine::Vec3{kLean * t * t, kHeight * t, 0}; };
    for (int i = 0; i < kSteps; ++i) {
        const float t0 = static_cast<float>(i) / kSteps, t1 = static_cast<float>(i + 1) / kSteps;
        const engine::Vec3 base = along(t0);
        // Each step stands upright on its own base, and starts wider than the step below ends: the
        // first narrows from 0.3 to 0.24 and the second starts at 0.28. That ledge is what makes
        // the bands show.
        addFrustum(m, base, 0.3f - 0.1f * t0, 0.26f - 0.1f * t1, (along(t1) - base).y,
                   std::min(sides, 6), i % 2 ? kPalmBand : kPalmBark);
    }
    const engine::Vec3 crown = along(1);
    // Eight sides give 7 fronds and twelve give 9; there are never fewer than 6.
    const int fronds = std::max(sides / 2 + 3, 6);
    const engine::Vec3 up{0, 1, 0};
    for (int i = 0; i < fronds; ++i) {
        // Odd fronds are turned 0.3 of a gap further, so the spacing is uneven. With 6 fronds the
        // gaps alternate between 78 and 42 degrees.
        const float angle = 6.2831853f *
                            (static_cast<float>(i) + 0.3f * static_cast<float>(i % 2)) /
                            static_cast<float>(fronds);
        const engine::Vec3 out{std::cos(angle), 0, std::sin(angle)};
        const engine::Vec3 across{-out.z, 0, out.x};
        const float reach = i % 2 ? 3.0f : 3.4f;
        // The frond arches: up by 0.55 at a third of its reach, almost back to the crown's height
        // at three quarters, then 0.9 below it at the tip. Each segment must start with the width
        // the last one ended with (0.45, then 0.38), or the edges would jump at the joints.
        const engine::Vec3 p1 = crown + out * (reach * 0.35f) + up * 0.55f;
        const engine::Vec3 p2 = crown + out * (reach * 0.75f) + up * 0.1f;
        const engine::Vec3 p3 = crown + out * reach - up * 0.9f;
        const Rgb shade = i % 2 ? kPalmLeaves : Rgb{0.28f, 0.52f, 0.20f};
        addFrondSegment(m, crown, p1, across, 0.12f, 0.45f, shade);
        addFrondSegment(m, p1, p2, across, 0.45f, 0.38f, shade);
        addFrondSegment(m, p2, p3, across, 0.38f, 0.05f, shade);
    }
    for (int i = 0; i < 3; ++i) {
        // 2.1 radians is about a third of a turn, which spreads the three nuts evenly. Each has
        // its own seed and so its own dents.
        const float angle = 2.1f * static_cast<float>(i);
        addLump(m, crown + engine::Vec3{0.28f * std::cos(angle), -0.35f, 0.28f * std::sin(angle)},
                {0.2f, 0.22f, 0.2f}, 4, 0.05f, 40u + static_cast<unsigned>(i), kCoconut);
    }
}

// A boulder half sunk in the ground with a smaller one leaning on it, moss on the top.
void rock(MeshData& m, int sides) {
    // The main stone's centre is at 0.45 with a half-height of 0.8, so before roughness it runs
    // from 0.35 below the ground to 1.25 above. The moss is a flat lump centred at 1.15, just
    // under that top; move one and the other must follow.
    sides = std::clamp(sides, 8, 10);
    addLump(m, {0, 0.45f, 0}, {1.05f, 0.8f, 0.95f}, sides, 0.16f, 21, kStone);
    addLump(m, {0.75f, 0.25f, 0.55f}, {0.6f, 0.42f, 0.55f}, 6, 0.18f, 22, kStoneDark);
    addLump(m, {-0.1f, 1.15f, 0.05f}, {0.55f, 0.1f, 0.45f}, 6, 0.1f, 24, kMoss);
}

// A round bush in a few clumps of leaves, dotted with red berries.
void bush(MeshData& m, int sides) {
    sides = std::clamp(sides, 5, 8);
    addLump(m, {0, 0.6f, 0}, {0.95f, 0.7f, 0.9f}, sides, 0.12f, 31, {0.20f, 0.42f, 0.20f});
    addLump(m, {0.55f, 0.45f, 0.3f}, {0.55f, 0.45f, 0.55f}, sides, 0.12f, 32,
            {0.27f, 0.50f, 0.22f});
    addLump(m, {-0.45f, 0.5f, -0.35f}, {0.55f, 0.5f, 0.5f}, sides, 0.12f, 33,
            {0.24f, 0.46f, 0.21f});
    // Placed by hand near the surface of the clumps above. Change a clump's centre or radii and
    // berries may sink into it or float off.
    constexpr std::array<engine::Vec3, 7> kBerries{{{0.3f, 1.2f, 0.25f},
                                                    {-0.5f, 0.95f, 0.45f},
                                                    {0.85f, 0.7f, 0.55f},
                                                    {-0.85f, 0.6f, -0.2f},
                                                    {0.1f, 0.8f, 0.85f},
                                                    {-0.2f, 1.05f, -0.6f},
                                                    {0.6f, 0.95f, -0.35f}}};
    for (const engine::Vec3& berry : kBerries)
        addBox(m, berry, {0.16f, 0.16f, 0.16f}, kRed);
}

// The posts end at 1.8, where the roof begins. The roof takes at most four sides however round the
// rest is asked to be, so it stays a plain pyramid.
void shelter(MeshData& m, int sides) {
    for (float sx : {-1.4f, 1.4f}) {
        for (float sz : {-1.4f, 1.4f})
            addBox(m, {sx, 0.9f, sz}, {0.15f, 1.8f, 0.15f}, kBark);
    }
    addCone(m, {0, 1.8f, 0}, 2.3f, 1.4f, std::min(sides, 4), {0.70f, 0.62f, 0.30f});
}

// A ring of stones round crossed logs and a bed of embers.
void campfire(MeshData& m, int sides) {
    // Two more stones than sides, held between 7 and 12: eight sides give ten stones.
    const int stones = std::clamp(sides + 2, 7, 12);
    for (int i = 0; i < stones; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(stones);
        addLump(m, {0.62f * std::cos(a), 0.1f, 0.62f * std::sin(a)}, {0.16f, 0.13f, 0.14f}, 5,
                0.15f, 50u + static_cast<unsigned>(i), i % 2 ? kStone : kStoneDark);
    }
    // The second log lies 0.08 higher but both are 0.14 thick, so they sink 0.06 into each other
    // where they cross, as if notched.
    addBox(m, {0, 0.14f, 0}, {0.9f, 0.14f, 0.14f}, kBark);
    addBox(m, {0, 0.22f, 0}, {0.14f, 0.14f, 0.9f}, kWoodDark);
    addLump(m, {0, 0.06f, 0}, {0.32f, 0.06f, 0.32f}, 6, 0.1f, 60, kEmber);
}

// Flames: tongues of orange round a yellow heart. Drawn glowing.
void fire(MeshData& m, int sides) {
    sides = std::clamp(sides, 5, 8);
    // Four tongues a quarter turn apart (1.57 radians), the ring turned by 0.4 so that they do not
    // line up with the axes.
    for (int i = 0; i < 4; ++i) {
        const float a = 1.57f * static_cast<float>(i) + 0.4f;
        addCone(m, {0.14f * std::cos(a), 0.1f, 0.14f * std::sin(a)}, 0.18f, 0.55f, 4,
                {1.0f, 0.42f, 0.08f});
    }
    addCone(m, {0, 0.1f, 0}, 0.3f, 0.85f, sides, {1.0f, 0.62f, 0.15f});
    // The heart is narrower than the flame round it but 0.2 taller, so its yellow tip shows above
    // the orange instead of being hidden inside.
    addCone(m, {0, 0.1f, 0}, 0.16f, 1.05f, sides, {1.0f, 0.88f, 0.45f});
}

void tanningRack(MeshData& m) {
    for (float sx : {-0.8f, 0.8f})
        addBox(m, {sx, 0.8f, 0}, {0.1f, 1.6f, 0.1f}, kBark);
    // The bar's top is level with the posts' at 1.6, and its ends stick out 0.05 beyond them. The
    // hide hangs clear below, from 1.45 down to 0.55.
    addBox(m, {0, 1.55f, 0}, {1.8f, 0.1f, 0.1f}, kBark);
    addBox(m, {0, 1.0f, 0}, {1.3f, 0.9f, 0.04f}, kHide);
}

// The hull runs along z with the raised end at +z. The mast starts at 0.3, inside the hull, and
// the sail is thin in x, so it lies along the boat's length.
void boat(MeshData& m) {
    addBox(m, {0, 0.3f, 0}, {1.4f, 0.6f, 4.0f}, kPlank);
    addBox(m, {0, 0.7f, 1.9f}, {1.0f, 0.3f, 0.4f}, kPlank);
    addBox(m, {0, 2.0f, 0}, {0.12f, 3.4f, 0.12f}, kBark);
    addBox(m, {0, 2.2f, 0.05f}, {0.05f, 2.2f, 1.6f}, {0.92f, 0.90f, 0.84f});
}

// A tower of white plaster on a stone foot under a wooden cap, its door and sails to the back
// (-z), which looks towards the camp.
void windmill(MeshData& m, int sides) {
    // Foot, tower and cap each start where the one below ends, at 0.8 and 7.2. A new height for
    // one means moving all that stands on it.
    addFrustum(m, {}, 1.7f, 1.6f, 0.8f, sides, kStone);
    addFrustum(m, {0, 0.8f, 0}, 1.55f, 1.05f, 6.4f, sides, {0.93f, 0.90f, 0.82f});
    addCone(m, {0, 7.2f, 0}, 1.3f, 1.5f, sides, {0.66f, 0.28f, 0.18f});
    addBox(m, {0, 7.4f, -1.0f}, {0.5f, 0.5f, 0.7f}, kWoodDark);
    addBox(m, {0, 0.95f, -1.55f}, {0.7f, 1.5f, 0.12f}, kWoodDark);
    // The upper window is set closer to the axis to follow the narrowing wall: z is -1.3 at a
    // height of 3.2 and -1.12 at 5.2.
    for (float y : {3.2f, 5.2f})
        addBox(m, {0, y, -1.3f + (y - 3.2f) * 0.09f}, {0.4f, 0.5f, 0.1f}, {0.25f, 0.32f, 0.40f});
}

// Four sails round the hub at the origin, in the object's xy plane: a spar each with its cloth
// on a lattice.
void sails(MeshData& m) {
    addBox(m, {}, {0.5f, 0.5f, 0.3f}, kWoodDark);
    const engine::Vec3 directions[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const engine::Vec3& d : directions) {
        // `d` turned a quarter in the xy plane. As it turns along with `d`, each cloth hangs on
        // the same side of its spar, like a pinwheel.
        const engine::Vec3 side{-d.y, d.x, 0};
        const engine::Vec3 spar = d * 2.0f;
        // One formula serves all four directions: the axis along `d` gets 4.14 and the other 0.14.
        // The absolute values keep the sizes positive for the sails pointing to -x and -y.
        addBox(m, spar, {std::abs(d.x) * 4.0f + 0.14f, std::abs(d.y) * 4.0f + 0.14f, 0.12f}, kBark);
        // Along the spar the cloth runs from 0.7 to 3.9, leaving the hub bare; across it, from
        // 0.05 to 0.85 on one side.
        const engine::Vec3 cloth = d * 2.3f + side * 0.45f + engine::Vec3{0, 0, -0.04f};
        addBox(m, cloth,
               {std::abs(d.x) * 3.2f + std::abs(side.x) * 0.8f,
                std::abs(d.y) * 3.2f + std::abs(side.y) * 0.8f, 0.04f},
               kCloth);
    }
}

// ---- Items lying about ----

void logItem(MeshData& m, int sides) {
    // Lying along x: a cylinder turned on its side is a box of rings.
    const int rings = std::clamp(sides, 5, 8);
    for (int i = 0; i < rings; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(rings);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(rings);
        // The circle's centre is as high as its radius, 0.14, so the log rests on the ground
        // instead of being sunk to its middle.
        auto at = [](float x, float a) {
            return engine::Vec3{x, 0.14f + 0.14f * std::sin(a), 0.14f * std::cos(a)};
        };
        m.addQuad(at(-0.45f, a0), at(-0.45f, a1), at(0.45f, a1), at(0.45f, a0), kBark);
        m.addTriangle({-0.45f, 0.14f, 0}, at(-0.45f, a1), at(-0.45f, a0), kPlank);
        m.addTriangle({0.45f, 0.14f, 0}, at(0.45f, a0), at(0.45f, a1), kPlank);
    }
}

void fibreItem(MeshData& m) {
    const Rgb green{0.50f, 0.70f, 0.28f}, dry{0.72f, 0.70f, 0.38f};
    // Three strands at x -0.1, 0 and 0.1, the middle one dry and 0.03 higher. The band after them
    // is 0.34 wide against their 0.28, so it shows on both sides.
    for (int i = 0; i < 3; ++i) {
        const float x = -0.1f + 0.1f * static_cast<float>(i);
        addBox(m, {x, 0.05f + 0.03f * static_cast<float>(i % 2), 0}, {0.08f, 0.06f, 0.7f},
               i % 2 ? dry : green);
    }
    addBox(m, {0, 0.08f, 0}, {0.34f, 0.1f, 0.06f}, {0.55f, 0.42f, 0.25f});
}

void appleItem(MeshData& m, int sides) {
    addLump(m, {0, 0.13f, 0}, {0.13f, 0.12f, 0.13f}, std::clamp(sides, 6, 8), 0.03f, 70, kRed);
    // The stem starts at 0.235, a little below the apple's top at 0.25, so the two stay joined.
    addBox(m, {0, 0.27f, 0}, {0.02f, 0.07f, 0.02f}, kWoodDark);
    addBox(m, {0.05f, 0.27f, 0}, {0.08f, 0.015f, 0.05f}, {0.35f, 0.60f, 0.25f});
}

void metalItem(MeshData& m) {
    addBox(m, {0, 0.07f, 0}, {0.5f, 0.14f, 0.22f}, kMetal);
    addBox(m, {0, 0.16f, 0}, {0.4f, 0.04f, 0.16f}, {0.78f, 0.80f, 0.85f});
}

void screwItem(MeshData& m, int sides) {
    addCylinder(m, {0, 0, 0}, 0.05f, 0.32f, std::clamp(sides, 5, 8), kMetal);
    addCylinder(m, {0, 0.32f, 0}, 0.12f, 0.06f, std::clamp(sides, 5, 8), {0.78f, 0.80f, 0.85f});
    // The thread is four thin bars 0.13 wide across a shaft 0.1 thick, so just their ends stand
    // out, 0.015 on each side.
    for (int i = 0; i < 4; ++i)
        addBox(m, {0, 0.05f + 0.07f * static_cast<float>(i), 0}, {0.13f, 0.015f, 0.04f}, kMetal);
}

void meatItem(MeshData& m, int sides) {
    addLump(m, {0, 0.12f, 0}, {0.24f, 0.12f, 0.17f}, std::clamp(sides, 6, 8), 0.1f, 71,
            {0.78f, 0.28f, 0.26f});
    // The bone starts at x 0.2, inside the meat, which reaches 0.24, and sticks out to 0.4.
    addBox(m, {0.3f, 0.12f, 0}, {0.2f, 0.05f, 0.05f}, kCloth);
}

// A small crate for anything without a shape of its own.
void crateItem(MeshData& m) {
    addBox(m, {0, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, kPlank);
    // The bands are 0.42 wide against the crate's 0.4, so they stand out by 0.01. With equal sizes
    // the faces would share a plane and flicker.
    addBox(m, {0, 0.2f, 0}, {0.42f, 0.08f, 0.42f}, kWoodDark);
    addBox(m, {0, 0.2f, 0}, {0.08f, 0.42f, 0.42f}, kWoodDark);
}

// ---- Tools in hand: the grip at the origin, the handle up +y, the edge towards +z ----

void axeTool(MeshData& m, int sides) {
    // The handle runs from -0.08 to 0.54, so the hand at the origin holds it near its lower end.
    // The pickaxe's handle starts at the same depth, and both fit one grip.
    addCylinder(m, {0, -0.08f, 0}, 0.025f, 0.62f, std::clamp(sides, 5, 6), kBark);
    addBox(m, {0, 0.46f, 0.07f}, {0.05f, 0.15f, 0.18f}, kStone);
    addBox(m, {0, 0.46f, 0.17f}, {0.03f, 0.19f, 0.03f}, {0.70f, 0.70f, 0.68f});
    addBox(m, {0, 0.46f, 0}, {0.06f, 0.08f, 0.06f}, {0.72f, 0.66f, 0.40f});
}

void pickAxeTool(MeshData& m, int sides) {
    addCylinder(m, {0, -0.08f, 0}, 0.025f, 0.64f, std::clamp(sides, 5, 6), kBark);
    addBox(m, {0, 0.52f, 0}, {0.05f, 0.06f, 0.46f}, kStone);
    addCone(m, {0, 0.52f, 0.23f}, 0.03f, 0.1f, 4, {0.70f, 0.70f, 0.68f});
    addBox(m, {0, 0.52f, 0}, {0.06f, 0.09f, 0.07f}, {0.72f, 0.66f, 0.40f});
}

void knifeTool(MeshData& m) {
    // Grip, guard and blade follow one another upwards: to 0.085, from 0.09 to 0.11, and from 0.11
    // to 0.33.
    addBox(m, {0, 0.02f, 0}, {0.035f, 0.13f, 0.035f}, kWoodDark);
    addBox(m, {0, 0.1f, 0}, {0.05f, 0.02f, 0.07f}, kMetal);
    addBox(m, {0, 0.22f, 0.01f}, {0.012f, 0.22f, 0.045f}, {0.82f, 0.84f, 0.88f});
}

void bowTool(MeshData& m) {
    // The limbs bend away from the string, which runs straight through the grip's back.
    constexpr int kSegments = 4;
    // Each limb follows a parabola from z 0.12 at the grip to 0 at its tip, 0.45 up or down, which
    // is where the ends of the 0.9 long string are.
    for (int side : {-1, 1}) {
        for (int i = 0; i < kSegments; ++i) {
            const float t0 = static_cast<float>(i) / kSegments;
            const float t1 = static_cast<float>(i + 1) / kSegments;
            const float y0 = 0.45f * t0 * static_cast<float>(side);
            const float y1 = 0.45f * t1 * static_cast<float>(side);
            const float z0 = 0.12f * (1 - t0 * t0), z1 = 0.12f * (1 - t1 * t1);
            // The boxes are not tilted, just stepped along the curve, and 0.02 is added to the
            // length so that neighbours overlap at the joints. For the lower limb y1 is below y0,
            // hence the absolute value.
            addBox(m, {0, (y0 + y1) / 2, (z0 + z1) / 2}, {0.03f, std::abs(y1 - y0) + 0.02f, 0.04f},
                   kBark);
        }
    }
    addBox(m, {0, 0, 0.12f}, {0.045f, 0.12f, 0.06f}, kWoodDark);
    addBox(m, {0, 0, 0}, {0.006f, 0.9f, 0.006f}, kCloth);
}

// A flat ring on the ground, drawn glowing under an item in reach.
void glow(MeshData& m) {
    // The ring lies 0.03 above the ground, since at the same height the two surfaces would
    // flicker. The normals are set over the whole mesh at the end, so `m` must hold nothing but
    // the ring; buildModel passes an empty one.
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSteps;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSteps;
        auto at = [](float r, float a) {
            return engine::Vec3{r * std::cos(a), 0.03f, r * std::sin(a)};
        };
        m.addQuad(at(0.45f, a0), at(0.45f, a1), at(0.6f, a1), at(0.6f, a0), {1, 1, 1});
    }
    // Both faces up: the ring is seen from above.
    for (MeshVertex& v : m.vertices)
        v.ny = 1, v.nx = v.nz = 0;
}

}  // namespace

// Models with a leg layout leave before the switch, so a case for one of them there would never
// run.
MeshData buildModel(Model model, int sides) {
    if (legLayoutOf(model))
        return buildAnimalBody(model, sides);
    MeshData m;
    switch (model) {
        case Model::Tree:
            tree(m, sides);
            break;
        case Model::CoconutTree:
            coconutTree(m, sides);
            break;
        case Model::Rock:
            rock(m, sides);
            break;
        case Model::Bush:
            bush(m, sides);
            break;
        case Model::Item:
            crateItem(m);
            break;
        case Model::LogItem:
            logItem(m, sides);
            break;
        case Model::StoneItem:
            addLump(m, {0, 0.16f, 0}, {0.28f, 0.18f, 0.24f}, std::clamp(sides, 6, 8), 0.15f, 72,
                    kStone);
            break;
        case Model::FibreItem:
            fibreItem(m);
            break;
        case Model::AppleItem:
            appleItem(m, sides);
            break;
        case Model::CoconutItem:
            addLump(m, {0, 0.17f, 0}, {0.18f, 0.17f, 0.18f}, std::clamp(sides, 6, 8), 0.05f, 73,
                    kCoconut);
            break;
        case Model::MetalItem:
            metalItem(m);
            break;
        case Model::ScrewItem:
            screwItem(m, sides);
            break;
        case Model::MeatItem:
            meatItem(m, sides);
            break;
        case Model::Male:
            person(m, kMale, sides);
            break;
        case Model::Female:
            person(m, kFemale, sides);
            break;
        case Model::MaleClothes:
            person(m, kMaleClothes, sides);
            break;
        case Model::FemaleClothes:
            person(m, kFemaleClothes, sides);
            break;
        case Model::StorageBox:
            addBox(m, {0, 0.4f, 0}, {1.2f, 0.8f, 0.8f}, kPlank);
            // The lid starts at 0.77, below the box's top at 0.8, and overhangs it by 0.03 all
            // round. The clasp is set partly into the front face at z 0.4 and stands out by 0.03.
            addBox(m, {0, 0.82f, 0}, {1.26f, 0.1f, 0.86f}, kWoodDark);
            addBox(m, {0, 0.6f, 0.41f}, {0.14f, 0.18f, 0.04f}, kMetal);
            break;
        case Model::Campfire:
            campfire(m, sides);
            break;
        case Model::Fire:
            fire(m, sides);
            break;
        case Model::TanningRack:
            tanningRack(m);
            break;
        case Model::Shelter:
            shelter(m, sides);
            break;
        case Model::Boat:
            boat(m);
            break;
        case Model::Raft:
            for (int i = -2; i <= 2; ++i)
                addCylinder(m, {0.4f * static_cast<float>(i), 0, -1.2f}, 0.2f, 0.3f, sides, kBark);
            addBox(m, {0, 0.15f, 0}, {2.0f, 0.2f, 2.4f}, kPlank);
            break;
        case Model::Windmill:
            windmill(m, sides);
            break;
        case Model::Sails:
            sails(m);
            break;
        case Model::RopeSegment:
            addBox(m, {}, {0.8f, 0.08f, 0.9f}, kPlank);
            break;
        case Model::AxeTool:
            axeTool(m, sides);
            break;
        case Model::PickAxeTool:
            pickAxeTool(m, sides);
            break;
        case Model::KnifeTool:
            knifeTool(m);
            break;
        case Model::BowTool:
            bowTool(m);
            break;
        // White: the chip takes the colour of what it flew from.
        case Model::Chip:
            addBox(m, {}, {0.09f, 0.06f, 0.07f}, {1, 1, 1});
            break;
        // Its shoulder at the origin, hanging down.
        case Model::CastawayArm:
            // Centred half an arm's length down, which puts the top of the arm at the origin:
            // turning the object then swings it from the shoulder.
            addBox(m, {0, -kArmLength / 2, 0}, kArm, kSkin);
            break;
        case Model::Glow:
            glow(m);
            break;
        // A new model without a case of its own ends up here too, and is asked for as an animal's
        // leg.
        default:
            return buildAnimalLeg(model);
    }
    return m;
}

// No name in the table is the start of another, so their order does not matter; a new entry that
// breaks this must put the longer name first. Names that match nothing, "CookedMeat" among them,
// get the crate.
Model itemModel(const engine::Object& item) {
    struct Shape {
        std::string_view name;
        Model model;
    };
    // Known by the start of the name, so "CookedMeat" is not taken for raw meat.
    static constexpr std::array<Shape, 8> kShapes{{
        {"Wood", Model::LogItem},
        {"Stone", Model::StoneItem},
        {"Fiber", Model::FibreItem},
        {"Apple", Model::AppleItem},
        {"Coconut", Model::CoconutItem},
        {"Metal", Model::MetalItem},
        {"Screw", Model::ScrewItem},
        {"Meat", Model::MeatItem},
    }};
    const auto it = std::find_if(kShapes.begin(), kShapes.end(), [&](const Shape& s) {
        return std::string_view(item.name()).starts_with(s.name);
    });
    return it == kShapes.end() ? Model::Item : it->model;
}

}  // namespace render
