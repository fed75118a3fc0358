#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/SavedKeys.h"

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

// The player's options beside the designed settings: reading, seeing, hands and comfort. Each is a
// whole number under its own saved key, kept by a new game like every setting, and read afresh
// where it takes effect, so a change acts at once. Percentages are in percent; switches are 0 or 1.
namespace player_options {

struct Option {
    saved_keys::IntKey key;
    std::int32_t least, most;
    // When set, the only values allowed (0 ends the list).
    std::array<std::int32_t, 4> only{};
};

inline constexpr Option TextSize{{"TextSize", 100}, 100, 200, {100, 125, 150, 200}};
inline constexpr Option LeftHanded{{"LeftHanded", 0}, 0, 1};  // stick right, fire and tools left
inline constexpr Option ControlSize{{"ControlSize", 100}, 100, 150};
inline constexpr Option ControlOpacity{{"ControlOpacity", 100}, 40, 100};
inline constexpr Option LookSensitivity{{"LookSensitivity", 100}, 25, 300};
inline constexpr Option InvertLook{{"InvertLook", 0}, 0, 1};
// The music keeps the designed "Volume"; the effects start as loud as its default.
inline constexpr Option EffectsVolume{{"EffectsVolume", 70}, 0, 100};
inline constexpr Option HighContrast{{"HighContrast", 0}, 0, 1};
inline constexpr Option BrightNights{{"BrightNights", 0}, 0, 1};
inline constexpr Option ReducedMotion{{"ReducedMotion", 0}, 0, 1};  // no flashes, no shaking
inline constexpr Option HoldToAct{{"HoldToAct", 0}, 0, 1};  // holding the fire control strikes on

inline constexpr std::array kAll = {TextSize,        LeftHanded,    ControlSize,   ControlOpacity,
                                    LookSensitivity, InvertLook,    EffectsVolume, HighContrast,
                                    BrightNights,    ReducedMotion, HoldToAct};

bool allowed(const Option& option, std::int32_t value);
// The stored value; one that is not allowed (or of another type) is logged, deleted and read as
// the default.
std::int32_t read(engine::PrefStore& prefs, engine::Log& log, const Option& option);
// The same without setting a bad value aside, for readers that must not change the store (the
// renderer); the game's own readers report it.
std::int32_t peek(const engine::PrefStore& prefs, const Option& option);
// Stores the nearest allowed value.
void write(engine::PrefStore& prefs, const Option& option, std::int32_t value);
inline bool isOn(engine::PrefStore& prefs, engine::Log& log, const Option& option) {
    return read(prefs, log, option) != 0;
}
// A percentage as a share (100 reads 1).
inline float share(engine::PrefStore& prefs, engine::Log& log, const Option& option) {
    return static_cast<float>(read(prefs, log, option)) / 100.0f;
}

}  // namespace player_options
