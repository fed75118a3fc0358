#pragma once

#include <array>

#include "engine/core/Ref.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine
class CameraController;
class WeaponsHolder;

// What the island's builder hands back: the world objects the gameplay scene's controller and
// heads-up display are wired to. Everything here lives in the world; the canvas is built apart.
struct Island {
    // The root of the world's scenery ("Env").
    engine::Ref<engine::Object> environment;
    // The object tagged "Player" with the player kit (vitals, movement, camera, weapons holder
    // with the weapons "Axe", "PickAxe", "Knife", "Bow" below it) and the four character models.
    engine::Ref<engine::Object> player;
    // 0 male, 1 female, 2 male in crafted clothes, 3 female in crafted clothes.
    std::array<engine::Ref<engine::Object>, 4> playerModels;
    // One child per mission number from 0 to at least 27, each with its start point as child 0.
    engine::Ref<engine::Object> missions;
    // The buildings, hidden until made.
    engine::Ref<engine::Object> storageBox, campfire, tanningRack, shelter, boat;
    // The player kit's weapons holder (below the player) and the view's camera controller (a root
    // object): the controller's `obj` and `ChangeMode`. The scene is not live while it is built,
    // so they cannot be found by type then.
    engine::Ref<WeaponsHolder> weapons;
    engine::Ref<CameraController> camera;
};

// Builds the island into the scene: terrain, beach and water, trees, coconut trees, rocks (one
// named "Hint"), bushes, resources lying about, animals, stations, storage boxes, loot
// spawners, the day cycle and the scenery behaviours.
Island buildIsland(engine::Scene& scene);
