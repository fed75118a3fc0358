#pragma once

#include <cstdint>

namespace engine {
class PrefStore;
}

// "Mission" + 1 in the saved keys; returns the mission completed.
std::int32_t advanceMission(engine::PrefStore& prefs);
