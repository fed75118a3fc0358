// Script steps on the settings store.

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/ShortestText.h"
#include "runner/ScriptWords.h"
#include "runner/Steps.h"

namespace {

// Floats read back from sliders are close to, not always equal to, the value a script names.
constexpr float kFloatTolerance = 1e-5f;

std::string shown(const engine::PrefValue& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value))
        return std::to_string(*whole);
    if (const auto* real = std::get_if<float>(&value))
        return engine::shortestText(*real);
    return "\"" + std::get<std::string>(value) + "\"";
}

// Whether `expected` names the stored value, read in the stored value's own type.
bool matches(const engine::PrefValue& stored, const std::string& expected) {
    if (const auto* whole = std::get_if<std::int32_t>(&stored))
        return numberWord<std::int32_t>(expected) == *whole;
    if (const auto* real = std::get_if<float>(&stored)) {
        const auto wanted = numberWord<float>(expected);
        return wanted &&
               std::fabs(*wanted - *real) <= kFloatTolerance * std::max(1.0f, std::fabs(*wanted));
    }
    return std::get<std::string>(stored) == expected;
}

}  // namespace

StepOutcome setPref(Session& session, const StepArgs& args) {
    engine::PrefStore& prefs = session.engine().prefs();
    const std::string& key = args[0];
    if (args[1] == "int")
        prefs.setInt(key, *numberWord<std::int32_t>(args[2]));
    else if (args[1] == "float")
        prefs.setFloat(key, *numberWord<float>(args[2]));
    else
        prefs.setString(key, args[2]);
    return StepOutcome::done();
}

StepOutcome deletePref(Session& session, const StepArgs& args) {
    session.engine().prefs().deleteKey(args[0]);
    return StepOutcome::done();
}

StepOutcome expectPref(Session& session, const StepArgs& args) {
    const auto& values = session.engine().prefs().values();
    const auto found = values.find(args[0]);
    if (found == values.end())
        return StepOutcome::expectFailed("\"" + args[0] + "\" is not stored (expected " + args[1] +
                                         ")");
    if (!matches(found->second, args[1]))
        return StepOutcome::expectFailed("\"" + args[0] + "\" is " + shown(found->second) +
                                         ", not " + args[1]);
    return StepOutcome::done();
}

StepOutcome expectNoPref(Session& session, const StepArgs& args) {
    const auto& values = session.engine().prefs().values();
    const auto found = values.find(args[0]);
    if (found != values.end())
        return StepOutcome::expectFailed("\"" + args[0] + "\" is stored as " +
                                         shown(found->second));
    return StepOutcome::done();
}
