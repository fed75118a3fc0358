/*
 * Exercises the pause menu's handlers on the game controller: camera mode, graphics quality,
 * sound, rewarded videos and the rating dialog. The fixture adds the widgets and managers to the
 * gameplay scene, and loadWired() then connects them to the controller, which has to happen before
 * a handler is called. Tests set a widget or pass a word, call the handler, and compare the saved
 * preferences with the live state of camera, sound or player.
 */
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/ads/HouseVideoNetwork.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/sound/SynthClips.h"
#include "tests/game/world/GameplayScene.h"

namespace {

// The pause menu's widgets, a camera controller, the sound manager and an event system beside
// the gameplay scene; the ad settings name the house network.
struct SettingsTest : GameplayScene {
    SettingsTest() {
        // Class-wide values outlive a single engine, so they are reset here and again in the
        // destructor, to keep one test's state out of the next.
        engine::resetClassValues();
        registerSynthClips(engine.resources());
        registerAdSettings(engine);
        // The settings text is registered before any scene loads, so it is there when the ad code
        // is first asked for.
        engine.resources().addText(std::string(AdSettings::kPath), "videoNetwork = house\n");
        extra = [this](engine::Scene& s) {
            engine::Object& managers = s.createObject("Managers");
            managers.add<engine::AudioSource>();
            assignSynthClips(managers.add<SoundManager>(), engine.resources());
            s.createObject("EventSystem").add<engine::EventSystem>();
            s.createObject("View").add<CameraController>();
            // The order of the three children matters: loadWired() picks volume, control and
            // quality by the indices 0, 1 and 2.
            engine::Object& pause = engine::createRectChild(canvas(s), "PauseDlg");
            engine::createRectChild(pause, "Volume").add<engine::Slider>();
            engine::createRectChild(pause, "Control").add<engine::Slider>().setWholeNumbers(true);
            auto& quality = engine::createRectChild(pause, "Quality").add<engine::Dropdown>();
            // An entry's position is its quality level, so "Good" is 3 and "Fantastic" is 5.
            quality.setOptions({"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"});
        };
    }
    ~SettingsTest() override { engine::resetClassValues(); }
    static engine::Object& canvas(engine::Scene& s) {
        engine::Object* found = nullptr;
        // The walk has to end at the first match, because a call for a later object without the
        // tag would set the result back to null. The scene must hold a canvas, as the result is
        // dereferenced.
        s.visit([&](engine::Object& o) {
            found = o.hasTag("Canvas") ? &o : nullptr;
            return found != nullptr;
        });
        return *found;
    }
    // Loads the scene and hands the controller its pause menu, as the scene wires it.
    void loadWired() {
        load();
        GameController& game = controller();
        engine::Object& pause = *engine.findByName("PauseDlg");
        game.Volumeslider = pause.child(0)->get<engine::Slider>();
        game.ControlHandler = pause.child(1)->get<engine::Slider>();
        game.dropdwn = pause.child(2)->get<engine::Dropdown>();
        game.ChangeMode = engine.findOfType<CameraController>();
        game.fps = &vitals();
        // One frame runs with the wiring complete before a test goes on.
        frames(1);
    }
    bool birds() { return controller().AudioBirdVoice->activeSelf(); }
    bool musicPlaying() { return SoundManager::Instance->audio_source->isPlaying(); }
    int savedInt(const saved_keys::IntKey& key) { return saved_keys::read(engine.prefs(), key); }
};

}  // namespace

TEST_F(SettingsTest, ControlSliderStoresTheModeAndSwitchesTheCameraAtOnce) {
    loadWired();
    CameraController& camera = *controller().ChangeMode;
    // Slider value 1 is stored as "First" and 0 as "Second", the third-person view. No frame runs
    // between the handler and the checks, so the camera must switch within the call.
    controller().ControlHandler->setValue(1);
    controller().OnControlSetting();
    EXPECT_EQ(saved_keys::read(engine.prefs(), saved_keys::Mode), "First");
    EXPECT_FALSE(camera.thirdPerson);
    controller().ControlHandler->setValue(0);
    controller().OnControlSetting();
    EXPECT_EQ(saved_keys::read(engine.prefs(), saved_keys::Mode), "Second");
    EXPECT_TRUE(camera.thirdPerson);
}

TEST_F(SettingsTest, QualityFollowsTheSelectedEntryNameOnly) {
    loadWired();
    engine::EventSystem& events = *engine::EventSystem::find(engine);
    // The handler goes by the name of the selected object, so a bare object named like a list
    // entry stands in for the opened dropdown.
    engine::Object& entryNamed = engine.activeScene().createObject("Item 3: Good");
    events.setSelected(&entryNamed);
    controller().OnGraphicSetting();
    EXPECT_EQ(engine.app().qualityLevel(), 3);
    EXPECT_EQ(savedInt(saved_keys::Graphic), 3);

    // "Ultra" is not among the options, so the level saved before stays, whatever number the name
    // carries.
    entryNamed.setName("Item 3: Ultra");
    controller().OnGraphicSetting();
    EXPECT_EQ(savedInt(saved_keys::Graphic), 3);

    entryNamed.setName("Item 5: Fantastic");
    // Hides the dropdown's parent, the whole pause dialog. The name is valid and would give 5, so
    // only the hidden list can explain that 3 stays.
    controller().dropdwn->object().parent()->setActive(false);
    controller().OnGraphicSetting();
    EXPECT_EQ(savedInt(saved_keys::Graphic), 3) << "only while the list is shown";
}

TEST_F(SettingsTest, SoundWordsStoreTheSettingAndTheBirdsFollow) {
    loadWired();
    struct Step {
        const char* word;
        float volume;
        int sound;
        float storedVolume;
        bool birds;
    };
    // The steps build on one another. The stored sound value is 1 for off and 0 for on. Only
    // "Volume" stores the slider, so 0.5 is ignored in the first two steps and 0.7 remains. Volume
    // 0 silences the birds even though sound is on, and 0.4 brings them back. "Loud" is an unknown
    // word and changes nothing.
    for (const Step step : {Step{"Off", 0.5f, 1, 0.7f, false}, Step{"On", 0.5f, 0, 0.7f, true},
                            Step{"Volume", 0, 0, 0, false}, Step{"Volume", 0.4f, 0, 0.4f, true},
                            Step{"Loud", 0.9f, 0, 0.4f, true}}) {
        SCOPED_TRACE(std::string(step.word) + " " + std::to_string(step.volume));
        controller().Volumeslider->setValue(step.volume);
        controller().SoundControl(step.word);
        EXPECT_EQ(savedInt(saved_keys::sound), step.sound);
        EXPECT_FLOAT_EQ(saved_keys::read(engine.prefs(), saved_keys::Volume), step.storedVolume);
        EXPECT_EQ(birds(), step.birds);
    }
    EXPECT_FLOAT_EQ(SoundManager::Instance->audio_source->volume(), 0.4f);
}

TEST_F(SettingsTest, SavedSoundSettingIsAppliedAtStart) {
    // Off comes first and on second, so the second pass also shows that a later load can bring the
    // sound back.
    for (const int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        saved_keys::write(engine.prefs(), saved_keys::sound, sound);
        loadWired();
        controller().setGamePlaySound();
        EXPECT_EQ(birds(), sound == 0);
        EXPECT_EQ(musicPlaying(), sound == 0);
    }
}

TEST_F(SettingsTest, RewardedVideosNeedTheNetworkAndAReadyVideoAndRewardAtOnce) {
    struct Case {
        const char* action;
        bool online, ready;
        // The text expected when no video plays; null means the video starts and no notice
        // appears.
        const char* notice;
        float hunger, thirst, health;
        int rawhide;
    };
    // Before each: hunger 60, thirst 1, hit points 40.
    constexpr Case kCases[] = {
        {"Hunger", false, true, "Internet is Not Available at this moment", 60, 1, 40, 0},
        {"Hunger", true, false, "Video Not Available", 60, 1, 40, 0},
        {"Hunger", true, true, nullptr, 0, 1, 40, 0},
        {"Thirst", true, true, nullptr, 60, 0, 40, 0},
        {"Health", true, true, nullptr, 60, 1, 100, 0},
        {"Rawhide", true, true, nullptr, 60, 1, 40, 1},
        {"Gold", true, true, nullptr, 60, 1, 40, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.action) + (c.online ? " online" : " offline") +
                     (c.ready ? " ready" : " not ready"));
        // The ad object of the row before is destroyed at once, so a network it had made ready
        // cannot serve this row.
        if (AdGlue* old = engine.findOfType<AdGlue>(true))
            engine.destroyNow(old->object());
        engine::resetClassValues();
        freshRun();
        // The network state is set before the scene loads, so the whole row runs under it.
        engine.app().overrideNetwork(c.online);
        loadWired();
        AdGlue& ads = AdGlue::Instance(engine);
        frames(1);
        // Initializing the network is what makes a video ready; the "not ready" row leaves this
        // out.
        if (c.ready)
            ads.videoNetwork().initialize(ads.gameId());
        // Set right before the call with no frame in between, so that passing time cannot shift
        // the values compared below.
        vitals().hungerPoints = 60;
        vitals().thirstPoints = 1;
        vitals().hitPoints = 40;

        controller().WatchVideoAdded(c.action);
        EXPECT_EQ(noticeShown(GameController::GeneralNotice), c.notice != nullptr);
        EXPECT_EQ(noticeText(), c.notice ? c.notice : "");
        // The video is still showing while the reward is checked, so the reward does not wait for
        // its end.
        EXPECT_EQ(ads.videoNetwork().isShowing(), c.notice == nullptr);
        EXPECT_FLOAT_EQ(vitals().hungerPoints, c.hunger);
        EXPECT_FLOAT_EQ(vitals().thirstPoints, c.thirst);
        EXPECT_FLOAT_EQ(vitals().hitPoints, c.health);
        EXPECT_EQ(count("Rawhide"), c.rawhide);
    }
}

TEST_F(SettingsTest, RatingOpensTheStorePageAndClosesTheDialog) {
    loadWired();
    controller().RateUsHandler();
    EXPECT_EQ(saved_keys::read(engine.prefs(), saved_keys::RateUS), "Yes");
    EXPECT_EQ(engine.app().lastOpenedAddress(),
              "https://play.google.com/store/apps/details?id=com.tidewild.island");
    // The answer is saved and the page opened at once, but the dialog closes a moment later,
    // within 0.3 s.
    EXPECT_TRUE(controller().RateUsDialoug->activeSelf());
    seconds(0.3);
    EXPECT_FALSE(controller().RateUsDialoug->activeSelf());
}
