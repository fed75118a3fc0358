/*
 * Checks parseScript on text alone, with no engine and no step played. The result is a variant:
 * either the list of steps, each with its command, arguments and line, or a ScriptError with a
 * line and a message. One test reads a valid script closely; the other runs a table of broken
 * ones, which shows that wrong counts, words and numbers are already caught while parsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "runner/CommandTable.h"
#include "runner/Script.h"

namespace {

TEST(Script, ReadsCommandsWithTheirWordsAndLines) {
    const auto parsed = parseScript(
        "# a comment line\n"
        "\n"
        "pref set Volume float 0.25   # trailing comment\n"
        "tap \"Item 3: Good\"\n"
        "expect text Canvas/#1/Title \"say \\\"hi\\\" # not a comment\"\n"
        "dump tree");
    // std::get throws when the variant holds the other type, and indexing needs all four steps,
    // hence the two ASSERTs before the details.
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(parsed));
    const auto& steps = std::get<std::vector<ScriptStep>>(parsed);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].line, 3);
    // A command name may consist of two words, so the arguments start after "set".
    EXPECT_EQ(steps[0].command->name, "pref set");
    EXPECT_EQ(steps[0].args, (StepArgs{"Volume", "float", "0.25"}));
    EXPECT_EQ(steps[1].args, (StepArgs{"Item 3: Good"}));
    EXPECT_EQ(steps[2].command->name, "expect text");
    // A # inside a word, as in "#1", or inside quotes starts no comment, and a backslash before a
    // quote keeps that quote as part of the text.
    EXPECT_EQ(steps[2].args, (StepArgs{"Canvas/#1/Title", "say \"hi\" # not a comment"}));
    EXPECT_EQ(steps[3].line, 6);
}

TEST(Script, MalformedLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    // Some values are refused although they look like numbers: 1e300 and -1 as seconds, "nan" as a
    // tolerance, and a count of seconds with twenty digits, which is more than 64 bits can hold.
    // Argument counts leave out the command's own words: "expect fill Gauge 1 2 3 4" has five
    // arguments where at most four are taken.
    const Case cases[] = {
        {"frames 2\njump high", 2, "unknown command \"jump\""},
        {"pref", 1, "unknown command \"pref\""},
        {"\n\ntap", 3, "tap takes 1 argument: tap OBJ"},
        {"drag A", 1, "drag takes 2 arguments: drag OBJ OBJ|nothing"},
        {"frames 1 2", 1, "frames takes 1 argument"},
        {"frames -3", 1, "frames: \"-3\" is no count of frames"},
        {"frames 3x", 1, "frames: \"3x\" is no count of frames"},
        {"wait soon", 1, "wait: \"soon\" is no number of seconds"},
        {"wait -1", 1, "wait: \"-1\" is no number of seconds"},
        {"pref set Mission int five", 1, "pref set: \"five\" is no whole number"},
        {"pref set Volume float high", 1, "pref set: \"high\" is no number"},
        {"pref set Volume double 1", 1, "the type is int, float or string, not \"double\""},
        {"key Hyperspace", 1, "key: \"Hyperspace\" is no key name"},
        {"expect active ExitDlg maybe", 1, "expected true or false, not \"maybe\""},
        {"dump everything", 1, "dump takes prefs, tree or inventory, not \"everything\""},
        {"dump inventory now", 1, "dump inventory takes 0 arguments"},
        {"walk-to", 1, "walk-to takes 1 argument: walk-to OBJ"},
        {"face Tree Rock", 1, "face takes 1 argument"},
        {"fire twice", 1, "fire takes 0 arguments"},
        {"select-weapon axe", 1, "select-weapon: \"axe\" is no weapon slot"},
        {"select-weapon -1", 1, "select-weapon: \"-1\" is no weapon slot"},
        {"expect inventory Wood", 1,
         "expect inventory takes 2 arguments: expect inventory ITEMNAME UNITS"},
        {"expect inventory Wood five", 1, "expect inventory: \"five\" is no count of units"},
        {"expect inventory Wood 2.5", 1, "expect inventory: \"2.5\" is no count of units"},
        {"# fine\nexpect text Title \"open", 2, "a quoted word is not closed"},
        {"wait 1e300", 1, "wait: \"1e300\" is no number of seconds"},
        {"clock advance -5", 1, "clock advance: \"-5\" is no whole number of seconds"},
        {"clock advance 99999999999999999999", 1, "is no whole number of seconds"},
        {"expect pref Volume 0.5 within", 1, "expected VALUE within TOL"},
        {"expect pref Volume high within 1", 1, "\"high\" is no number"},
        {"expect pref Mode one-of", 1, "one-of takes at least one value"},
        {"expect fill Gauge 1 within nan", 1, "\"nan\" is no tolerance"},
        {"expect fill Gauge 1 2 3 4", 1, "expect fill takes 2 to 4 arguments"},
        {"expect vital mood 1 within 1", 1, "the vital is health, hunger or thirst"},
        {"expect vital health 100", 1, "expect vital takes 4 arguments"},
        {"expect camera second", 1, "the camera is first or third, not \"second\""},
        {"expect not tap Button", 1, "expect not takes an expectation, not \"tap\""},
    };
    for (const Case& c : cases) {
        const auto parsed = parseScript(c.script);
        // A script that parses by mistake has no error to look at, so this ends the whole test and
        // prints the script; the checks after it let the remaining cases run.
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.script;
        const auto& error = std::get<ScriptError>(parsed);
        EXPECT_EQ(error.line, c.line) << c.script;
        // Only a part of the message has to match, which lets some cases leave out the usage text
        // that others, such as "tap takes 1 argument: tap OBJ", spell out.
        EXPECT_NE(error.message.find(c.message), std::string::npos)
            << c.script << " gave: " << error.message;
    }
}

}  // namespace
