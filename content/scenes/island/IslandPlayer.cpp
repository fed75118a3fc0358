#include <array>

#include "content/scenes/island/IslandParts.h"
#include "content/scenes/island/IslandThings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/inventory/PlayerInventory.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/PlayerMovement.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "game/world/CameraLens.h"
#include "game/world/MinimapMarker.h"

namespace island {

namespace {

// Slot 0 is the bare hands; the tools follow in the kit's slot order.
constexpr std::array<const char*, 5> kWeapons = {"Hands", "Axe", "PickAxe", "Knife", "Bow"};
constexpr std::array<const char*, 4> kModels = {"Male", "Female", "MaleClothes", "FemaleClothes"};

}  // namespace

void buildPlayer(engine::Scene& scene, Island& island) {
    engine::Object& player = scene.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(onGround(kCamp));
    player.add<engine::AudioSource>();
    player.add<engine::CapsuleCollider>().setCenter({0, 1, 0});
    player.add<FirstPersonPlayer>();
    player.add<PlayerMovement>();
    // Its inventory is the canvas's main inventory panel, wired with the canvas.
    player.add<PlayerInventory>();
    // The minimap shows where the player stands, and which way it faces.
    player.add<MinimapMarker>();
    island.player = player;

    engine::Object& weapons = player.createChild("Weapons");
    for (const char* name : kWeapons)
        weapons.createChild(name).add<WeaponBehaviour>();
    island.weapons = weapons.add<WeaponsHolder>();

    for (std::size_t i = 0; i < kModels.size(); ++i) {
        engine::Object& model = player.createChild(kModels[i]);
        model.setActive(false);
        island.playerModels[i] = model;
    }

    engine::Object& view = scene.createObject("View");
    view.add<CameraLens>();
    CameraController& camera = view.add<CameraController>();
    camera.target = player;
    island.camera = camera;
}

}  // namespace island
