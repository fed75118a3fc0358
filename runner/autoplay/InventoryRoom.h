#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runner/MainInventory.h"

// Keeping room in the main inventory: the automatic pick-up takes everything the player walks
// over, and a full inventory takes nothing more (and turns the automatic mode off). When at most
// one slot is free, the stack the bot needs least is thrown away: first anything the missions
// and recipes never use, then raw meat, food and last a second stack of a material. Nothing when
// there is room or every stack is needed.
std::optional<std::size_t> stackToDiscard(const std::vector<InventoryStack>& stacks,
                                          std::size_t slots, int mission);
