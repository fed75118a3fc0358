/*
 * Holds the table of script commands and finds the one a line of words begins with. Each row joins
 * a name and its usage text to the number of arguments, a check of their form and the function
 * that carries the command out. A check returns an empty text when the arguments will do and
 * otherwise a message for the script's writer. The checks look only at the words, never at the
 * running game, so a script can be judged before it is run.
 */
#include "runner/CommandTable.h"

#include <array>

#include "engine/ui/KeyCode.h"
#include "runner/HeadlessRun.h"
#include "runner/ScriptWords.h"

namespace {

// For commands whose arguments may be any text, leaving only their number to be checked.
std::string anything(const StepArgs&) {
    return {};
}

// The second word decides how the third is judged; a string may hold anything, and the key is not
// looked at.
std::string prefValue(const StepArgs& args) {
    const std::string& type = args[1];
    const std::string& value = args[2];
    if (type == "int")
        return numberWord<std::int32_t>(value) ? "" : "\"" + value + "\" is no whole number";
    if (type == "float")
        return numberWord<float>(value) ? "" : "\"" + value + "\" is no number";
    if (type == "string")
        return {};
    return "the type is int, float or string, not \"" + type + "\"";
}

std::string frameCount(const StepArgs& args) {
    return numberWord<std::uint32_t>(args[0]) ? "" : "\"" + args[0] + "\" is no count of frames";
}

// The longest clock jump: ten years.
constexpr std::int64_t kMostClockJump = 10LL * 366 * 24 * 3600;

// Asking for a value of at least 0 also turns away a NaN, as it fails every comparison.
std::string seconds(const StepArgs& args) {
    const auto value = numberWord<double>(args[0]);
    return value && *value >= 0 && *value <= kMostSeconds
               ? ""
               : "\"" + args[0] + "\" is no number of seconds";
}

// The limit comes to 316,224,000 seconds, counting each year as 366 days.
std::string clockJump(const StepArgs& args) {
    const auto value = numberWord<std::int64_t>(args[0]);
    return value && *value >= 0 && *value <= kMostClockJump
               ? ""
               : "\"" + args[0] + "\" is no whole number of seconds (0 to ten years)";
}

std::string number(const std::string& word) {
    return numberWord<double>(word) ? "" : "\"" + word + "\" is no number";
}

// "within TOL" after the value at `at`, or nothing after it when `optional`.
std::string tolerance(const StepArgs& args, std::size_t at, bool optional) {
    // With the value at index 1, two arguments mean a bare value, and four mean a value, the word
    // "within" and the tolerance. Any other number is refused, so the value itself is there to be
    // read once this returns an empty text.
    if (optional && args.size() == at + 1)
        return {};
    if (args.size() != at + 3 || args[at + 1] != "within")
        return optional ? "expected VALUE or VALUE within TOL" : "expected VALUE within TOL";
    const auto tol = numberWord<double>(args[at + 2]);
    return tol && *tol >= 0 ? "" : "\"" + args[at + 2] + "\" is no tolerance";
}

std::string prefExpectation(const StepArgs& args) {
    // Tested before the two-word form, since a bare "KEY one-of" would otherwise pass as a wish
    // for the value "one-of".
    if (args[1] == "one-of")
        return args.size() > 2 ? "" : "one-of takes at least one value";
    // Without a tolerance the value may be any text; it has to be a number only when a tolerance
    // follows.
    if (args.size() == 2)
        return {};
    const std::string wrong = tolerance(args, 1, false);
    return wrong.empty() ? number(args[1]) : wrong;
}

std::string valueSecond(const StepArgs& args) {
    return number(args[1]);
}

std::string valueFirst(const StepArgs& args) {
    return number(args[0]);
}

// Unlike a pref, a fill must be a number even when no tolerance is given.
std::string fillValue(const StepArgs& args) {
    const std::string wrong = tolerance(args, 1, true);
    return wrong.empty() ? number(args[1]) : wrong;
}

std::string cameraMode(const StepArgs& args) {
    return args[0] == "first" || args[0] == "third"
               ? ""
               : "the camera is first or third, not \"" + args[0] + "\"";
}

std::string vitalValue(const StepArgs& args) {
    if (args[0] != "health" && args[0] != "hunger" && args[0] != "thirst")
        return "the vital is health, hunger or thirst, not \"" + args[0] + "\"";
    const std::string wrong = tolerance(args, 1, false);
    return wrong.empty() ? number(args[1]) : wrong;
}

// KeyCode::None is taken as the answer for an unknown name, so it can't be asked for as a key.
std::string keyName(const StepArgs& args) {
    return engine::keyCodeFromName(args[0]) != engine::KeyCode::None
               ? ""
               : "\"" + args[0] + "\" is no key name";
}

std::string truthSecond(const StepArgs& args) {
    return truthWord(args[1]) ? "" : "expected true or false, not \"" + args[1] + "\"";
}

// The message also offers inventory, which has its own row in the table and so doesn't come
// through this check.
std::string dumpWhat(const StepArgs& args) {
    return args[0] == "prefs" || args[0] == "tree"
               ? ""
               : "dump takes prefs, tree or inventory, not \"" + args[0] + "\"";
}

std::string weaponSlot(const StepArgs& args) {
    const auto slot = numberWord<std::int32_t>(args[0]);
    return slot && *slot >= 0 ? "" : "\"" + args[0] + "\" is no weapon slot (0 the bare hands)";
}

std::string unitCount(const StepArgs& args) {
    const auto units = numberWord<std::int32_t>(args[1]);
    return units && *units >= 0 ? "" : "\"" + args[1] + "\" is no count of units";
}

// Checks such as prefValue read their arguments by index without testing how many there are, so a
// row's count must cover the highest index read: prefValue reads args[2], and its row says 3. Rows
// that take a varying number give the most as their last value, as "expect fill" does with 2 to 4.
constexpr std::array kCommands = {
    CommandSpec{"pref set", "KEY int|float|string VALUE", 3, prefValue, setPref, true},
    CommandSpec{"pref delete", "KEY", 1, anything, deletePref, true},
    CommandSpec{"load", "NAME", 1, anything, loadScene},
    CommandSpec{"scene", "NAME", 1, anything, waitForScene},
    CommandSpec{"frames", "N", 1, frameCount, runFrames},
    CommandSpec{"wait", "SECONDS", 1, seconds, waitSeconds},
    CommandSpec{"tap", "OBJ", 1, anything, tap},
    CommandSpec{"rtap", "OBJ", 1, anything, rtap},
    CommandSpec{"press", "OBJ", 1, anything, press},
    CommandSpec{"drag", "OBJ OBJ|nothing", 2, anything, drag},
    CommandSpec{"key", "NAME", 1, keyName, key},
    CommandSpec{"key-down", "NAME", 1, keyName, keyDown},
    CommandSpec{"key-up", "NAME", 1, keyName, keyUp},
    CommandSpec{"clock advance", "SECONDS", 1, clockJump, advanceClock},
    CommandSpec{"expect pref", "KEY VALUE [within TOL] | KEY one-of V1 V2 ...", 2, prefExpectation,
                expectPref, true, kAnyCount},
    CommandSpec{"expect no-pref", "KEY", 1, anything, expectNoPref, true},
    CommandSpec{"expect active", "OBJ true|false", 2, truthSecond, expectActive},
    CommandSpec{"expect text", "OBJ \"TEXT\"", 2, anything, expectText},
    CommandSpec{"expect fill", "OBJ VALUE [within TOL]", 2, fillValue, expectFill, false, 4},
    CommandSpec{"expect slider", "OBJ VALUE", 2, valueSecond, expectSlider},
    CommandSpec{"expect sprite", "OBJ PATH", 2, anything, expectSprite},
    CommandSpec{"expect timescale", "VALUE", 1, valueFirst, expectTimescale},
    CommandSpec{"expect camera", "first|third", 1, cameraMode, expectCamera},
    CommandSpec{"expect vital", "health|hunger|thirst VALUE within TOL", 4, vitalValue,
                expectVital},
    CommandSpec{"walk-to", "OBJ", 1, anything, walkTo},
    CommandSpec{"face", "OBJ", 1, anything, face},
    CommandSpec{"fire", "", 0, anything, fire},
    CommandSpec{"select-weapon", "N", 1, weaponSlot, selectWeapon},
    CommandSpec{"expect inventory", "ITEMNAME UNITS", 2, unitCount, expectInventory},
    // Before "dump", whose one word would take the line first.
    CommandSpec{"dump inventory", "", 0, anything, dumpInventory},
    CommandSpec{"dump", "prefs|tree", 1, dumpWhat, dump},
};

// Matches a name of one word or of two split at the space, and needs at least one word in the
// line. The number of name words is written even when the match fails, so it means something only
// after a success.
bool namedBy(std::string_view name, const StepArgs& words, std::size_t& nameWords) {
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos) {
        nameWords = 1;
        return words[0] == name;
    }
    nameWords = 2;
    return words.size() >= 2 && words[0] == name.substr(0, space) &&
           words[1] == name.substr(space + 1);
}

}  // namespace

std::span<const CommandSpec> commandTable() {
    return kCommands;
}

// The first matching row wins, so the order of the table matters. For "expect pref volume 5" it
// returns the "expect pref" row and sets nameWords to 2, the arguments starting at "volume". A
// null result means an empty line or an unknown command.
const CommandSpec* findCommand(const StepArgs& words, std::size_t& nameWords) {
    if (words.empty())
        return nullptr;
    for (const CommandSpec& command : kCommands) {
        if (namedBy(command.name, words, nameWords))
            return &command;
    }
    return nullptr;
}
