/*
 * Walks the tutorial's chain of highlighted buttons by calling the hint handlers directly, as a
 * press would. Taking a hint puts out its own highlight and lights the next one; the last button
 * stores the Tutorial2 key, which ends the chain. That key is read from the engine's preferences,
 * so a test can also begin with the tutorial already finished.
 */
#include <string>

#include "game/core/SavedKeys.h"
#include "game/dialogs/TutorialHandler.h"
#include "game/gameplay/GameController.h"
#include "tests/game/dialogs/DialogScene.h"

namespace {

// The chain "Button-InevDlg" → "MinimapButton" → "AutoButton"; only the first is lit at rest.
// The controller holds the inventory arrow.
struct TutorialTest : DialogScene {
    TutorialTest() {
        extra = [](engine::Object& canvas, engine::Object&) {
            GameController& game = canvas.createChild("GameController").add<GameController>();
            game.InvArrowTutorial = engine::createRectChild(canvas, "InvArrow");
            game.InvArrowTutorial->setActive(false);
            // Links each control to the one before it: on the first pass there is none, so that
            // highlight stays lit, and on the second the first control gets MinimapButton as its
            // NextButton. AutoButton, being last, is given no successor.
            engine::Object* previous = nullptr;
            for (const char* name : {"Button-InevDlg", "MinimapButton", "AutoButton"}) {
                engine::Object& control = engine::createRectChild(canvas, name);
                engine::createRectChild(control, "Highlight").setActive(previous == nullptr);
                control.add<TutorialHandler>();
                if (previous)
                    previous->get<TutorialHandler>()->NextButton = control;
                previous = &control;
            }
        };
    }
    engine::Object& control(const char* name) { return *engine.findByName(name); }
    TutorialHandler& hint(const char* name) { return *control(name).get<TutorialHandler>(); }
    // Relies on the highlight being the control's first child, so it has to be created before any
    // other.
    bool lit(const char* name) { return control(name).child(0)->activeSelf(); }
    bool arrow() { return engine.findByName("Canvas")->find("InvArrow")->activeSelf(); }
    // Asks only whether the key is present, whatever word it holds.
    bool finished() { return saved_keys::has(engine.prefs(), saved_keys::Tutorial2); }
};

}  // namespace

TEST_F(TutorialTest, EachPressPassesTheHighlightOnOnceAndAutoButtonEndsTheChain) {
    load(false);
    hint("Button-InevDlg").InvItemsHandle();
    EXPECT_FALSE(lit("Button-InevDlg"));
    EXPECT_TRUE(lit("MinimapButton"));
    EXPECT_TRUE(arrow());

    // Put out by hand, so that a second press passing the highlight on again would be seen.
    control("MinimapButton").child(0)->setActive(false);
    hint("Button-InevDlg").InvItemsHandle();
    EXPECT_FALSE(lit("MinimapButton")) << "a hint already taken does nothing";

    hint("MinimapButton").MapButtonNExt();
    EXPECT_TRUE(lit("AutoButton"));
    EXPECT_FALSE(hint("MinimapButton").enabled());
    EXPECT_FALSE(finished());

    hint("AutoButton").InvItemsHandle();
    EXPECT_FALSE(lit("AutoButton"));
    EXPECT_EQ(saved_keys::read(engine.prefs(), saved_keys::Tutorial2), "Yes");
}

TEST_F(TutorialTest, AutoButtonEndsTheChainEvenWithEarlierHintsUntaken) {
    load(false);
    // The two earlier hints are skipped on purpose: the end does not depend on them, and the first
    // highlight stays lit.
    hint("AutoButton").InvItemsHandle();
    EXPECT_TRUE(finished());
    EXPECT_TRUE(lit("Button-InevDlg"));
}

TEST_F(TutorialTest, AfterTheChainEndedOnlyTheMinimapHintStillPassesOn) {
    // Written before the scene loads, so the hints find the tutorial finished from their first
    // step.
    saved_keys::write(engine.prefs(), saved_keys::Tutorial2, "Yes");
    load(false);
    hint("Button-InevDlg").InvItemsHandle();
    EXPECT_FALSE(arrow());
    EXPECT_TRUE(lit("Button-InevDlg"));
    EXPECT_FALSE(lit("MinimapButton"));

    // Unlike InvItemsHandle, this handler still lights the next button once the key is stored.
    hint("MinimapButton").MapButtonNExt();
    EXPECT_TRUE(lit("AutoButton"));
}
