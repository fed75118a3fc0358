/*
 * Opens the result dialogs in a small gameplay scene and checks, by stepping frames of 1/60
 * second, when the cover image shows, when a video runs and when game time freezes. The tests load
 * the scene online or offline, activate a dialog and look at the state shortly before and after
 * each expected change. One engine serves a whole test, and class values are reset only before and
 * after it, so a second pass starts with whatever the first left there.
 */
#include <set>
#include <string>

#include "game/dialogs/FailedDlg.h"
#include "game/dialogs/LoadMainMenuAds.h"
#include "game/dialogs/PauseCompleteDlg.h"
#include "tests/game/dialogs/DialogScene.h"

namespace {

template <class Dialog>
void addDialog(engine::Object& canvas, engine::Object& cover, const char* name) {
    // The cover is handed over before the dialog goes inactive, so a later setActive(true) opens
    // it with its reference in place.
    engine::Object& dialog = engine::createRectChild(canvas, name);
    dialog.add<Dialog>().Loading = cover;
    dialog.setActive(false);
}

struct ResultDialogsTest : DialogScene {
    ResultDialogsTest() {
        // The scene builder calls this on each load, so every loaded scene gets its own pair of
        // closed dialogs.
        extra = [](engine::Object& canvas, engine::Object& cover) {
            addDialog<FailedDlg>(canvas, cover, "FailedDlg");
            addDialog<PauseCompleteDlg>(canvas, cover, "PauseDlg");
        };
    }
    // Looked up afresh on each call because loading replaces the scene; the name must exist, as
    // the result is dereferenced unchecked.
    engine::Object& dialog(const char* name) { return *engine.findByName("Canvas")->find(name); }
    float timeScale() { return engine.time().timeScale(); }
};

}  // namespace

TEST_F(ResultDialogsTest, StartUpBringsTheVideoNetworkUpOnlyWhenOnline) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        load(online);
        EXPECT_EQ(LoadPlayAreaADs::toogle, online);
        EXPECT_EQ(ads().videoNetwork().isInitialized(), online);
    }
}

TEST_F(ResultDialogsTest, FailedDialogCoversShowsAVideoAndFreezesOnlyWhenOnline) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        load(online);
        dialog("FailedDlg").setActive(true);
        EXPECT_EQ(cover().activeSelf(), online);
        // 0.85 s is 51 frames; with the 72 frames of the next wait the check falls at 2.05 s, when
        // the cover is gone and, online, time stands still.
        seconds(0.85);
        EXPECT_EQ(ads().videoNetwork().isShowing(), online);
        EXPECT_EQ(dialog("FailedDlg").get<FailedDlg>()->ads, online);
        seconds(1.2);
        EXPECT_FALSE(cover().activeSelf());
        EXPECT_EQ(timeScale(), online ? 0.0f : 1.0f);
        engine.time().setTimeScale(1);
        dialog("FailedDlg").setActive(false);
    }
}

TEST_F(ResultDialogsTest, FailedDialogReopenedShowsAnotherVideoAndClosedEarlyNeverFreezes) {
    load(true);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        dialog("FailedDlg").setActive(true);
        seconds(0.85);
        EXPECT_TRUE(ads().videoNetwork().isShowing());
        seconds(HouseVideoNetwork::kCardSeconds);
        dialog("FailedDlg").setActive(false);
        // Undoes the freeze so that the next opening starts at normal speed.
        engine.time().setTimeScale(1);
    }
    dialog("FailedDlg").setActive(true);
    // Closed after 1 s, before the freeze is due; the further 2 s run well past that point, so a
    // freeze still pending would show.
    seconds(1.0);
    dialog("FailedDlg").setActive(false);
    EXPECT_FALSE(cover().activeSelf());
    seconds(2.0);
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(ResultDialogsTest, PauseDialogCoversForTwoSecondsOnlineOrNotAndAsksTheGlue) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        load(online);
        dialog("PauseDlg").setActive(true);
        EXPECT_TRUE(cover().activeSelf());
        seconds(0.85);
        EXPECT_EQ(ads().videoNetwork().isShowing(), online);
        // This brackets the two seconds: still covered at 1.85 s, uncovered at 2.05 s.
        seconds(1.0);
        EXPECT_TRUE(cover().activeSelf());
        seconds(0.2);
        EXPECT_FALSE(cover().activeSelf());
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

TEST_F(ResultDialogsTest, CoverPictureIsAlwaysOneOfTheFirstFour) {
    load(false);
    std::set<std::string> seen;
    // No frame runs in between, so the picture is chosen on opening. If the draw is even, 60
    // openings miss one of the four about once in eight million runs.
    for (int i = 0; i < 60; ++i) {
        dialog("PauseDlg").setActive(true);
        seen.insert(coverPicture());
        dialog("PauseDlg").setActive(false);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4"}));
}

TEST_F(ResultDialogsTest, MainMenuStartBringsTheNetworkUpWhenOnline) {
    load(false);
    // The scene started offline and left the network down, so only the object added next can bring
    // it up.
    engine.app().overrideNetwork(true);
    engine.activeScene().createObject("MenuAds").add<LoadMainMenuAds>();
    EXPECT_FALSE(ads().videoNetwork().isInitialized()) << "the menu starts it at its start step";
    frames(1);
    EXPECT_TRUE(ads().videoNetwork().isInitialized());
}
