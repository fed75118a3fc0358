#pragma once

#include <string_view>

#include "engine/ui/KeyCode.h"
#include "engine/ui/PointerEvents.h"
#include "runner/Session.h"

// The script's hands: every action goes in as the platform's mouse and keyboard events, through
// the event system, as a player's would. A pointer action aims at the centre of the object's
// screen rectangle and fails when that point is covered by a widget outside the object.

// Button down, a frame, button up, a frame.
StepOutcome tapObject(Session& session, std::string_view path, engine::PointerButton button);
// The primary button goes down on the object and stays down; the next pointer action lifts it
// where it went down first.
StepOutcome pressObject(Session& session, std::string_view path);
// Down on `from`, moved over a few frames to `to` (or, with "nothing", to a spot no widget
// covers), and released there.
StepOutcome dragObject(Session& session, std::string_view from, std::string_view to);
// The key goes down (or up), then a frame; a key held down stays down across other steps.
StepOutcome holdKey(Session& session, engine::KeyCode key, bool down);
// Key down, a frame, key up, a frame.
StepOutcome pressKey(Session& session, engine::KeyCode key);
