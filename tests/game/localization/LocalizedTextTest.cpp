/*
 * Checks what labels show once a scene has started, after a language load and after a direct call
 * on the label. A label takes its key from the scene, or from its object name, the scene name, the
 * saved mission and the drawn hint, then looks that key up in the shared manager. Order matters:
 * the language is loaded and preferences are set before the scene loads, and the first frame runs
 * the start step that fills the text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/SavedKeys.h"
#include "game/services/localization/LoadingHintSource.h"
#include "game/services/localization/LocalizedText.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace {

// Stands for a scene controller: draws its loading hint when it is created.
class HintDrawer : public engine::Behaviour, public LoadingHintSource {
public:
    explicit HintDrawer(int number) : number_(number) {}
    int loadingHintNumber() const override { return drawn_; }

protected:
    // Until creation the source reports 0, so a label that asked too early would not get the
    // number given to the constructor.
    void onCreate() override { drawn_ = number_; }

private:
    int number_;
    int drawn_ = 0;
};

class LocalizedTextTest : public LocalizationFixture {
protected:
    // Adds a label named `name` showing "scene text", with `key` set on it in the scene.
    static LocalizedText& addLabel(engine::Scene& scene, const std::string& name,
                                   const std::string& key) {
        engine::Object& label = scene.createObject(name);
        label.add<engine::Text>("scene text");
        LocalizedText& localized = label.add<LocalizedText>();
        // Setting the key after the component is added is early enough, because the label reads it
        // in the start step and not while being added.
        localized.key = key;
        return localized;
    }
    // A missing object gives a readable marker in place of a crash, but an object that is found
    // must carry a Text.
    std::string shownBy(const char* labelName) {
        engine::Object* label = engine.findByName(labelName);
        return label ? label->get<engine::Text>()->text() : "(no label)";
    }
};

}  // namespace

TEST_F(LocalizedTextTest, RunTimeLabelsPickTheirKeyByNameAndScene) {
    // Each value equals its key, so the text on a label tells directly which key it chose.
    engine.resources().addText("Localization/Labels", R"({"items": [
        {"key": "scene.key", "value": "scene.key"},
        {"key": "hint1", "value": "hint1"}, {"key": "hint2", "value": "hint2"},
        {"key": "hint3", "value": "hint3"},
        {"key": "Mission1", "value": "Mission1"}, {"key": "Mission1B", "value": "Mission1B"},
        {"key": "Mission7", "value": "Mission7"}, {"key": "Mission7B", "value": "Mission7B"},
        {"key": "Mission25B", "value": "Mission25B"}
    ]})");
    manager().LoadLocalizedText("Labels");
    struct Case {
        const char* scene;
        const char* label;
        std::optional<int> mission;
        std::optional<int> hint;  // drawn by the scene's controller, if it has one
        const char* shownKey;
    };
    // In GamePlay, HintText follows the drawn number while HintDetailText shows hint1 even when 3
    // is drawn. Mission 7 gives "Mission7" for the story and "Mission7B" for the button, and with
    // no saved mission both use 1. The last five rows are pairs of scene and label without a rule,
    // or a scene without a hint source, where the key set in the scene stays.
    const Case cases[] = {
        {"MainMenu", "HintText", std::nullopt, 3, "hint3"},
        {"GamePlay", "HintText", 7, 2, "hint2"},
        {"GamePlay", "HintDetailText", 7, 3, "hint1"},
        {"GamePlay", "StoryDetailText", 7, 3, "Mission7"},
        {"GamePlay", "MissionButtonText", 7, 3, "Mission7B"},
        {"GamePlay", "MissionButtonText", 25, 3, "Mission25B"},
        {"GamePlay", "StoryDetailText", std::nullopt, 3, "Mission1"},
        {"GamePlay", "MissionButtonText", std::nullopt, 3, "Mission1B"},
        {"FirstRun", "HintText", std::nullopt, 3, "scene.key"},
        {"MainMenu", "HintDetailText", 7, 3, "scene.key"},
        {"MainMenu", "StoryDetailText", 7, 3, "scene.key"},
        {"GamePlay", "TitleText", 7, 3, "scene.key"},
        {"MainMenu", "HintText", std::nullopt, std::nullopt, "scene.key"},
    };
    for (const Case& c : cases) {
        // Clears the mission saved by the case before, so that std::nullopt really means no saved
        // mission.
        engine.prefs().deleteAll();
        if (c.mission)
            engine.prefs().setInt(saved_keys::Mission.name, *c.mission);
        // Scene names repeat between cases, so each registration has to replace the earlier one.
        // Capturing the case by reference works because the array outlives the loop.
        engine.registerScene(c.scene, [&c](engine::Scene& scene) {
            // The label comes first: the hint is drawn at creation, before any start step.
            addLabel(scene, c.label, "scene.key");
            if (c.hint)
                scene.createObject("Controller").add<HintDrawer>(*c.hint);
        });
        engine.loadScene(c.scene);
        EXPECT_EQ(shownBy(c.label), "scene text") << "filled only when the scene starts";
        engine.frame(kFrame);
        EXPECT_EQ(shownBy(c.label), c.shownKey) << c.label << " in " << c.scene;
    }
}

// A language loaded while a scene runs fills every started label with its texts at once; a
// label's own refill and a hint number still work.
TEST_F(LocalizedTextTest, ALoadedLanguageFillsTheLabelsOnScreenAtOnce) {
    manager().LoadLocalizedText("English");
    engine.registerScene("MainMenu", [](engine::Scene& scene) {
        addLabel(scene, "NewGameText", "menu.newGame");
        addLabel(scene, "UnknownText", "menu.none");
    });
    engine.loadScene("MainMenu");
    engine.frame(kFrame);
    EXPECT_EQ(shownBy("NewGameText"), "New Game");
    EXPECT_EQ(shownBy("UnknownText"), "Localized text not found");

    // The count belongs to the class and already includes earlier loads, so only the difference is
    // compared.
    const int loads = LocalizationManager::loads();
    manager().LoadLocalizedText("Spanish");
    EXPECT_EQ(LocalizationManager::loads(), loads + 1);
    EXPECT_EQ(shownBy("NewGameText"), "Nueva partida");
    auto& label = *engine.findByName("NewGameText")->get<LocalizedText>();
    // A refill looks the same key up again, so with the language unchanged the text must stay as
    // it is.
    label.gETTEXT();
    EXPECT_EQ(shownBy("NewGameText"), "Nueva partida");

    label.HintsHandle(3);
    EXPECT_EQ(label.key, "hint3");
    EXPECT_EQ(shownBy("NewGameText"), "Consejo tres");
    // The key is built from the number without asking whether an entry exists: 12 gives "hint12",
    // which the Spanish file lacks, so the missing-text message replaces the old hint.
    label.HintsHandle(12);
    EXPECT_EQ(label.key, "hint12");
    EXPECT_EQ(shownBy("NewGameText"), "Localized text not found");
}

TEST_F(LocalizedTextTest, WithoutAManagerOrATextLabelNothingIsFilled) {
    engine.registerScene("MainMenu", [](engine::Scene& scene) {
        addLabel(scene, "NewGameText", "menu.newGame");
        scene.createObject("Bare").add<LocalizedText>().key = "menu.newGame";
    });
    manager().LoadLocalizedText("English");
    engine.loadScene("MainMenu");
    engine.frame(kFrame);
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Warning, "'Bare' has no text label"));

    // Clears the class-wide manager instance while the scene and its labels live on, which leaves
    // the label with nothing to ask; it must then keep its last text.
    engine::resetClassValues();
    engine.findByName("NewGameText")->get<LocalizedText>()->HintsHandle(3);
    EXPECT_EQ(shownBy("NewGameText"), "New Game");
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Warning, "no localization manager"));
}
