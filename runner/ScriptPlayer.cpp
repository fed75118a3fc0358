/*
 * Gathers handles to the player's parts for the steps that drive or read the player. The tagged
 * object and its movement are required; the camera controller and weapons holder may come back
 * empty. `error` is written only on failure.
 */
#include "runner/ScriptPlayer.h"

#include "engine/core/Engine.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/PlayerMovement.h"
#include "game/services/playerkit/WeaponsHolder.h"

std::optional<ScriptPlayer> findScriptPlayer(engine::Engine& engine, std::string& error) {
    engine::Object* body = engine.findByTag("Player");
    PlayerMovement* movement = body ? body->get<PlayerMovement>() : nullptr;
    if (!movement) {
        error = body ? "the player \"" + body->path() + "\" has no PlayerMovement"
                     : "no player (no object tagged \"Player\" is shown)";
        return std::nullopt;
    }
    return ScriptPlayer{body, movement, engine.findOfType<CameraController>(),
                        body->getInChildren<WeaponsHolder>(true)};
}
