#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}
class CameraController;
class PlayerMovement;
class WeaponsHolder;

// The parts of the player kit a script drives: the object tagged "Player" with its movement,
// the view's camera controller and the weapons holder below the player. Held as handles, since a
// step runs frames and the scene may drop the player meanwhile (a death reloads the scene).
struct ScriptPlayer {
    engine::Ref<engine::Object> body;
    engine::Ref<PlayerMovement> movement;
    // Either may be missing from a scene; the steps that need one say so.
    engine::Ref<CameraController> view;
    engine::Ref<WeaponsHolder> weapons;

    bool alive() const { return body && movement; }
};

// The player of the active scene, or nothing with the reason in `error`.
std::optional<ScriptPlayer> findScriptPlayer(engine::Engine& engine, std::string& error);
