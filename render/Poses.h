#pragma once

#include <optional>
#include <vector>

#include "render/Mat4.h"
#include "render/MeshData.h"
#include "render/WorldModels.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace render {

struct SceneCamera;

// One shape to draw: where it stands, its tint, and whether it shines by itself (flames, the
// ring under an item in reach) instead of taking the light of the scene.
struct DrawPart {
    Model model;
    Mat4 placement;
    Rgb tint{1, 1, 1};
    bool glows = false;
};

// A thing as it stands at game time `now`: its shape at its transform, with what moves on it
// (an animal's legs in step and its body's bob, a struck tree's or rock's shake (none with reduced
// motion) and the chips it throws towards `viewer`, the ring under an item in reach, the
// castaway's right arm and the tool in its hand, both swinging with each strike).
void posedParts(const engine::Object& object, Model model, double now, engine::Vec3 viewer,
                std::vector<DrawPart>& out);

// The tool in hand as the player's eyes see it, swinging after each strike; none in third
// person (the body carries it) or with bare hands.
std::optional<DrawPart> toolInView(const engine::Engine& engine, const SceneCamera& camera);

}  // namespace render
