// Script steps on scene objects: the player's actions and what the player sees.

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "engine/ui/Text.h"
#include "runner/ScriptInput.h"
#include "runner/ScriptWords.h"
#include "runner/Steps.h"

// Fails without touching the pointer when the object is hidden, off any canvas or covered at its
// centre.
StepOutcome tap(Session& session, const StepArgs& args) {
    return tapObject(session, args[0], engine::PointerButton::Primary);
}

StepOutcome rtap(Session& session, const StepArgs& args) {
    return tapObject(session, args[0], engine::PointerButton::Secondary);
}

// The button stays down through waits and key steps; the next tap, press or drag that finds its
// target lifts it.
StepOutcome press(Session& session, const StepArgs& args) {
    return pressObject(session, args[0]);
}

StepOutcome drag(Session& session, const StepArgs& args) {
    return dragObject(session, args[0], args[1]);
}

StepOutcome key(Session& session, const StepArgs& args) {
    return pressKey(session, engine::keyCodeFromName(args[0]));
}

// Nothing lifts the key by itself, so a script pairs this with keyUp.
StepOutcome keyDown(Session& session, const StepArgs& args) {
    return holdKey(session, engine::keyCodeFromName(args[0]), true);
}

StepOutcome keyUp(Session& session, const StepArgs& args) {
    return holdKey(session, engine::keyCodeFromName(args[0]), false);
}

StepOutcome expectActive(Session& session, const StepArgs& args) {
    std::string error;
    const engine::Object* object = engine::findObjectByPath(session.engine(), args[0], error);
    // Unwrapped without a test: the word has to be exactly `true` or `false`.
    const bool wanted = *truthWord(args[1]);
    // An object that is gone (picked up, destroyed) is not shown either.
    if (!object)
        return wanted ? StepOutcome::expectFailed(error) : StepOutcome::done();
    // Also counts an object as not shown when a parent is inactive. The states differ here, so the
    // message can be told from `wanted` alone.
    if (object->activeInHierarchy() != wanted)
        return StepOutcome::expectFailed("\"" + object->path() + "\" is " +
                                         (wanted ? "not shown" : "shown"));
    return StepOutcome::done();
}

StepOutcome expectText(Session& session, const StepArgs& args) {
    std::string error;
    const engine::Object* object = engine::findObjectByPath(session.engine(), args[0], error);
    if (!object)
        return StepOutcome::expectFailed(error);
    // A button's text is on its label child.
    const engine::Text* label = object->getInChildren<engine::Text>(true);
    if (!label)
        return StepOutcome::expectFailed("\"" + object->path() + "\" shows no text");
    // The whole text has to match, letter case and spaces included: `Play` does not match `Play
    // now`.
    if (label->text() != args[1])
        return StepOutcome::expectFailed("\"" + object->path() + "\" shows \"" + label->text() +
                                         "\", not \"" + args[1] + "\"");
    return StepOutcome::done();
}
