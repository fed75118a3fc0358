#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Object.h"
#include "render/WorldModels.h"

namespace render {

namespace {

constexpr Rgb kBark{0.45f, 0.30f, 0.18f};
constexpr Rgb kLeaves{0.20f, 0.50f, 0.18f};
constexpr Rgb kPalmLeaves{0.32f, 0.62f, 0.20f};
constexpr Rgb kStone{0.55f, 0.55f, 0.53f};
constexpr Rgb kPlank{0.62f, 0.45f, 0.26f};
constexpr Rgb kSkin{0.93f, 0.74f, 0.60f};
constexpr Rgb kHide{0.72f, 0.58f, 0.40f};

// Four-legged animals: a body on legs with a head in front, sized and coloured by kind.
struct Beast {
    engine::Vec3 body;
    float legHeight;
    float headSize;
    Rgb colour;
};

constexpr Beast kRabbit{{0.35f, 0.3f, 0.5f}, 0.1f, 0.22f, {0.70f, 0.62f, 0.52f}};
constexpr Beast kStag{{0.6f, 0.7f, 1.5f}, 0.8f, 0.35f, {0.55f, 0.36f, 0.20f}};
constexpr Beast kCrocodile{{0.7f, 0.35f, 2.6f}, 0.15f, 0.4f, {0.25f, 0.40f, 0.18f}};
constexpr Beast kBear{{1.0f, 1.0f, 1.8f}, 0.6f, 0.55f, {0.30f, 0.20f, 0.13f}};
constexpr Beast kWolf{{0.45f, 0.5f, 1.2f}, 0.55f, 0.3f, {0.45f, 0.45f, 0.47f}};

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

void beast(MeshData& m, const Beast& b) {
    const float bodyY = b.legHeight + b.body.y / 2;
    addBox(m, {0, bodyY, 0}, b.body, b.colour);
    const float head = b.headSize;
    addBox(m, {0, bodyY + b.body.y * 0.3f, b.body.z / 2 + head * 0.4f}, {head, head, head * 1.2f},
           b.colour);
    const float legX = b.body.x * 0.35f, legZ = b.body.z * 0.38f, leg = b.body.x * 0.2f;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f})
            addBox(m, {sx * legX, b.legHeight / 2, sz * legZ}, {leg, b.legHeight, leg}, b.colour);
    }
}

void stag(MeshData& m, int sides) {
    beast(m, kStag);
    const float top = kStag.legHeight + kStag.body.y * 1.3f;
    for (float sx : {-0.12f, 0.12f})
        addCone(m, {sx, top, kStag.body.z / 2 + 0.1f}, 0.04f, 0.5f, std::min(sides, 5), kHide);
}

void person(MeshData& m, const Body& b, int sides) {
    for (float sx : {-0.12f, 0.12f})
        addBox(m, {sx, 0.45f, 0}, {0.18f, 0.9f, 0.2f}, b.trousers);
    addBox(m, {0, 1.2f, 0}, {0.5f, 0.62f, 0.28f}, b.shirt);
    for (float sx : {-0.32f, 0.32f})
        addBox(m, {sx, 1.15f, 0}, {0.13f, 0.6f, 0.15f}, kSkin);
    addCylinder(m, {0, 1.52f, 0}, 0.16f, 0.3f, sides, kSkin);
    const Rgb hair{0.25f, 0.16f, 0.10f};
    addBox(m, {0, 1.84f, -0.02f}, {0.34f, 0.08f, 0.34f}, hair);
    if (b.longHair)
        addBox(m, {0, 1.6f, -0.16f}, {0.34f, 0.4f, 0.06f}, hair);
}

void tree(MeshData& m, int sides) {
    addCylinder(m, {}, 0.35f, 4.5f, sides, kBark);
    addCone(m, {0, 3.0f, 0}, 2.0f, 3.0f, sides, kLeaves);
    addCone(m, {0, 4.8f, 0}, 1.5f, 2.6f, sides, kLeaves);
}

void coconutTree(MeshData& m, int sides) {
    addCylinder(m, {}, 0.25f, 7.5f, sides, kBark);
    const int fronds = std::max(sides / 2, 4);
    for (int i = 0; i < fronds; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(fronds);
        const engine::Vec3 tip{1.9f * std::cos(a), 7.0f, 1.9f * std::sin(a)};
        const engine::Vec3 side{-0.45f * std::sin(a), 0, 0.45f * std::cos(a)};
        const engine::Vec3 crown{0, 7.6f, 0};
        m.addTriangle(crown + side, tip, crown - side, kPalmLeaves);
    }
    for (float sx : {-0.3f, 0.3f})
        addBox(m, {sx, 7.2f, 0.2f}, {0.3f, 0.3f, 0.3f}, {0.40f, 0.26f, 0.12f});
}

void shelter(MeshData& m, int sides) {
    for (float sx : {-1.4f, 1.4f}) {
        for (float sz : {-1.4f, 1.4f})
            addBox(m, {sx, 0.9f, sz}, {0.15f, 1.8f, 0.15f}, kBark);
    }
    addCone(m, {0, 1.8f, 0}, 2.3f, 1.4f, std::min(sides, 4), {0.70f, 0.62f, 0.30f});
}

void campfire(MeshData& m, int sides) {
    for (int i = 0; i < sides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        addBox(m, {0.55f * std::cos(a), 0.1f, 0.55f * std::sin(a)}, {0.2f, 0.2f, 0.2f}, kStone);
    }
    addBox(m, {0, 0.12f, 0}, {0.8f, 0.15f, 0.15f}, kBark);
    addBox(m, {0, 0.12f, 0}, {0.15f, 0.15f, 0.8f}, kBark);
}

void tanningRack(MeshData& m) {
    for (float sx : {-0.8f, 0.8f})
        addBox(m, {sx, 0.8f, 0}, {0.1f, 1.6f, 0.1f}, kBark);
    addBox(m, {0, 1.55f, 0}, {1.8f, 0.1f, 0.1f}, kBark);
    addBox(m, {0, 1.0f, 0}, {1.3f, 0.9f, 0.04f}, kHide);
}

void boat(MeshData& m) {
    addBox(m, {0, 0.3f, 0}, {1.4f, 0.6f, 4.0f}, kPlank);
    addBox(m, {0, 0.7f, 1.9f}, {1.0f, 0.3f, 0.4f}, kPlank);
    addBox(m, {0, 2.0f, 0}, {0.12f, 3.4f, 0.12f}, kBark);
    addBox(m, {0, 2.2f, 0.05f}, {0.05f, 2.2f, 1.6f}, {0.92f, 0.90f, 0.84f});
}

}  // namespace

MeshData buildModel(Model model, int sides) {
    MeshData m;
    switch (model) {
        case Model::Tree:
            tree(m, sides);
            break;
        case Model::CoconutTree:
            coconutTree(m, sides);
            break;
        case Model::Rock:
            addCylinder(m, {}, 1.0f, 0.9f, std::min(sides, 7), kStone);
            addCone(m, {0, 0.9f, 0}, 1.0f, 0.6f, std::min(sides, 7), kStone);
            break;
        case Model::Bush:
            addCone(m, {}, 1.1f, 1.4f, sides, {0.18f, 0.42f, 0.16f});
            addCone(m, {0, 0.6f, 0}, 0.8f, 1.0f, sides, {0.22f, 0.48f, 0.18f});
            break;
        // White so the item's own colour shows through.
        case Model::Item:
            addBox(m, {0, 0.15f, 0}, {0.3f, 0.3f, 0.3f}, {1, 1, 1});
            break;
        case Model::Rabbit:
            beast(m, kRabbit);
            break;
        case Model::Stag:
            stag(m, sides);
            break;
        case Model::Crocodile:
            beast(m, kCrocodile);
            break;
        case Model::Bear:
            beast(m, kBear);
            break;
        case Model::Wolf:
            beast(m, kWolf);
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
            break;
        case Model::Campfire:
            campfire(m, sides);
            break;
        case Model::Fire:
            addCone(m, {0, 0.1f, 0}, 0.35f, 0.9f, sides, {1.0f, 0.55f, 0.10f});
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
            addCone(m, {}, 1.6f, 8.0f, sides, {0.85f, 0.82f, 0.75f});
            break;
        case Model::Sails:
            addBox(m, {0, 7.5f, 1.2f}, {6.0f, 0.5f, 0.1f}, {0.92f, 0.90f, 0.84f});
            addBox(m, {0, 7.5f, 1.2f}, {0.5f, 6.0f, 0.1f}, {0.92f, 0.90f, 0.84f});
            break;
        case Model::RopeSegment:
            addBox(m, {}, {0.8f, 0.08f, 0.9f}, kPlank);
            break;
    }
    return m;
}

Rgb itemColour(const engine::Object& item) {
    struct Tint {
        std::string_view name;
        Rgb colour;
    };
    static constexpr std::array<Tint, 8> kTints{{
        {"Apple", {0.85f, 0.15f, 0.12f}},
        {"Coconut", {0.45f, 0.30f, 0.15f}},
        {"Wood", {0.55f, 0.38f, 0.20f}},
        {"Stone", {0.60f, 0.60f, 0.58f}},
        {"Fibre", {0.45f, 0.70f, 0.25f}},
        {"Metal", {0.70f, 0.72f, 0.78f}},
        {"Screw", {0.80f, 0.80f, 0.85f}},
        {"Rawhide", {0.75f, 0.60f, 0.45f}},
    }};
    const auto it = std::find_if(kTints.begin(), kTints.end(), [&](const Tint& t) {
        return item.name().find(t.name) != std::string::npos;
    });
    return it == kTints.end() ? Rgb{0.95f, 0.75f, 0.25f} : it->colour;
}

}  // namespace render
