#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/prefs/PrefStore.h"

namespace platform {

// A stored value as JSON with its type: {"int": 5}, {"float": 0.5}, {"string": "x"}. The form of
// the browser's settings text and of the save file.
nlohmann::json prefValueJson(const engine::PrefValue& value);
// The value of such an entry, or nothing when it is not one.
std::optional<engine::PrefValue> prefValueFrom(const nlohmann::json& entry);

}  // namespace platform
