#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "game/core/ItemAssets.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/MissionTable.h"
#include "game/core/QualityLevels.h"
#include "game/frontend/SaveFileDialog.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/RecipeTable.h"
#include "game/services/localization/Languages.h"
#include "game/services/localization/LocalizationFile.h"
#include "game/services/localization/LocalizedText.h"
#include "game/services/localization/RunTimeKeys.h"
#include "game/services/playerkit/DeathCauses.h"
#include "tests/support/ShippedAssets.h"

namespace {

struct LanguageFiles {
    engine::Engine engine;
    std::vector<LocalizationTable> files;

    LanguageFiles() {
        engine::resetClassValues();
        useShippedAssets(engine);
        registerScenes(engine);
        for (std::string_view language : kLanguageFiles) {
            const auto text = engine.resources().loadText(std::string(kLocalizationFolder) +
                                                          std::string(language));
            EXPECT_TRUE(text) << language;
            files.push_back(readLocalizationFile(text.value_or(""), engine.log()));
        }
    }

    // The key holds a text in every language, and each language keeps the English text's
    // places for the values filled in ("{0}", "{1}").
    void expectEverywhere(const std::string& key, const std::string& where) {
        const auto english = files[0].find(key);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto found = files[i].find(key);
            if (found == files[i].end()) {
                ADD_FAILURE() << where << ": \"" << key << "\" is missing from "
                              << kLanguageFiles[i];
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << key << " in " << kLanguageFiles[i];
            if (english == files[0].end())
                continue;
            for (const char* mark : {"{0}", "{1}"}) {
                EXPECT_EQ(english->second.find(mark) != std::string::npos,
                          found->second.find(mark) != std::string::npos)
                    << key << " in " << kLanguageFiles[i] << " and " << mark;
            }
        }
    }
};

// The labels whose key is picked by their name when their scene starts (docs/localization.md).
const std::set<std::string> kRunTimeLabels = {"HintText", "HintDetailText", "StoryDetailText",
                                              "MissionButtonText"};

// Every label of every scene, shown or hidden, finds its text in every shipped language.
TEST(SceneLabels, EveryKeyIsInEveryLanguageFile) {
    LanguageFiles languages;
    for (std::string_view scene : {kFirstRunScene, kMainMenuScene, kGamePlayScene}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(languages.engine.loadScene(scene));
        // The loading hint's label picks the hint the loading screen drew, 1 at the least.
        if (auto* game = languages.engine.findOfType<GameController>(true))
            game->temp = 1;
        const auto labels = languages.engine.findAllOfType<LocalizedText>(true);
        EXPECT_FALSE(labels.empty()) << scene;
        for (const LocalizedText* label : labels) {
            // A label that picks its key at run time is checked with the key it picks now.
            const std::string key =
                runTimeKey(languages.engine, label->object().name(), scene).value_or(label->key);
            if (key.empty()) {
                EXPECT_TRUE(kRunTimeLabels.contains(label->object().name()))
                    << label->object().path() << " has no key";
                continue;
            }
            languages.expectEverywhere(key, std::string(scene) + " " + label->object().path());
        }
    }
}

// The keys the game and its screens pick as they run, not set on a label: one table of them all,
// each in every language.
TEST(SceneLabels, EveryKeyTheCodePicksIsInEveryLanguageFile) {
    LanguageFiles languages;
    std::vector<std::string> keys = {
        "dialog.spin.won",
        "dialog.taskDone.unlocked",
        "dialog.taskDone.nextTask",
        "craft.short",
        "craft.locked",
        "notice.levelFirst",
        "notice.inventoryFull",
        "notice.noInternet",
        "notice.videoNotAvailable",
        "reward.got.thirst",
        "reward.got.hunger",
        "reward.got.health",
        "gain.daily",
        "gain.video",
        "ad.label",
        "ad.text",
        "ad.thanks",
        "ad.earned",
        "pickup.modeAuto",
        "pickup.modeManual",
        "dialog.story.continue",
        "savefile.confirm",
        "savefile.keptAt",
        "savefile.restoreText",
        "savefile.pickedFile",
        "options.percent",
    };
    // The words of every death, so a new or renamed cause cannot show a bare key.
    keys.emplace_back(kUnnamedDeathKey);
    for (const DeathCause& death : kVitalDeaths)
        keys.emplace_back(death.wordsKey);
    for (const AnimalProfile& animal : kAnimalProfiles)
        keys.emplace_back(deathWordsKey(animal.name));
    for (int outcome = 0; outcome <= static_cast<int>(engine::SaveKitOutcome::Unreadable);
         ++outcome)
        keys.emplace_back(SaveFileDialog::outcomeKey(static_cast<engine::SaveKitOutcome>(outcome)));
    for (int mission = 5; mission <= 25; ++mission) {
        keys.push_back("Mission" + std::to_string(mission));
        keys.push_back("Mission" + std::to_string(mission) + "B");
    }
    for (int hint = 1; hint <= 5; ++hint)
        keys.push_back("hint" + std::to_string(hint));
    for (std::string_view quality : kQualityNames)
        keys.push_back("settings.quality." + std::string(quality));
    for (const ResourceHelp& help : kResourceHelp) {
        keys.push_back("help.first." + std::string(help.entry));
        keys.push_back("help.task." + std::string(help.entry));
    }
    // Every item's name and description (the tooltip, the crafting rows, the gains).
    registerItemAssets(languages.engine);
    const auto database = languages.engine.resources().loadData<ItemDataBaseList>("ItemDatabase");
    ASSERT_TRUE(database);
    ASSERT_FALSE(database->itemList.empty());
    for (const auto& item : database->itemList) {
        keys.push_back("item." + item->itemName);
        keys.push_back("item." + item->itemName + ".desc");
    }
    // Every recipe's use, beside its name on its page.
    for (const Recipe& recipe : kRecipes)
        keys.push_back(std::string(recipe.labelKey) + ".desc");
    for (const std::string& key : keys)
        languages.expectEverywhere(key, "picked by the code");
}

}  // namespace
