/*
 * Runs scripts against the shipped assets without a window and checks what the caller gets back:
 * the exit code, the error text and the dumped preferences. Most scripts go as text through
 * play(), which builds a new engine for each call and captures both output streams. The last test
 * hands over a path through playHeadless instead, to check which files are refused as scripts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "runner/Dumps.h"
#include "runner/HeadlessRun.h"
#include "tests/support/ShippedAssets.h"

namespace {

struct Played {
    int code;
    std::string out, err;
};

// The engine lives only for this call, so everything a test wants to look at has to be in the
// returned strings. The preferences are dumped into the same stream as the script's own output.
Played play(const std::string& script, double maxSeconds = 10, bool withPrefs = false) {
    engine::Engine engine;
    useShippedAssets(engine);
    HeadlessRun run;
    run.maxSeconds = maxSeconds;
    std::ostringstream out, err;
    const int code = playScript(engine, script, run, out, err);
    // As the program does for --dump-prefs, after the run.
    if (withPrefs)
        dumpPrefs(engine.prefs(), out);
    return {code, out.str(), err.str()};
}

const std::string kAtMenu = "pref set Privcy string Yes\nscene MainMenu\n";
const std::string kAtSettings = kAtMenu + "tap SettingsButton\n";

TEST(HeadlessRun, ExitCodeTellsPassedFailedAndMalformed) {
    struct Case {
        const char* name;
        std::string script;
        double maxSeconds;
        int code;
        const char* err;
    };
    const Case cases[] = {
        {"passes",
         "scene FirstRun\n"
         "expect active PrivcyDlg true\n"
         // The dialog's labels start in the frame after it is shown.
         "frames 1\n"
         "expect text AcceptButton \"Accept\"\n"
         "tap AcceptButton\n"
         "scene MainMenu\n"
         "expect pref Privcy Yes\n",
         10, kRunPassed, ""},
        {"expectation fails", "frames 1\nexpect pref Privcy Yes\n", 10, kRunFailed,
         "expect failed at line 2: \"Privcy\" is not stored"},
        {"text differs", "frames 2\nexpect text AcceptButton \"Refuse\"\n", 10, kRunFailed,
         "expect failed at line 2: \"Canvas/PrivcyDlg/AcceptButton\" shows \"Accept\""},
        {"no such object", "frames 1\ntap NoSuchButton\n", 10, kRunFailed,
         "step failed at line 2: no object named \"NoSuchButton\""},
        {"hidden object", "frames 1\ntap Loading\n", 10, kRunFailed,
         "step failed at line 2: \"Canvas/Loading\" is not shown"},
        {"time runs out", "scene MainMenu\n", 0.5, kRunFailed,
         "step failed at line 1: --max-seconds 0.5 passed"},
        // Off's middle stands three quarters along the slider, a little further along its range,
        // whose ends stand in from the slider's edges under the knob.
        {"drag moves a slider",
         kAtSettings + "drag Volumeslider SoundHandler/Off\nexpect pref Volume 0.8 within 0.01\n",
         10, kRunPassed, ""},
        {"no free spot to drop on", kAtSettings + "drag Volumeslider nothing\n", 10, kRunFailed,
         "step failed at line 4: every spot of the screen is covered"},
        {"covered object", kAtSettings + "tap LanguageDropDown\ntap QualityDropDown\n", 10,
         kRunFailed,
         // Whichever language entry the open list puts over it.
         "step failed at line 5: \"Canvas/Graphicdlg/QualityDropDown\" is covered by "
         "\"Canvas/Dropdown List/Item "},
        // The secondary button clicks no button.
        {"secondary tap", kAtMenu + "rtap ExitButton\nexpect active ExitDlg false\n", 10,
         kRunPassed, ""},
        {"quits at the end", kAtMenu + "tap ExitButton\ntap YesButton\n", 10, kRunPassed, ""},
        {"quits midway", kAtMenu + "tap ExitButton\ntap YesButton\nframes 1\n", 10, kRunFailed,
         "step failed at line 4: the game quit"},
        {"malformed", "frames 1\nfly away\n", 10, kScriptMalformed,
         "script error at line 2: unknown command \"fly\""},
    };
    for (const Case& c : cases) {
        const Played played = play(c.script, c.maxSeconds);
        EXPECT_EQ(played.code, c.code) << c.name << ": " << played.err;
        // The expected text only has to occur within the error output, so a case may leave out an
        // ending that can vary, such as the entry that covers a control.
        EXPECT_NE(played.err.find(c.err), std::string::npos) << c.name << " gave: " << played.err;
    }
}

TEST(HeadlessRun, StoreStepsBeforeTheGameStartsAreWhatTheFirstSceneReads) {
    // Mission is stored and then deleted, so its absence from the dump shows that the delete step
    // worked.
    const Played played = play(
        "pref set Privcy string Yes\n"
        "pref set Volume float 0.25\n"
        "pref set Mission int 7\n"
        "pref delete Mission\n"
        "scene MainMenu\n",
        10, true);
    // The dump would tell little after a failed run, so the test stops here and prints the error.
    ASSERT_EQ(played.code, kRunPassed) << played.err;
    // Straight on to the menu, which restored the stored volume; the dump comes at the end.
    EXPECT_NE(played.out.find(R"("Privcy":"Yes")"), std::string::npos) << played.out;
    EXPECT_NE(played.out.find(R"("Volume":0.25)"), std::string::npos) << played.out;
    // The output of the whole run is searched, so no step may print this name either.
    EXPECT_EQ(played.out.find("Mission"), std::string::npos) << played.out;
}

}  // namespace

TEST(HeadlessRun, ScriptsThatAreNoRegularFileOrTooLargeAreRefused) {
    const auto folder = std::filesystem::temp_directory_path() / "tidewild-script-test";
    std::filesystem::create_directories(folder);
    const auto huge = folder / "huge.scn";
    // The temporary stream closes at the end of this statement, so the file exists with its one
    // byte written before it is resized.
    std::ofstream(huge).put('\n');
    // One byte over the limit, the smallest size that has to be refused. Resizing extends the file
    // without the test having to write that many bytes.
    std::filesystem::resize_file(huge, kMostScriptBytes + 1);
    // A directory, a device that never reaches an end when read, and a regular file that is too
    // large. The device case would not finish if the script were read to its end before being
    // checked.
    for (const std::filesystem::path& script : {folder, std::filesystem::path("/dev/zero"), huge}) {
        SCOPED_TRACE(script.string());
        engine::Engine engine;
        useShippedAssets(engine);
        HeadlessRun run;
        run.script = script;
        std::ostringstream out, err;
        // EXPECT rather than ASSERT, so that the other paths are still tried and the folder is
        // removed at the end.
        EXPECT_EQ(playHeadless(engine, run, out, err), kScriptMalformed);
        EXPECT_NE(err.str().find("script error"), std::string::npos);
    }
    std::filesystem::remove_all(folder);
}
