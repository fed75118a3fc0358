#pragma once

#include <string_view>

// The log module of the inventory panels and storage boxes.
inline constexpr std::string_view kInventoryLog = "INVENTORY";
