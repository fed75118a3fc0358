// Script steps on the settings store.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ShortestText.h"
#include "runner/Closeness.h"
#include "runner/ScriptWords.h"
#include "runner/Steps.h"

namespace {

// Only strings get quotes, so a failure message tells the stored string "5" from the whole number
// 5.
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
        return wanted && closeTo(*real, *wanted);
    }
    return std::get<std::string>(stored) == expected;
}

// A stored number within `tolerance` of `expected` (checked to be a number when read).
bool near(const engine::PrefValue& stored, const std::string& expected, double tolerance) {
    // Parsed before the type is known, so `expected` must be a number even when the stored value
    // is a string, which then never matches.
    const double wanted = *numberWord<double>(expected);
    if (const auto* whole = std::get_if<std::int32_t>(&stored))
        return closeTo(*whole, wanted, tolerance);
    if (const auto* real = std::get_if<float>(&stored))
        return closeTo(*real, wanted, tolerance);
    return false;
}

// What the words after KEY ask for, as the failure message says it.
std::string wantedText(const StepArgs& args) {
    // Starts at the word after the key: `KEY one-of 1 2` gives "one-of 1 2".
    std::string text = args[1];
    for (std::size_t i = 2; i < args.size(); ++i)
        text += " " + args[i];
    return text;
}

bool holds(const engine::PrefValue& stored, const StepArgs& args) {
    // Tested before the word count, because `KEY one-of 1 2` has four words too and would
    // otherwise be read as a value with a tolerance. A lone `one-of` with nothing after it is
    // compared as a plain value.
    if (args[1] == "one-of" && args.size() > 2) {
        return std::any_of(args.begin() + 2, args.end(),
                           [&](const std::string& one) { return matches(stored, one); });
    }
    // Four words are a number and its tolerance; the third word is not read here.
    if (args.size() == 4)
        return near(stored, args[1], *numberWord<double>(args[3]));
    return matches(stored, args[1]);
}

}  // namespace

StepOutcome setPref(Session& session, const StepArgs& args) {
    engine::PrefStore& prefs = session.engine().prefs();
    const std::string& key = args[0];
    // The type word fixes how the value is stored, and expectPref later reads its expected word in
    // that type. Whatever is neither `int` nor `float` is stored as a string.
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
    // Reported apart from a wrong value, so the message shows whether the key was there at all.
    if (found == values.end())
        return StepOutcome::expectFailed("\"" + args[0] + "\" is not stored (expected " +
                                         wantedText(args) + ")");
    if (!holds(found->second, args))
        return StepOutcome::expectFailed("\"" + args[0] + "\" is " + shown(found->second) +
                                         ", not " + wantedText(args));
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
