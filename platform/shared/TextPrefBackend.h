#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace platform {

// Where a text-kept settings store lives: one slot of text (the browser's local storage).
struct TextSlot {
    // The stored text; empty when nothing was ever stored.
    std::function<std::optional<std::string>()> read;
    // Replaces the text in one step; false when it could not be written (storage full).
    std::function<bool(const std::string&)> write;
    // Keeps damaged text aside under a name of its own, so nothing is lost.
    std::function<void(const std::string&)> setAside;
    // Why the last write failed, when the slot can tell (full, or turned off).
    std::function<engine::SaveFault()> writeFault;
};

// The settings as one JSON text: {"key": {"int": 5}, "other": {"string": "x"}}, each value with
// its type. A text that does not read back is set aside and logged; its readable entries are kept.
std::unique_ptr<engine::PrefBackend> makeTextPrefBackend(TextSlot slot, engine::Log& log);

}  // namespace platform
