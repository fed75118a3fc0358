#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/ClassValues.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/Engine.h"
#include "game/services/localization/Languages.h"
#include "game/services/localization/LocalizationFile.h"
#include "game/services/localization/LocalizedText.h"
#include "tests/support/ShippedAssets.h"

namespace {

// Every label of the menu scenes, shown or hidden, finds its text in every shipped language.
TEST(SceneLabels, EveryKeyIsInEveryLanguageFile) {
    resetMenuClassValues();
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
    for (std::string_view scene : {kFirstRunScene, kMainMenuScene}) {
        ASSERT_TRUE(engine.loadScene(scene));
        const auto labels = engine.findAllOfType<LocalizedText>(true);
        EXPECT_FALSE(labels.empty()) << scene;
        for (const LocalizedText* label : labels) {
            for (std::size_t i = 0; i < files.size(); ++i)
                EXPECT_TRUE(files[i].contains(label->key))
                    << scene << ": \"" << label->key << "\" on " << label->object().path()
                    << " is missing from " << kLanguageFiles[i];
        }
    }
}

}  // namespace
