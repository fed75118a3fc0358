#include "game/services/localization/RunTimeKeys.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/services/localization/LoadingHintSource.h"

namespace {

constexpr std::string_view kLog = "LOCALIZATION";

enum class KeyRule {
    LoadingHint,    // "hint" + the hint number the scene's controller drew
    FirstHint,      // "hint1"
    MissionStory,   // "Mission" + the saved mission
    MissionButton,  // "Mission" + the saved mission + "B"
};

struct RunTimeLabel {
    std::string_view labelName;
    std::string_view sceneName;
    KeyRule rule;
};

// Checked in this order; the first row naming the label and the active scene decides.
constexpr std::array kRunTimeLabels = {
    RunTimeLabel{"HintText", "MainMenu", KeyRule::LoadingHint},
    RunTimeLabel{"HintText", "GamePlay", KeyRule::LoadingHint},
    RunTimeLabel{"HintDetailText", "GamePlay", KeyRule::FirstHint},
    RunTimeLabel{"StoryDetailText", "GamePlay", KeyRule::MissionStory},
    RunTimeLabel{"MissionButtonText", "GamePlay", KeyRule::MissionButton},
};

// The mission texts are asked for mission 1 while no mission is saved.
constexpr std::int32_t kMissionWhenUnsaved = 1;

std::optional<std::string> keyByRule(engine::Engine& engine, KeyRule rule) {
    const auto savedMission = [&engine] {
        return engine.prefs().getInt(saved_keys::Mission.name, kMissionWhenUnsaved);
    };
    switch (rule) {
        case KeyRule::LoadingHint: {
            const auto* source = engine.findOfType<LoadingHintSource>(true);
            if (!source) {
                engine.log().warning(kLog,
                                     "no controller draws a loading hint here; the hint "
                                     "label keeps its own key");
                return std::nullopt;
            }
            return "hint" + std::to_string(source->loadingHintNumber());
        }
        case KeyRule::FirstHint:
            return "hint1";
        case KeyRule::MissionStory:
            return missionStoryKey(savedMission());
        case KeyRule::MissionButton:
            return missionButtonKey(savedMission());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> runTimeKey(engine::Engine& engine, std::string_view labelName,
                                      std::string_view sceneName) {
    for (const RunTimeLabel& label : kRunTimeLabels) {
        if (label.labelName == labelName && label.sceneName == sceneName)
            return keyByRule(engine, label.rule);
    }
    return std::nullopt;
}
