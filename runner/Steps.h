/*
 * Gives the script's commands one shape: a step takes the session and its argument words, and
 * answers with a StepOutcome. The steps index the words and unwrap parsed numbers without testing
 * them again, so calling one with unchecked words is undefined behaviour. Expectations read the
 * state as it stands, run no frames, and answer ExpectFailed both for a wrong value and for a
 * missing object. The other steps answer Failed when they cannot be carried out.
 */
#pragma once

#include <string>
#include <vector>

#include "runner/Session.h"

// What the script's commands do, one function per command; the arguments have been checked
// when the script was read (CommandTable.cpp).
using StepArgs = std::vector<std::string>;

// ---- The settings store (StepsPrefs.cpp) ----
StepOutcome setPref(Session& session, const StepArgs& args);
StepOutcome deletePref(Session& session, const StepArgs& args);
StepOutcome expectPref(Session& session, const StepArgs& args);
// Fails on a stored value of whatever type, an empty string included.
StepOutcome expectNoPref(Session& session, const StepArgs& args);

// ---- Scenes and time (StepsFlow.cpp) ----
StepOutcome loadScene(Session& session, const StepArgs& args);
// Runs frames until the scene is active, within the run's time limit.
StepOutcome waitForScene(Session& session, const StepArgs& args);
StepOutcome runFrames(Session& session, const StepArgs& args);
StepOutcome waitSeconds(Session& session, const StepArgs& args);
StepOutcome advanceClock(Session& session, const StepArgs& args);
StepOutcome dump(Session& session, const StepArgs& args);

// ---- Objects (StepsObjects.cpp) ----
StepOutcome tap(Session& session, const StepArgs& args);
StepOutcome rtap(Session& session, const StepArgs& args);
StepOutcome press(Session& session, const StepArgs& args);
StepOutcome drag(Session& session, const StepArgs& args);
StepOutcome key(Session& session, const StepArgs& args);
StepOutcome keyDown(Session& session, const StepArgs& args);
StepOutcome keyUp(Session& session, const StepArgs& args);
StepOutcome expectActive(Session& session, const StepArgs& args);
StepOutcome expectText(Session& session, const StepArgs& args);

// ---- Values the game shows (StepsValues.cpp) ----
StepOutcome expectFill(Session& session, const StepArgs& args);
StepOutcome expectSlider(Session& session, const StepArgs& args);
StepOutcome expectSprite(Session& session, const StepArgs& args);
StepOutcome expectTimescale(Session& session, const StepArgs& args);
StepOutcome expectCamera(Session& session, const StepArgs& args);
// Takes the tolerance from the fourth word, which must be there; expectFill can do without one.
StepOutcome expectVital(Session& session, const StepArgs& args);

// ---- The player and its main inventory (StepsPlay.cpp) ----
StepOutcome walkTo(Session& session, const StepArgs& args);
StepOutcome face(Session& session, const StepArgs& args);
StepOutcome fire(Session& session, const StepArgs& args);
StepOutcome selectWeapon(Session& session, const StepArgs& args);
StepOutcome expectInventory(Session& session, const StepArgs& args);
StepOutcome dumpInventory(Session& session, const StepArgs& args);
