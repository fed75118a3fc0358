#pragma once

#include "engine/core/Behaviour.h"

// Marks the crafting panel: an inventory panel's kind is told by this behaviour on its object.
class CraftSystem : public engine::Behaviour {};
