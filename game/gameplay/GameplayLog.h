#pragma once

#include <string_view>

// The log module of the gameplay controller.
inline constexpr std::string_view kGameplayLog = "GAMEPLAY";
