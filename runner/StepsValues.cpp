// Script steps that read values the game shows: fills, sliders, pictures, the time scale, the
// camera mode and the player's vitals.

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "engine/core/ShortestText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/VitalsDisplay.h"
#include "runner/Closeness.h"
#include "runner/ScriptPlayer.h"
#include "runner/ScriptWords.h"
#include "runner/Steps.h"

namespace {

// A fill named without a tolerance: gauges move in steps far larger than this.
constexpr double kFillTolerance = 1e-4;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The value a number expectation saw, against the one it wanted.
StepOutcome compared(const std::string& what, double value, const std::string& wanted, bool close) {
    // The caller has already judged closeness, since the tolerance differs from one expectation to
    // the next; this only words the result.
    if (close)
        return StepOutcome::done();
    // Narrowed to float for the message, so a value that came from a float is printed with that
    // float's digits and not those of its wider form.
    return StepOutcome::expectFailed(
        what + " is " + engine::shortestText(static_cast<float>(value)) + ", not " + wanted);
}

// The picture on OBJ, or the first one under it (a button's picture may be its child's).
const engine::Image* imageOf(const engine::Object& object) {
    // The object's own picture wins even when its children have some too.
    if (const auto* own = object.get<engine::Image>())
        return own;
    return object.getInChildren<engine::Image>(true);
}

}  // namespace

StepOutcome expectFill(Session& session, const StepArgs& args) {
    std::string error;
    const engine::Object* object = engine::findObjectByPath(session.engine(), args[0], error);
    if (!object)
        return StepOutcome::expectFailed(error);
    const auto* image = object->get<engine::Image>();
    // Looks on the object itself only, not below it as imageOf does, and refuses other picture
    // types, whose fill amount is not what the step is about.
    if (!image || image->type() != engine::ImageType::Filled)
        return StepOutcome::expectFailed(quoted(object->path()) + " is no filled picture");
    // With four words the last is the tolerance. Without one, a wanted 0.5 accepts 0.50005 but not
    // 0.5002.
    const double tolerance = args.size() == 4 ? *numberWord<double>(args[3]) : kFillTolerance;
    return compared("the fill of " + quoted(object->path()), image->fillAmount(), args[1],
                    closeTo(image->fillAmount(), *numberWord<double>(args[1]), tolerance));
}

StepOutcome expectSlider(Session& session, const StepArgs& args) {
    std::string error;
    const engine::Object* object = engine::findObjectByPath(session.engine(), args[0], error);
    if (!object)
        return StepOutcome::expectFailed(error);
    const auto* slider = object->get<engine::Slider>();
    if (!slider)
        return StepOutcome::expectFailed(quoted(object->path()) + " is no slider");
    // Compares the slider's value as it is held, with no scaling to a share, under closeTo's
    // default tolerance.
    return compared("the slider " + quoted(object->path()), slider->value(), args[1],
                    closeTo(slider->value(), *numberWord<double>(args[1])));
}

StepOutcome expectSprite(Session& session, const StepArgs& args) {
    std::string error;
    const engine::Object* object = engine::findObjectByPath(session.engine(), args[0], error);
    if (!object)
        return StepOutcome::expectFailed(error);
    const engine::Image* image = imageOf(*object);
    if (!image)
        return StepOutcome::expectFailed(quoted(object->path()) + " shows no picture");
    // The same picture the game loads under that path, not merely one of the same name.
    const auto wanted = session.engine().resources().loadSprite(args[1]);
    // Checked before the comparison: an object without a sprite would otherwise equal a failed
    // load, and a mistyped path would pass.
    if (!wanted)
        return StepOutcome::expectFailed("there is no picture at " + quoted(args[1]));
    if (image->sprite() != wanted) {
        // The object may have an image with no sprite set, so the name is read only when there is
        // one.
        const std::string shown = image->sprite() ? quoted(image->sprite()->name) : "no picture";
        return StepOutcome::expectFailed(quoted(object->path()) + " shows " + shown + ", not " +
                                         quoted(args[1]));
    }
    return StepOutcome::done();
}

StepOutcome expectTimescale(Session& session, const StepArgs& args) {
    // Read at this moment, so a change made by an earlier action counts only if its frames have
    // already run.
    const float scale = session.engine().time().timeScale();
    return compared("the time scale", scale, args[0], closeTo(scale, *numberWord<double>(args[0])));
}

StepOutcome expectCamera(Session& session, const StepArgs& args) {
    const auto* view = session.engine().findOfType<CameraController>();
    if (!view)
        return StepOutcome::expectFailed("no camera controller is shown");
    // The flag becomes the script's own word, so the argument has to be exactly `first` or `third`
    // to match.
    const std::string mode = view->thirdPerson ? "third" : "first";
    if (mode != args[0])
        return StepOutcome::expectFailed("the camera is in " + mode + " person, not " + args[0]);
    return StepOutcome::done();
}

StepOutcome expectVital(Session& session, const StepArgs& args) {
    std::string error;
    const auto player = findScriptPlayer(session.engine(), error);
    if (!player)
        return StepOutcome::expectFailed(error);
    // The body was found just above and no frame has run since, so the handle is used without
    // asking alive() again.
    const auto* vitals = player->body->get<FirstPersonPlayer>();
    if (!vitals)
        return StepOutcome::expectFailed("the player has no vitals");
    // As the vitals' rows show them: percent of full health, food and water.
    const double share = args[0] == "health"   ? VitalsDisplay::healthShare(*vitals)
                         : args[0] == "hunger" ? VitalsDisplay::hungerShare(*vitals)
                                               : VitalsDisplay::thirstShare(*vitals);
    // A share of 0.75 becomes 75, so both the wanted value and the tolerance are in percent
    // points: 75 with a tolerance of 5 accepts a share of 0.72.
    const double value = share * 100;
    return compared("the player's " + args[0], value, args[1],
                    closeTo(value, *numberWord<double>(args[1]), *numberWord<double>(args[3])));
}
