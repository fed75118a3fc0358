/*
 * Puts the run's services on a single object, unless the persistent scene already holds one by
 * that name. The name is the whole test, so the search and the creation share one constant.
 */
#include "content/scenes/Services.h"

#include <string_view>

#include "content/scenes/PlayerLook.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/sound/SynthClips.h"

namespace {

constexpr std::string_view kServicesName = "Services";

// Compares root objects only; a match nested deeper would not count.
bool servicesKept(engine::Engine& engine) {
    const engine::Scene& kept = engine.persistentScene();
    for (std::size_t i = 0; i < kept.rootCount(); ++i) {
        if (kept.root(i)->name() == kServicesName)
            return true;
    }
    return false;
}

}  // namespace

void addServicesIfMissing(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    if (servicesKept(engine))
        return;
    engine::Object& services = scene.createObject(std::string(kServicesName));
    services.add<LocalizationManager>();
    services.add<engine::AudioSource>();
    assignSynthClips(services.add<SoundManager>(), engine.resources());
    services.add<engine::EventSystem>();
    // PlayerLook looks for the EventSystem on its own object, so the two have to stay together.
    services.add<PlayerLook>();
}
