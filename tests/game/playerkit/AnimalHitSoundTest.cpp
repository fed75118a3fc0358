#include "game/services/sound/SoundManager.h"
#include "game/services/sound/SynthClips.h"
#include "tests/game/playerkit/KitScene.h"

namespace {

// A strike that hurts an animal is heard as a thud; one the game's rule refuses, or one on the
// dead, is not.
TEST_F(KitScene, AStrikeThatHurtsAnAnimalPlaysTheHitSound) {
    registerSynthClips(engine.resources());
    extra = [this](engine::Scene& s) {
        engine::Object& sounds = s.createObject("SoundManager");
        sounds.add<engine::AudioSource>();
        assignSynthClips(sounds.add<SoundManager>(), engine.resources());
        animal(s, "Rabbit", {0, 0, 3});
    };
    load();
    frames(1);  // the start step registers the manager
    engine::AudioSource& source = *SoundManager::Instance->audio_source;
    AnimalDamage& rabbit = *engine.findByName("Rabbit")->get<AnimalDamage>();
    ASSERT_GT(rabbit.hitPoints, 1);

    struct Case {
        const char* what;
        bool allowed;
        float damage;
        std::size_t sounds;
    };
    const Case cases[] = {
        {"refused by the rule", false, 1, 0},  {"no harm done", true, 0, 0},
        {"a hurting strike", true, 1, 1},      {"the killing strike", true, 1e6f, 1},
        {"the body struck again", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source.advance(1.0);  // the last sound has ended
        AnimalDamage::hitAllowed = [allowed = c.allowed](AnimalDamage&) { return allowed; };
        rabbit.takeHit(c.damage);
        EXPECT_EQ(source.oneShotCount(), c.sounds);
    }
}

}  // namespace
