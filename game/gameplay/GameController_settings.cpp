// The pause menu's settings (control mode, graphics quality, sound and volume), the rewarded
// videos and the rating button.

#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/ItemIds.h"
#include "game/core/QualityLevels.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/sound/CoroutineHandler.h"
#include "game/services/sound/SoundManager.h"

namespace {

// Meant to be larger than any need that is left; the kit's cap does the rest.
constexpr float kFullRefill = 100;
// In real seconds, the time the rating dialog stays up after the store was opened.
constexpr double kRateDialogDelay = 0.25;

void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get())
        o->setActive(shown);
}

// The change that brings `points` to 0: a full refill while more than 2 are left (the kit caps
// it), else exactly the points left.
float refill(float points) {
    // 40 points left give -100 and rely on the cap; 1.5 left give exactly -1.5. At exactly 2 the
    // difference is 0, so the result is -2.
    return points - 2 > 0 ? -kFullRefill : -points;
}

}  // namespace

// ---- Settings ----

void GameController::OnControlSetting() {
    const engine::Slider* slider = ControlHandler.get();
    if (!slider)
        return;
    // Only the two end positions count. A value in between changes neither the saved mode nor the
    // camera.
    if (slider->value() == 1) {
        saved_keys::write(engine().prefs(), saved_keys::Mode, "First");
        setThirdPerson(false);
    } else if (slider->value() == 0) {
        saved_keys::write(engine().prefs(), saved_keys::Mode, "Second");
        setThirdPerson(true);
    }
}

void GameController::OnGraphicSetting() {
    // The selected object is taken for a dropdown entry only while the dropdown is on screen.
    if (!dropdwn || !dropdwn->object().activeInHierarchy())
        return;
    const engine::Object* picked = selectedObject();
    if (!picked)
        return;
    for (std::size_t level = 0; level < kQualityNames.size(); ++level) {
        const auto asInt = static_cast<std::int32_t>(level);
        // Entries are recognised by object name, built from the level's index and its name. The
        // index is also the quality level that is set and saved, so the order of kQualityNames
        // must match the engine's levels.
        if (picked->name() != engine::Dropdown::entryName(asInt, kQualityNames[level]))
            continue;
        engine().app().setQualityLevel(asInt);
        saved_keys::write(engine().prefs(), saved_keys::Graphic, asInt);
        return;
    }
}

// Handles the three sound actions and saves the outcome for setGamePlaySound. The saved switch is
// inverted: 0 means sound on, 1 means off. A missing SoundManager skips the playing but not the
// saving, so the choice still holds for the next scene.
void GameController::SoundControl(const std::string& soundaction) {
    engine::PrefStore& prefs = engine().prefs();
    SoundManager* sound = SoundManager::Instance.get();
    if (soundaction == "On") {
        setShown(AudioBirdVoice, true);
        if (sound)
            sound->StartGamePlaySound();
        saved_keys::write(prefs, saved_keys::sound, 0);
    } else if (soundaction == "Off") {
        setShown(AudioBirdVoice, false);
        if (sound)
            sound->StopGamePlaySound();
        saved_keys::write(prefs, saved_keys::sound, 1);
    } else if (soundaction == "Volume") {
        if (!Volumeslider)
            return;
        const float volume = Volumeslider->value();
        if (sound && sound->audio_source)
            sound->audio_source->setVolume(volume);
        saved_keys::write(prefs, saved_keys::Volume, volume);
        // The bird voice is a separate object that setVolume on the manager's source does not
        // reach, so it is just switched: on at 0.4, off at 0.
        setShown(AudioBirdVoice, volume != 0);
    }
}

void GameController::setGamePlaySound() {
    SoundManager* sound = SoundManager::Instance.get();
    // Any value but 0 counts as off, in line with what SoundControl writes.
    if (saved_keys::read(engine().prefs(), saved_keys::sound) != 0) {
        setShown(AudioBirdVoice, false);
        if (sound)
            sound->StopGamePlaySound();
        return;
    }
    if (sound) {
        // The source is enabled before the start call, so that it can play when asked to.
        if (sound->audio_source)
            sound->audio_source->setEnabled(true);
        sound->StartGamePlaySound();
    }
    setShown(AudioBirdVoice, true);
}

// ---- Rewarded videos ----

namespace {

std::string lowerFirst(std::string word) {
    // Only A to Z are changed: "Thirst" becomes "thirst", to fit keys such as "reward.got.thirst".
    // Empty words and other first characters come back as they are.
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z')
        word[0] = static_cast<char>(word[0] - 'A' + 'a');
    return word;
}

}  // namespace

// Checks the network, then whether a video is ready, and ends with a notice if either fails. After
// that the video is started and the reward given in the same call. The action word picks both the
// card's note and the reward; an unknown word still shows the video but earns nothing.
void GameController::WatchVideoAdded(const std::string& actions) {
    playClick();
    engine::Engine& e = engine();
    if (!e.app().networkReachable()) {
        showNotice(GeneralNotice, "Internet is Not Available at this moment");
        return;
    }
    AdGlue& ads = AdGlue::Instance(e);
    if (!ads.RewardedVideoReady()) {
        showNotice(GeneralNotice, "Video Not Available");
        return;
    }
    // The card tells what the video earns as it ends.
    const std::string note =
        actions == "Rawhide"
            ? "+1 " + itemText("Rawhide")
            : LocalizationManager::textOr("reward.got." + lowerFirst(actions), actions);
    ads.ShowVideo(note);
    // The reward comes at once; it does not wait for the video to end.
    FirstPersonPlayer* player = fps.get();
    // Rawhide goes to the inventory and needs no player, so it is handled before the player check.
    // The others change the player's points.
    if (actions == "Rawhide") {
        // Announced only if the item went in.
        if (additeminventory(items::kRawhide.id, 1))
            onGained.raise({Gain::VideoReward, items::kRawhide.id, 1, {}});
    } else if (!player) {
        return;
    } else if (actions == "Thirst") {
        // Thirst and hunger count what is lacking, so the change is negative: at 30 points it is
        // -100, capped by the kit.
        player->changeThirst(refill(player->thirstPoints));
        onGained.raise({Gain::VideoReward, 0, 0, "reward.got.thirst"});
    } else if (actions == "Hunger") {
        player->changeHunger(refill(player->hungerPoints));
        onGained.raise({Gain::VideoReward, 0, 0, "reward.got.hunger"});
    } else if (actions == "Health") {
        // At 100 or more there is nothing to heal, yet the reward is still announced.
        if (player->hitPoints < 100)
            player->heal(100);
        onGained.raise({Gain::VideoReward, 0, 0, "reward.got.health"});
    }
}

// ---- Rating ----

void GameController::RateUsHandler() {
    playClick();
    // Saved at the press, before the store opens; it records that the button was used, not that a
    // rating was given.
    saved_keys::write(engine().prefs(), saved_keys::RateUS, "Yes");
    engine().app().openAddress("https://" + storeHost + "/store/apps/details?id=" + applicationId);
    // Real seconds: the rating dialog opens from the pause dialog, over a frozen game.
    startTask(afterRealSeconds(kRateDialogDelay, [this] { Rate(); }), "Rate");
}

void GameController::Rate() {
    setShown(RateUsDialoug, false);
}
