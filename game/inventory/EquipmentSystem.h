#pragma once

#include "engine/core/Behaviour.h"

// Marks the equipment panel: an inventory panel's kind is told by this behaviour on its object.
class EquipmentSystem : public engine::Behaviour {};
