#include <optional>
#include <set>
#include <string>

#include "game/core/SavedKeys.h"
#include "tests/game/frontend/FrontEndFixture.h"

using namespace frontend_test;

namespace {

struct FirstRunTest : FrontEndTest {
    PrivcyController& p() { return *privacy; }
    bool dialogShown() { return p().PrivcyDlg->activeSelf(); }
    bool loadingShown() { return p().Loading->activeSelf(); }
    // Runs frames until the screen has moved on, or a few frames have gone by.
    void settle() {
        for (int i = 0; i < 5 && activeScene() == "FirstRun"; ++i)
            frame();
    }
};

}  // namespace

// Each case needs a fresh run, so it builds its own front end.
TEST(FirstRunStart, ConsentDecidesBetweenTheDialogAndTheMainMenu) {
    struct Case {
        const char* name;
        std::optional<std::string> storedGender;
        bool agreedBefore;
        float genderSwitch;
        std::string genderAfterStart;
    };
    const Case cases[] = {
        // Step 4 stores the switch's position before the player touches it.
        {"first start", std::nullopt, false, 0, "Male"},
        {"first start as female", "Female", false, 1, "Female"},
        // A word that is neither leaves the switch where the scene put it (male).
        {"damaged gender", "Robot", false, 0, "Male"},
        {"agreed before", "Female", true, 1, "Female"},
    };
    for (const Case& c : cases) {
        FrontEnd f;
        if (c.storedGender)
            saved_keys::write(f.prefs(), saved_keys::Gender, *c.storedGender);
        if (c.agreedBefore)
            saved_keys::write(f.prefs(), saved_keys::Privcy, "Yes");
        f.open("FirstRun");
        PrivcyController& p = *f.privacy;

        EXPECT_EQ(p.PrivcyDlg->activeSelf(), !c.agreedBefore) << c.name;
        EXPECT_EQ(p.Loading->activeSelf(), c.agreedBefore) << c.name;
        EXPECT_EQ(p.Gender->value(), c.genderSwitch) << c.name;
        EXPECT_EQ(saved_keys::read(f.prefs(), saved_keys::Gender), c.genderAfterStart) << c.name;

        for (int i = 0; i < 5; ++i)
            f.frame();
        EXPECT_EQ(f.activeScene(), c.agreedBefore ? "MainMenu" : "FirstRun") << c.name;
        EXPECT_EQ(saved_keys::has(f.prefs(), saved_keys::Privcy), c.agreedBefore) << c.name;
    }
}

TEST_F(FirstRunTest, AgreeingStoresTheConsentAndLoadsTheMainMenu) {
    open("FirstRun");
    p().Privcy();
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Privcy), "Yes");
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(loadingShown());
    settle();
    EXPECT_EQ(activeScene(), "MainMenu");

    // The next start goes straight on.
    open("FirstRun");
    EXPECT_FALSE(dialogShown());
    settle();
    EXPECT_EQ(activeScene(), "MainMenu");
}

TEST_F(FirstRunTest, LoadingPictureIsDrawnFromAllFive) {
    std::set<std::string> shown;
    for (int visit = 0; visit < 60; ++visit) {
        open("FirstRun");
        const auto& sprite = p().Loading->get<engine::Image>()->sprite();
        ASSERT_TRUE(sprite);
        shown.insert(sprite->name);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"loading 1", "loading 2", "loading 3", "loading 4",
                                            "loading 5"}));
}

TEST_F(FirstRunTest, GenderSwitchStoresOnlyAtAnEndPosition) {
    open("FirstRun");
    p().Gender->setWholeNumbers(false);
    struct Case {
        float position;
        std::string stored;
    };
    const Case cases[] = {{1, "Female"}, {0.5f, "Female"}, {0, "Male"}};
    for (const Case& c : cases) {
        p().Gender->setValue(c.position);
        p().GenderHandle();
        EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Gender), c.stored) << c.position;
    }
}

TEST_F(FirstRunTest, EachLanguageEntryStoresAndLoadsItsFile) {
    open("FirstRun");
    // The saved language (English by default) is loaded with the screen, so its labels read.
    EXPECT_EQ(probeText(), probeTextOf("English"));
    struct Case {
        int position;
        const char* entry;
        std::optional<std::string> stored;
        std::string loaded;
    };
    const Case cases[] = {
        // An entry that is none of the languages stores nothing; the stored one (here the
        // default) is loaded again.
        {7, "Item 7: KLINGON", std::nullopt, "English"},
        {6, "Item 6: VIETNAMESE", "Vietnamese", "Vietnamese"},
        {5, "Item 5: FRENCH", "French", "French"},
        {4, "Item 4: RUSSIAN", "Russian", "Russian"},
        {3, "Item 3: PROTEGUES", "Protegues", "Protegues"},
        {2, "Item 2: CHINESE", "Chinese", "Chinese"},
        {1, "Item 1: SPANISH", "Spanish", "Spanish"},
        {7, "Item 7: KLINGON", "Spanish", "Spanish"},
        {0, "Item 0: ENGLISH", "English", "English"},
    };
    for (const Case& c : cases) {
        pick(*languageList, c.position);
        const engine::Object* picked = engine::EventSystem::find(engine)->selected();
        ASSERT_TRUE(picked) << c.entry;
        EXPECT_EQ(picked->name(), c.entry);
        if (c.stored)
            EXPECT_EQ(saved_keys::read(prefs(), saved_keys::Language), *c.stored) << c.entry;
        else
            EXPECT_FALSE(saved_keys::has(prefs(), saved_keys::Language)) << c.entry;
        EXPECT_EQ(probeText(), probeTextOf(c.loaded)) << c.entry;
    }
}

// The list opens on the language the screen is in, and says so without storing anything.
TEST(FirstRunStart, TheLanguageListShowsTheSavedLanguage) {
    struct Case {
        std::optional<std::string> saved;
        int shown;
    };
    const Case cases[] = {{std::nullopt, 0},
                          {"French", 5},
                          {"Chinese", 2},
                          {"Vietnamese", 6},
                          // A name that is no language leaves the list on its first entry.
                          {"Klingon", 0}};
    for (const Case& c : cases) {
        FrontEnd f;
        if (c.saved)
            saved_keys::write(f.prefs(), saved_keys::Language, *c.saved);
        f.open("FirstRun");
        const std::string name = c.saved.value_or("none");
        EXPECT_EQ(f.languageList->value(), c.shown) << name;
        EXPECT_EQ(f.languageList->optionText(static_cast<std::size_t>(c.shown)),
                  kLanguages[static_cast<std::size_t>(c.shown)].ownName)
            << name;
        EXPECT_EQ(saved_keys::has(f.prefs(), saved_keys::Language), c.saved.has_value()) << name;
    }
}
