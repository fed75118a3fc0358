#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "game/gameplay/GameController.h"
#include "game/services/localization/Languages.h"
#include "game/services/localization/LocalizationFile.h"
#include "game/services/localization/LocalizedText.h"
#include "game/services/localization/RunTimeKeys.h"
#include "tests/support/ShippedAssets.h"

namespace {

// Every label of the menus and the gameplay scene, shown or hidden, finds its text in every shipped
// language.
TEST(SceneLabels, EveryKeyIsInEveryLanguageFile) {
    engine::resetClassValues();
    engine::Engine engine;
    useShippedAssets(engine);
    registerScenes(engine);

    std::vector<LocalizationTable> files;
    for (std::string_view language : kLanguageFiles) {
        const auto text =
            engine.resources().loadText(std::string(kLocalizationFolder) + std::string(language));
        ASSERT_TRUE(text) << language;
        files.push_back(readLocalizationFile(*text, engine.log()));
    }
    for (std::string_view scene : {kFirstRunScene, kMainMenuScene, kGamePlayScene}) {
        ASSERT_TRUE(engine.loadScene(scene));
        // The loading hint's label picks the hint the loading screen drew, 1 at the least.
        if (auto* game = engine.findOfType<GameController>(true))
            game->temp = 1;
        const auto labels = engine.findAllOfType<LocalizedText>(true);
        EXPECT_FALSE(labels.empty()) << scene;
        for (const LocalizedText* label : labels) {
            // A label that picks its key at run time is checked with the key it picks now.
            const std::string key =
                runTimeKey(engine, label->object().name(), scene).value_or(label->key);
            for (std::size_t i = 0; i < files.size(); ++i)
                EXPECT_TRUE(files[i].contains(key))
                    << scene << ": \"" << key << "\" on " << label->object().path()
                    << " is missing from " << kLanguageFiles[i];
        }
    }
}

}  // namespace
