/*
 * Drives the main menu through its widgets and handlers and compares three things: what the
 * widgets show, what the engine is set to and what the preferences hold. Values written before
 * open() stand for an earlier session, since opening the scene runs the start steps that read them
 * back. Later changes go through sliders, lists or direct handler calls. Scene changes take
 * several frames, so those tests step the engine until the active scene is a different one.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/core/LoadingHints.h"
#include "game/core/SavedKeys.h"
#include "tests/game/frontend/FrontEndFixture.h"

using namespace frontend_test;

namespace {

struct MainMenuTest : FrontEndTest {
    MainMenuController& m() { return *menu; }
};

// Stores a value of the key's own type.
void storeSomething(engine::PrefStore& prefs, const saved_keys::Entry& entry) {
    // The type held by the default is the key's type, so it picks the setter, and the menu later
    // finds a value it can read as that type.
    if (std::holds_alternative<std::int32_t>(entry.fallback))
        prefs.setInt(entry.name, 3);
    else if (std::holds_alternative<float>(entry.fallback))
        prefs.setFloat(entry.name, 0.25f);
    else
        prefs.setString(entry.name, "Done");
}

}  // namespace

TEST_F(MainMenuTest, FirstVisitWithAnEmptyStoreShowsTheDefaults) {
    open("MainMenu");

    EXPECT_EQ(m().LanguageDropDown->value(), 0);
    EXPECT_EQ(probeText(), probeTextOf("English"));
    EXPECT_EQ(engine.app().qualityLevel(), 0);
    EXPECT_EQ(m().dropdwn->value(), 0);
    EXPECT_FLOAT_EQ(m().Volumeslider->value(), 0.7f);
    EXPECT_FLOAT_EQ(audio().volume(), 0.7f);
    // On this switch 0 means sound on, which is why the music plays and the birds are active.
    EXPECT_EQ(m().SoundHandler->value(), 0);
    EXPECT_TRUE(audio().isPlaying());
    EXPECT_TRUE(m().BirdSound->activeSelf());
    // Position 0 stands for "Second" here, "Mannual" on the pick-up switch and "Male" on the
    // gender one.
    EXPECT_EQ(m().ControlHandler->value(), 0);
    EXPECT_EQ(m().PickItemHandler->value(), 0);
    EXPECT_EQ(m().Genderslider->value(), 0);
    EXPECT_TRUE(malePreview->activeSelf());
    EXPECT_FALSE(femalePreview->activeSelf());
    EXPECT_FALSE(engine.app().screenMaySleep());
    EXPECT_EQ(engine.app().targetFrameRate(), 60);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);

    // The hint and the picture of the loading screen are drawn together.
    ASSERT_GE(m().temp, 1);
    // temp counts from 1, so a draw of 3 shows hint 2 and picture 2 of the zero-based lists. The
    // fifth picture is loaded but lies outside the draw.
    ASSERT_LE(m().temp, 4);
    EXPECT_EQ(m().HintTextLoading->text(), kLoadingHints[static_cast<std::size_t>(m().temp - 1)]);
    ASSERT_EQ(m().loadings.size(), 5u);
    EXPECT_EQ(m().LoadingImage->sprite(), m().loadings[static_cast<std::size_t>(m().temp - 1)]);
    EXPECT_FALSE(m().LoadingImage->object().activeSelf());
}

TEST_F(MainMenuTest, SavedSettingsComeBackIntoTheWidgets) {
    saved_keys::write(prefs(), saved_keys::Language, "Russian");
    saved_keys::write(prefs(), saved_keys::Graphic, 4);
    saved_keys::write(prefs(), saved_keys::Volume, 0.3f);
    saved_keys::write(prefs(), saved_keys::sound, 1);
    saved_keys::write(prefs(), saved_keys::Mode, "First");
    saved_keys::write(prefs(), saved_keys::PickItemMode, "Auto");
    saved_keys::write(prefs(), saved_keys::Gender, "Female");
    saved_keys::write(prefs(), saved_keys::DailyReward, "false");
    // The stored "false" is not enough by itself: with another day stored here, the start would
    // find a reward due and enable the button again.
    saved_keys::write(prefs(), saved_keys::currentdate, kToday.day);  // already spun today
    open("MainMenu");

    // Russian is at position 4 of the language list, counting English as 0.
    EXPECT_EQ(m().LanguageDropDown->value(), 4);
    EXPECT_EQ(probeText(), probeTextOf("Russian"));
    EXPECT_EQ(engine.app().qualityLevel(), 4);
    EXPECT_EQ(m().dropdwn->value(), 4);
    EXPECT_FLOAT_EQ(audio().volume(), 0.3f);
    EXPECT_EQ(m().SoundHandler->value(), 1);
    EXPECT_FALSE(audio().isPlaying());
    EXPECT_FALSE(m().BirdSound->activeSelf());
    EXPECT_EQ(m().ControlHandler->value(), 1);
    EXPECT_EQ(m().PickItemHandler->value(), 1);
    EXPECT_EQ(m().Genderslider->value(), 1);
    EXPECT_FALSE(malePreview->activeSelf());
    EXPECT_TRUE(femalePreview->activeSelf());
    EXPECT_FALSE(m().DailyRewardButton->interactable());
}

TEST_F(MainMenuTest, DamagedSettingsFallBackToTheirDefaults) {
    saved_keys::write(prefs(), saved_keys::Language, "Klingon");
    saved_keys::write(prefs(), saved_keys::Graphic, 42);
    saved_keys::write(prefs(), saved_keys::Volume, 7.0f);
    saved_keys::write(prefs(), saved_keys::Gender, "Robot");
    open("MainMenu");

    EXPECT_EQ(m().LanguageDropDown->value(), 0);
    // The list rests on its first entry, but no text is loaded for the unknown name, so a lookup
    // answers with this fixed message and not with the English text.
    EXPECT_EQ(probeText(), "Localized text not found");
    EXPECT_EQ(engine.app().qualityLevel(), 0);
    // A volume above the range ends at its top, 1, and not at the default of 0.7.
    EXPECT_FLOAT_EQ(audio().volume(), 1.0f);
    // Neither preview is touched by a gender that is none of the two.
    EXPECT_TRUE(malePreview->activeSelf());
    EXPECT_TRUE(femalePreview->activeSelf());
}

TEST_F(MainMenuTest, NewGameClearsProgressKeepsSettingsAndLoadsGamePlayWithProgress) {
    // Filling the whole table first means that a key missing afterwards was removed, and was not
    // simply never there.
    for (const saved_keys::Entry& entry : saved_keys::kTable)
        storeSomething(prefs(), entry);
    open("MainMenu");
    m().NewGame();

    // No frame has run since NewGame, so the deletion must be finished when the call returns,
    // before loading begins.
    for (const saved_keys::Entry& entry : saved_keys::kTable) {
        EXPECT_EQ(prefs().hasKey(entry.name), !saved_keys::deletedByNewGame(entry.name))
            << entry.name;
    }
    EXPECT_TRUE(m().LoadingImage->object().activeSelf());
    EXPECT_FALSE(m().CloseThings->activeSelf());

    // What each drawn frame shows of the bar.
    std::vector<float> fills;
    // The hook stays registered after the menu scene is gone, hence its test of this reference
    // before reading. It captures both locals by reference, so no frame may run once this test
    // body has returned.
    engine::Ref<engine::Image> bar = m().LoadingFill;
    engine.addPhaseHook(engine::FramePhase::Render, [&] {
        if (bar)
            fills.push_back(bar->fillAmount());
    });
    // The limit of 60 frames turns a load that never finishes into a failed check below, not an
    // endless loop.
    for (int i = 0; activeScene() == "MainMenu" && i < 60; ++i)
        frame();
    EXPECT_EQ(activeScene(), "GamePlay");
    EXPECT_EQ(fills.front(), 0.0f);
    EXPECT_EQ(fills.back(), 1.0f);  // the engine's 0.9 is the end of the bar
    // The bar fills over frames the player sees, never backwards.
    EXPECT_GE(std::count_if(fills.begin(), fills.end(), [](float f) { return f > 0 && f < 1; }),
              10);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
}

TEST_F(MainMenuTest, ContinueLoadsGamePlayAndKeepsTheSavedGame) {
    // Mission is among the keys a new game deletes, so its survival shows that continuing does not
    // take that path.
    saved_keys::write(prefs(), saved_keys::Mission, 9);
    open("MainMenu");
    m().LoadGame();
    EXPECT_FALSE(m().CloseThings->activeSelf());
    for (int i = 0; activeScene() == "MainMenu" && i < 60; ++i)
        frame();
    EXPECT_EQ(activeScene(), "GamePlay");
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Mission), 9);
}

TEST_F(MainMenuTest, DialogWordsOpenAndCloseTheirDialogs) {
    open("MainMenu");
    struct Case {
        const char* word;
        bool dialogShown;
    };
    // "Open" comes twice to show that a closed dialog can be opened again; the empty word closes
    // just as "No" does.
    const Case cases[] = {{"Open", true}, {"No", false}, {"Open", true}, {"", false}};
    for (const Case& c : cases) {
        const std::size_t clicks = audio().oneShotCount();
        m().OnExit(c.word);
        EXPECT_EQ(m().ExitDlg->activeSelf(), c.dialogShown) << c.word;
        EXPECT_EQ(m().CloseThings->activeSelf(), !c.dialogShown) << c.word;
        m().onGraphicDlg(c.word);
        EXPECT_EQ(m().Graphicdlg->activeSelf(), c.dialogShown) << c.word;
        // Two clicks, one for each dialog, on closing as well as on opening.
        EXPECT_EQ(audio().oneShotCount(), clicks + 2) << c.word;
    }
    // None of the words tried so far, "No" included, may ask the game to quit.
    EXPECT_FALSE(engine.app().quitRequested());
    m().OnExit("Yes");
    EXPECT_TRUE(engine.app().quitRequested());
}

TEST_F(MainMenuTest, SoundWordsSwitchMusicBirdsAndTheSavedSetting) {
    open("MainMenu");
    // The switch and the volume slider run their handlers as the player moves them.
    m().SoundHandler->setValue(1);
    EXPECT_FALSE(audio().isPlaying());
    EXPECT_FALSE(m().BirdSound->activeSelf());
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::sound), 1);

    // Moving the volume while sound is off leaves the birds silent.
    m().Volumeslider->setValue(0.5f);
    EXPECT_FALSE(m().BirdSound->activeSelf());

    // Counted after the switch went off, so the one extra click belongs to turning sound on again.
    const std::size_t clicks = audio().oneShotCount();
    m().SoundHandler->setValue(0);
    EXPECT_TRUE(audio().isPlaying());
    EXPECT_TRUE(m().BirdSound->activeSelf());
    EXPECT_EQ(audio().oneShotCount(), clicks + 1);
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::sound), 0);

    // A volume of 0 silences the birds but is no "sound off".
    m().Volumeslider->setValue(0);
    EXPECT_FALSE(m().BirdSound->activeSelf());
    EXPECT_EQ(audio().volume(), 0.0f);
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Volume), 0.0f);
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::sound), 0);
    EXPECT_TRUE(audio().isPlaying());

    // Erased first because an absent key reads as 0, the same as "on"; only its presence can show
    // whether an unknown word stored something.
    saved_keys::erase(prefs(), saved_keys::sound);
    m().SoundControl("Loud");
    EXPECT_FALSE(saved_keys::has(prefs(), saved_keys::sound));
}

TEST_F(MainMenuTest, SwitchesStoreTheirWordOnlyAtAnEndPosition) {
    open("MainMenu");
    struct Case {
        float position;
        std::optional<std::string> mode, pickUp, gender;
    };
    // The middle row expects no value at all: between the ends, the handlers leave the store
    // alone.
    const Case cases[] = {
        {1, "First", "Auto", "Female"},
        {0, "Second", "Mannual", "Male"},
        {0.5f, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Clears what the menu's start or the previous row stored, so a word found below was
        // written in this pass.
        for (const auto* key : {&saved_keys::Mode, &saved_keys::PickItemMode, &saved_keys::Gender})
            saved_keys::erase(prefs(), *key);
        // With whole numbers on, 0.5 could not be held as a position, so this has to come before
        // the values are set.
        m().ControlHandler->setWholeNumbers(false);
        m().PickItemHandler->setWholeNumbers(false);
        m().Genderslider->setWholeNumbers(false);
        m().ControlHandler->setValue(c.position);
        m().PickItemHandler->setValue(c.position);
        m().Genderslider->setValue(c.position);
        // Called directly as well, so the result does not depend on the sliders having run their
        // handlers.
        m().OnControlSetting();
        m().OnPickItemMode();
        m().GenderHandler();
        // Tells an absent key from its default. A plain read of a missing Mode gives "Second",
        // which would look the same as the row for position 0.
        const auto stored = [&](const saved_keys::StringKey& key) -> std::optional<std::string> {
            if (!saved_keys::has(prefs(), key))
                return std::nullopt;
            return saved_keys::read(prefs(), key);
        };
        EXPECT_EQ(stored(saved_keys::Mode), c.mode) << c.position;
        EXPECT_EQ(stored(saved_keys::PickItemMode), c.pickUp) << c.position;
        EXPECT_EQ(stored(saved_keys::Gender), c.gender) << c.position;
        if (c.gender) {
            EXPECT_EQ(malePreview->activeSelf(), *c.gender == "Male");
            EXPECT_EQ(femalePreview->activeSelf(), *c.gender == "Female");
        }
    }
}

TEST_F(MainMenuTest, QualityIsStoredOnlyWhileItsListIsShown) {
    open("MainMenu");
    // The graphics dialog is still closed here, so the pick changes neither the stored level nor
    // the engine's.
    pick(*m().dropdwn, 3);
    EXPECT_FALSE(saved_keys::has(prefs(), saved_keys::Graphic));
    EXPECT_EQ(engine.app().qualityLevel(), 0);

    m().onGraphicDlg("Open");
    pick(*m().dropdwn, 5);
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Graphic), 5);
    EXPECT_EQ(engine.app().qualityLevel(), 5);

    // A change made by code, with no entry picked, stores nothing.
    engine::EventSystem::find(engine)->setSelected(nullptr);
    // The dialog is still open, so the cleared selection is the only thing that keeps this change
    // out of the store, where 5 remains.
    m().dropdwn->setValue(1);
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Graphic), 5);
}

TEST_F(MainMenuTest, EachLanguagePositionLoadsAndStoresItsFile) {
    open("MainMenu");
    // Runs from last to first because the menu opens on position 0: each pick, the final one
    // included, then changes the list's value. Counting upwards would begin by choosing the entry
    // already shown.
    for (int position = static_cast<int>(kLanguageFiles.size()) - 1; position >= 0; --position) {
        const std::string language(kLanguageFiles[static_cast<std::size_t>(position)]);
        pick(*m().LanguageDropDown, position);
        EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Language), language);
        EXPECT_EQ(probeText(), probeTextOf(language));
    }
}

TEST_F(MainMenuTest, LinksOpenOnlyWebAddresses) {
    open("MainMenu");
    m().OnLink("https://tidewild.example/privacy");
    EXPECT_EQ(engine.app().lastOpenedAddress(), "https://tidewild.example/privacy");
    // A refused address leaves the last opened one as it was, which is how the refusal is seen.
    m().OnLink("file:///etc/passwd");
    EXPECT_EQ(engine.app().lastOpenedAddress(), "https://tidewild.example/privacy");
}
