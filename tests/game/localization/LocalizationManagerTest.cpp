/*
 * Drives the manager that the fixture's first scene created, through scene changes, language
 * changes and failed loads. The tests rely on one shared instance whose table is replaced by each
 * load, so what a lookup returns depends on the last call to LoadLocalizedText. Failures are seen
 * in the emptied table, the missing-text message and the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/localization/LocalizationFixture.h"

namespace {

constexpr const char* kMissing = "Localized text not found";

using LocalizationManagerTest = LocalizationFixture;

}  // namespace

TEST_F(LocalizationManagerTest, OneManagerServesEverySceneAndKeepsItsTable) {
    // Kept as a plain address so that the loop can tell the same manager from an equal new one.
    LocalizationManager* first = &manager();
    first->LoadLocalizedText("English");
    for (const char* scene : {"MainMenu", "GamePlay"})
        engine.registerScene(scene, [](engine::Scene& s) { addManager(s); });

    // Each of these scenes builds a manager of its own, which has to give way to the first;
    // loading MainMenu twice covers the return to a scene already visited. The frame comes before
    // the count so that the newcomer has had time to go.
    for (const char* scene : {"MainMenu", "GamePlay", "MainMenu"}) {
        engine.loadScene(scene);
        engine.frame(kFrame);
        EXPECT_EQ(LocalizationManager::instance.get(), first) << scene;
        EXPECT_EQ(engine.findAllOfType<LocalizationManager>(true).size(), 1u) << scene;
        EXPECT_EQ(first->GetLocalizedValue("menu.newGame"), "New Game") << scene;
    }
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Debug, "removes itself"));
}

TEST_F(LocalizationManagerTest, LookupsSeeOnlyTheLastLoadedFile) {
    EXPECT_FALSE(manager().GetIsReady());
    EXPECT_EQ(manager().GetLocalizedValue("menu.newGame"), kMissing);

    manager().LoadLocalizedText("English");
    EXPECT_TRUE(manager().GetIsReady());
    EXPECT_EQ(manager().GetLocalizedValue("english.only"), "Only in English");
    EXPECT_EQ(manager().GetLocalizedValue("MENU.NEWGAME"), kMissing);
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Debug,
                                      "Data loaded, dictionary contains: 3 entries"));

    manager().LoadLocalizedText("Spanish");
    EXPECT_EQ(manager().GetLocalizedValue("menu.newGame"), "Nueva partida");
    EXPECT_EQ(manager().GetLocalizedValue("english.only"), kMissing);
    // Two entries mean the table was replaced: merging Spanish into the three English ones would
    // leave three, with "english.only" still found.
    EXPECT_EQ(manager().localizedText.size(), 2u);
}

TEST_F(LocalizationManagerTest, AnUnreadableFileEmptiesTheTableAndIsLogged) {
    engine.resources().addText("Localization/Russian", R"({"items": [{"key": "a", "value": )");
    engine.resources().addText("Localization/French", R"({"items": []})");
    engine.resources().addText("Localization/Chinese", R"({"entries": [{"key": "a"}]})");
    struct Case {
        const char* fileName;
        const char* logged;
    };
    // Russian breaks off inside an entry, Chinese is valid JSON with its list under another name,
    // and French is a proper but empty list, which is logged as an error too.
    const Case cases[] = {
        {"Klingon", "[Localization/Klingon] cannot be read"},
        {"Russian", "language file does not parse"},
        {"Chinese", "has no \"items\" list"},
        {"French", "[Localization/French] gives no entries"},
        {"../English", "refused text path \"Localization/../English\""},
        {"/etc/passwd", "cannot be read"},
    };

    // A failed load does not make the manager ready by itself; in the loop below readiness comes
    // from the English load before it.
    manager().LoadLocalizedText("Klingon");
    EXPECT_FALSE(manager().GetIsReady()) << "no file has loaded yet";

    for (const Case& c : cases) {
        // Loading English first gives each case a filled table to lose, so an empty one afterwards
        // must come from the failed load.
        manager().LoadLocalizedText("English");
        engine.log().clearRecent();
        manager().LoadLocalizedText(c.fileName);
        EXPECT_TRUE(manager().localizedText.empty()) << c.fileName;
        EXPECT_EQ(manager().GetLocalizedValue("menu.newGame"), kMissing) << c.fileName;
        EXPECT_TRUE(manager().GetIsReady()) << c.fileName << ": readiness is kept";
        EXPECT_TRUE(engine.log().contains(engine::LogLevel::Error, c.logged)) << c.fileName;
    }
}
