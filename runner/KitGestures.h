#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runner/ScriptPlayer.h"
#include "runner/Session.h"

// The script's fingers on the player kit's own touch controls, which read touches no widget
// took: a look drag on the right half of the screen turns the player and tilts its view, a
// stick held on the left half walks it. Each finger goes in as the platform's touch events.

// Drags the look finger until the player's heading, and the view's tilt, point at `target`: at
// the middle of its first solid collider (a trunk, an animal's body), else at its origin. Fails
// when the turn did not come out right (a dead player stands still).
StepOutcome lookAt(Session& session, const ScriptPlayer& player, const engine::Object& target);

// Holds the stick towards `target`, steering every frame, until the player stands within
// `reach` of it (level distance to its origin), or until `giveUp` (asked once a frame) says so;
// then lifts the finger. `name` says what the player walks to in the messages.
StepOutcome walkWithin(Session& session, const ScriptPlayer& player,
                       const engine::Ref<engine::Object>& target, float reach,
                       const std::string& name, const std::function<bool()>& giveUp = {});
