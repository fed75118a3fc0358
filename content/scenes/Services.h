#pragma once

namespace engine {
class Scene;
}

// The run's single services on one object, "Services": the localization manager, the sound
// manager with its audio source, and the event system. They are kept across scenes once they
// start, so only the first scene of a run builds them; every menu scene asks for them, so any
// scene can be the first (tests open the main menu directly).
void addServicesIfMissing(engine::Scene& scene);
